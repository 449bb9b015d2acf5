/*
 * Pins how events travel from an element up through its parents and how handlers are attached and
 * detached. Each handler belongs to a context object; removing or destroying that context ends the
 * handler. Tests attach handlers that log their names, raise an event and compare the log. Several
 * change the handlers or the element tree in the middle of a dispatch, which the dispatch has to
 * survive.
 */
#include "common/bus/EventTarget.h"

namespace {

constexpr auto refresh = CustomEvent::REFRESH;

struct Screen : QObject {
    // The payload may be sent as another string type or left out, in which case an empty text is
    // read.
    void onOrder(const CustomEvent& event) { sides << payload<QString>(event.oSource); }
    void onRefresh() { ++refreshes; }

    QStringList sides;
    int refreshes = 0;
};

/// A row inside a pop-up inside the root.
class Events : public testing::Test {
protected:
    /// Attaches a handler that logs its name and then runs `action`; returns its context.
    QObject* listen(QObject* element, const QString& name, const std::function<void(CustomEvent&)>& action = {})
    {
        // Every call gets a context of its own, so one handler can be removed without touching the
        // others.
        auto* context = new QObject(&contexts);
        EventTarget::of(element).addEventListener(refresh, context, [this, name, action](CustomEvent& event) {
            log << name;
            if (action)
                action(event);
        });
        return context;
    }

    QString raise(QObject* element, bool bubbles = true)
    {
        EventTarget::of(element).dispatchEvent({.type = refresh, .bubbles = bubbles});
        return std::exchange(log, {}).join(u' ');
    }

    QStringList log;
    QObject contexts;
    EventTarget root;
    QObject* popup = new QObject(&root);
    // A plain object sits between the row and the pop-up, so bubbling has to climb past an element
    // without handlers.
    QObject* row = new QObject(new QObject(popup));
};

} // namespace

TEST_F(Events, BubbleUpInOrderOfAttachment)
{
    listen(&root, "root1");
    // This is a child of the pop-up but not a parent of the row, so it must stay silent.
    listen(new EventTarget(popup), "sibling");
    listen(popup, "popup");
    listen(row, "row");
    listen(&root, "root2");

    EXPECT_EQ(raise(row), "row popup root1 root2");
    EXPECT_EQ(raise(row, false), "row");
    EXPECT_EQ(raise(&root), "root1 root2");

    // Not a child of the root in the object tree; the event parent alone gives its events a way
    // up, and only when they bubble.
    EventTarget application;
    application.setEventParent(&root);
    EXPECT_EQ(raise(&application), "root1 root2");
    EXPECT_EQ(raise(&application, false), "");
}

TEST_F(Events, HandlerAttachedTwiceRunsOnceAndOnlyForItsCode)
{
    Screen screen;
    for (int i = 0; i < 2; ++i) {
        root.addEventListener(CustomEvent::NEW_ORDER, &screen, &Screen::onOrder);
        root.addEventListener(refresh, &screen, &Screen::onRefresh);
    }
    root.dispatchEvent({.type = CustomEvent::NEW_ORDER, .oSource = QLatin1StringView("BUY")});
    // Removal goes by code and context together, so the order handler of the same screen keeps
    // running.
    root.removeEventListener(refresh, &screen);
    root.dispatchEvent({.type = CustomEvent::NEW_ORDER, .oSource = QString("SELL")});
    root.dispatchEvent({.type = CustomEvent::NEW_ORDER});
    root.dispatchEvent({refresh});

    EXPECT_THAT(screen.sides, testing::ElementsAre("BUY", "SELL", ""));
    EXPECT_EQ(screen.refreshes, 0);
}

TEST_F(Events, HandlerGoesWithItsContext)
{
    const QObject* context = listen(&root, "gone");
    EXPECT_TRUE(root.hasEventListener(refresh));
    EXPECT_FALSE(root.hasEventListener(CustomEvent::NEW_ORDER));

    delete context;
    EXPECT_FALSE(root.hasEventListener(refresh));
    EXPECT_EQ(raise(row), "");
}

TEST_F(Events, ConsumedEventGoesNoFurther)
{
    // Consuming stops the later handlers of the same element as well as those of its parents.
    listen(row, "first", [](CustomEvent& event) { event.consume(); });
    listen(row, "second");
    listen(&root, "root");
    EXPECT_EQ(raise(row), "first");
}

TEST_F(Events, HandlersMayDetachAndAttachWhileTheyRun)
{
    QObject* first = nullptr;
    QObject* second = nullptr;
    // Both contexts are captured by reference because they are only assigned once listen()
    // returns. The second handler is detached before its turn and does not run; the new one waits
    // for the next dispatch.
    first = listen(&root, "first", [&](CustomEvent&) {
        root.removeEventListener(refresh, first);
        root.removeEventListener(refresh, second);
        listen(&root, "new");
    });
    second = listen(&root, "second");
    listen(&root, "third");

    EXPECT_EQ(raise(&root), "first third");
    EXPECT_EQ(raise(&root), "third new");
}

TEST_F(Events, ReachTheRootThoughAHandlerDestroysTheTarget)
{
    // Deleting the pop-up also deletes the row, its descendant. The remaining handlers of both
    // vanish, but the event still goes on to the root, so the way up cannot depend on the row
    // after this handler.
    listen(row, "closer", [&](CustomEvent&) { delete popup; });
    listen(row, "row");
    listen(popup, "popup");
    listen(&root, "root");
    EXPECT_EQ(raise(row), "closer root");
}
