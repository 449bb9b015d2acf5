/*
 * Checks that ViewStack keeps the recipe for each view instead of the view, and builds it when it
 * comes to the top. Tests push factories that log "+name" on activation and "-name" on
 * deactivation, so the joined log shows the exact order of the changes. The rest covers moves made
 * from within another move, going back with Escape, and the fade between two views.
 */
#include "support/Eventually.h"
#include "support/ui/Stage.h"
#include "ui/components/ActionBar.h"
#include "ui/components/Alerts.h"
#include "ui/components/Label.h"
#include "ui/components/ViewStack.h"

#include <QLineEdit>

using namespace std::chrono_literals;

namespace {

struct ViewStackTest : testing::Test, Stage {
    ViewStack::Factory page(const QString& name, const QColor& fill = Qt::black)
    {
        // Returns a function and not a view, because the stack may call it several times, once for
        // each time the page comes to the top.
        return [=, this] {
            auto* view = new View;
            view->setObjectName(name);
            view->setAutoFillBackground(true);
            view->setPalette(QPalette(fill, fill));
            QObject::connect(view, &View::activated, &window, [=, this] { log << "+" + name; });
            QObject::connect(view, &View::deactivated, &window, [=, this] { log << "-" + name; });
            return view;
        };
    }

    QString shown() const { return stack->activeView() ? stack->activeView()->objectName() : QString(); }

    QStringList log;
    ViewStack* stack = place(new ViewStack, window.rect());
};

TEST_F(ViewStackTest, BuildsAViewAfreshWithItsDataEachTimeItComesToTheTop)
{
    stack->pushView(page("login"), 7);
    const QPointer first = stack->activeView();
    stack->pushView(page("settings"));
    EXPECT_FALSE(stack->activeView()->pushedData().has_value());
    stack->pushView(page("password"));
    stack->popToFirstView();
    // Already at the first view, so this call does nothing and adds nothing to the log.
    stack->popToFirstView();
    settle();

    // The first login view was destroyed when it was covered; the one now on top is a new object
    // that was given the same 7.
    EXPECT_FALSE(first);
    EXPECT_EQ(std::any_cast<int>(stack->activeView()->pushedData()), 7);
    EXPECT_EQ(stack->activeView()->size(), window.size());
    stack->popAll();
    EXPECT_EQ(stack->length(), 0);
    EXPECT_EQ(log.join(' '), "+login -login +settings -settings +password -password +login -login");
}

TEST_F(ViewStackTest, AMoveMadeDuringAnotherStands)
{
    // The factory itself empties the stack and pushes another page. That inner move wins, and the
    // "watch" view returned afterwards never shows.
    stack->pushView([this] {
        stack->popAll();
        stack->pushView(page("login"));
        return page("watch")();
    });
    EXPECT_EQ(shown(), "login");

    // Pushes a page while login is being left for settings. The later move wins again: settings is
    // never activated, and only one view is left alive.
    QObject::connect(stack->activeView(), &View::deactivated, &window, [this] { stack->pushView(page("notice")); });
    stack->pushView(page("settings"));
    settle();
    EXPECT_EQ(log.join(' '), "+login -login +notice");
    EXPECT_EQ(stack->findChildren<View*>().size(), 1);
}

TEST_F(ViewStackTest, EscGoesBackUnlessAPopUpIsOpenOrTheViewIsTheFirst)
{
    stack->pushView(page("login"));
    stack->pushView(page("settings"));
    stack->pushView(page("password"));
    auto* field = new QLineEdit(stack->activeView()->content());
    field->show();
    tap(field);

    layer.open(new Alerts);
    // The pop-up takes this Escape, so the view stays. The next ones go back even though a line
    // edit has the focus.
    pressKey(&window, Qt::Key_Escape);
    EXPECT_EQ(shown(), "password");
    EXPECT_FALSE(layer.top());

    for (const char* expected : {"settings", "login", "login"}) {
        pressKey(&window, Qt::Key_Escape);
        EXPECT_EQ(shown(), expected);
    }
}

TEST_F(ViewStackTest, TheOldViewFadesOverANewOneThatIsAlreadyInUse)
{
    const auto redness = [this] { return window.grab().toImage().pixelColor(500, 400).red(); };
    stack->setCrossFade(250ms);
    stack->pushView(page("old", Qt::red));
    stack->popAll();
    stack->pushView(page("new", Qt::blue));

    ActionBar* bar = stack->activeView()->actionBar();
    bar->setLogo(new Label("Replaced"));
    // A second logo replaces the first, which must be gone from the visible texts below.
    bar->setLogo(new Label("Logo"));
    bar->setTitle("Title");
    QObject::connect(bar->addControl(new Button("Close")), &Button::clicked, &window, [this] { log << "close"; });
    settle();
    EXPECT_EQ(visibleTexts(&window), QStringList({"Logo", "Title", "Close"}));
    // Tapped before the clock has moved, while the old view still covers the new one completely.
    tapButton(&window, "Close");
    EXPECT_EQ(log.last(), "close");

    EXPECT_EQ(redness(), 255);
    clock.advance(100ms);
    // 100 of 250 ms leave 60 percent of the old red: 255 * 0.6 = 153.
    EXPECT_NEAR(redness(), 153, 4);
    clock.advance(150ms);
    EXPECT_EQ(redness(), 0);
}

} // namespace
