#include "support/ui/Gestures.h"

#include "support/Eventually.h"
#include "ui/components/PopUpLayer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

/// A point of a window. It outlasts the widget that it was taken from.
struct Spot {
    QWindow* window;
    QPoint point;
};

QWindow* handleOf(const QWidget* widget)
{
    return widget->window()->windowHandle();
}

std::optional<Spot> aimAt(QWidget* widget, std::optional<QPoint> at)
{
    // Layouts must have run for positions to be true; the widget itself must not be deleted under the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!widget || !widget->isVisible()) {
        ADD_FAILURE() << "not on screen: " << (widget ? widget->objectName().toStdString() : "null");
        return {};
    }
    const QPoint local = at.value_or(widget->rect().center());
    for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer); area && area->widget()->isAncestorOf(widget)) {
            const QPoint inside = widget->mapTo(area->widget(), local);
            area->ensureVisible(inside.x(), inside.y(), 4, 4);
        }
    }
    const Spot spot{handleOf(widget), widget->mapTo(widget->window(), local)};
    if (!widget->window()->rect().contains(spot.point)) {
        ADD_FAILURE() << "outside the window: " << widget->objectName().toStdString();
        return {};
    }
    return spot;
}

QString captionOf(const QAbstractButton* button)
{
    return button->text().replace(u"&&"_s, u"&"_s);
}

QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return captionOf(button);
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->displayText();
    return {};
}

/// Children are listed back to front, so the last visible one is in the topmost pop-up.
template <typename T>
T* topmostVisible(const QList<T*>& widgets)
{
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [](const T* each) { return each->isVisible(); });
    return found == widgets.rend() ? nullptr : *found;
}

} // namespace

void showWindow(QWidget& window, QSize size)
{
    window.resize(size);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(eventually([&] { return window.isActiveWindow() && window.windowHandle()->isExposed(); }));
}

void resizeWindow(QWidget& window, QSize size)
{
    window.resize(size);
    settle();
}

void tap(QWidget* widget, std::optional<QPoint> at)
{
    if (const auto spot = aimAt(widget, at))
        QTest::mouseClick(spot->window, Qt::LeftButton, {}, spot->point);
    settle();
}

void touch(QWidget* widget, std::optional<QPoint> at)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    if (const auto spot = aimAt(widget, at)) {
        QTest::touchEvent(spot->window, screen).press(0, spot->point);
        QTest::touchEvent(spot->window, screen).release(0, spot->point);
    }
    settle();
}

void doubleTap(QWidget* widget, std::optional<QPoint> at)
{
    if (const auto spot = aimAt(widget, at))
        QTest::mouseDClick(spot->window, Qt::LeftButton, {}, spot->point);
    settle();
}

void tapButton(QWidget* root, const QString& caption)
{
    ASSERT_TRUE(root) << "nowhere to look for the button " << caption.toStdString();
    auto buttons = root->findChildren<QAbstractButton*>();
    buttons.removeIf(
        [&](const QAbstractButton* each) { return captionOf(each) != caption && each->accessibleName() != caption; });
    QAbstractButton* button = topmostVisible(buttons);
    ASSERT_TRUE(button) << "no such button on screen: " << caption.toStdString();
    // A check box or radio button that its layout has stretched answers only near its left end.
    const bool hasIndicator = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    tap(button, hasIndicator ? std::optional(QPoint(8, button->height() / 2)) : std::nullopt);
}

void tapRow(QAbstractItemView* list, int row, std::optional<QPoint> at)
{
    ASSERT_TRUE(list && list->model());
    const QModelIndex index = list->model()->index(row, 0);
    ASSERT_TRUE(index.isValid()) << "no row " << row;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    list->scrollTo(index);
    const QRect area = list->visualRect(index);
    tap(list->viewport(), at ? area.topLeft() + *at : (area & list->viewport()->rect()).center());
}

void pick(QWidget* dropDown, const QString& label)
{
    ASSERT_TRUE(dropDown);
    QWidget* window = dropDown->window();
    tap(dropDown);
    pickFromCallout(window, label);
}

void pickFromCallout(QWidget* widget, const QString& label)
{
    const PopUp* callout = topPopUp(widget);
    auto* list = callout && callout->inherits("Callout") ? callout->findChild<QAbstractItemView*>() : nullptr;
    ASSERT_TRUE(list) << "no list is open to pick " << label.toStdString();
    const QStringList labels = rowTexts(list);
    ASSERT_TRUE(labels.contains(label)) << label.toStdString() << " is not among " << labels.join(u'|').toStdString();
    tapRow(list, static_cast<int>(labels.indexOf(label)));
}

void drag(QWidget* widget, QPoint from, QPoint to)
{
    constexpr int steps = 10;
    const auto spot = aimAt(widget, from);
    if (!spot)
        return;
    QTest::mousePress(spot->window, Qt::LeftButton, {}, spot->point);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(spot->window, spot->point + (to - from) * step / steps);
    QTest::mouseRelease(spot->window, Qt::LeftButton, {}, spot->point + to - from);
    settle();
}

void turnWheel(QWidget* widget, int notches)
{
    const auto spot = aimAt(widget, {});
    if (!spot)
        return;
    QWheelEvent event(spot->point, spot->window->mapToGlobal(spot->point), {},
                      {0, -notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // Only a spontaneous wheel event is passed on to the parents of a widget that ignores it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(spot->window, &event);
    settle();
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(widget);
    QTest::keyClick(handleOf(widget), key, modifiers);
    settle();
}

void typeText(QWidget* widget, const QString& text)
{
    ASSERT_TRUE(widget);
    QWindow* window = handleOf(widget);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(character.toUpper().unicode()), QString(character), {});
    settle();
}

void typeInto(QWidget* field, const QString& text)
{
    const QPointer<QWidget> target = field;
    tap(field);
    // A field that the tap did not reach gets no keys, and neither does the one that has the focus in its place.
    if (!target || !target->hasFocus())
        return;
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        pressKey(field, Qt::Key_Backspace);
    else
        typeText(field, text);
}

QStringList visibleTexts(const QWidget* root)
{
    if (!root)
        return {};
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::multimap<std::pair<int, int>, QString> byPlace;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        const QPoint place = widget->mapTo(root, QPoint(0, widget->height() / 2));
        if (const QString text = textOf(widget); widget->isVisible() && !text.isEmpty())
            byPlace.emplace(std::pair(place.y(), place.x()), text);
    }
    QStringList texts;
    for (const auto& entry : byPlace)
        texts << entry.second;
    return texts;
}

QStringList rowTexts(const QAbstractItemView* list)
{
    QStringList texts;
    for (int row = 0; list && list->model() && row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

PopUp* topPopUp(const QWidget* widget)
{
    const PopUpLayer* layer = PopUpLayer::of(widget);
    return layer ? layer->top() : nullptr;
}

QString popUpText(const QWidget* widget)
{
    const PopUp* popUp = topPopUp(widget);
    if (const auto* message = popUp ? popUp->findChild<QLabel*>(u"txtaMessage"_s) : nullptr)
        return message->text();
    return visibleTexts(popUp).join(u'\n');
}

QWidget* namedWidget(const QWidget* root, const QString& name)
{
    const QList<QWidget*> widgets = root ? root->findChildren<QWidget*>(name) : QList<QWidget*>();
    QWidget* visible = topmostVisible(widgets);
    return visible || widgets.isEmpty() ? visible : widgets.last();
}
