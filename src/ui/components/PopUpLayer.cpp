#include "ui/components/PopUpLayer.h"

#include "skins/Skin.h"
#include "ui/components/Transition.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>

namespace {

/// Dims what a modal pop-up covers and takes the mouse and the wheel in its place.
class Scrim : public QWidget {
public:
    explicit Scrim(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_NoMousePropagation);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 120)); }
};

} // namespace

PopUpLayer::PopUpLayer(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_scrim(new Scrim(window))
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { guardFocus(focused); });
}

PopUpLayer* PopUpLayer::of(const QWidget* widget)
{
    return widget->window()->findChild<PopUpLayer*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<PopUp*> PopUpLayer::popUps() const
{
    QList<PopUp*> all;
    for (const Entry& entry : m_entries)
        all << entry.popUp;
    return all;
}

void PopUpLayer::removeAll()
{
    const QScopedValueRollback sweeping(m_sweeping, true);
    for (PopUp* popUp : popUps())
        popUp->closePopUp();
}

void PopUpLayer::removeAllButMessageBoxes()
{
    const QScopedValueRollback sweeping(m_sweeping, true);
    for (PopUp* popUp : popUps()) {
        if (!popUp->isMessageBox())
            popUp->closePopUp();
    }
}

void PopUpLayer::add(PopUp* popUp)
{
    if (popUp->isOpen())
        return;
    if (m_entries.isEmpty())
        m_portrait = isPortrait(m_window);
    ++m_changes;
    m_entries.append({popUp, m_window->focusWidget()});
    connect(popUp, &PopUp::leaving, this, [this, popUp] {
        // One that is swept away may have lost the session that it paints from.
        if (popUp->blocksInput() && !m_sweeping)
            Transition::fadeOut(popUp);
        remove(popUp);
        popUp->hide();
    });
    connect(popUp, &QObject::destroyed, this, &PopUpLayer::remove);

    popUp->setParent(m_window);
    popUp->m_open = true;
    popUp->ensurePolished();
    popUp->reposition();
    popUp->show();
    popUp->raise();
    placeScrim();
    if (popUp->blocksInput())
        Transition::fadeIn(popUp);
    popUp->takeFocus();
    emit popUp->opened();
}

void PopUpLayer::remove(const QObject* popUp)
{
    const auto entry = std::ranges::find(m_entries, popUp, &Entry::popUp);
    if (entry == m_entries.end())
        return;
    ++m_changes;
    const QPointer<QWidget> focusBehind = entry->focusBehind;
    const auto above = m_entries.erase(entry);
    placeScrim();

    if (above != m_entries.end()) {
        above->focusBehind = focusBehind;
    } else if (top()) {
        if (top()->holds(focusBehind) && focusBehind->isVisible() && focusBehind->isEnabled())
            focusBehind->setFocus();
        else
            top()->takeFocus();
    } else if (focusBehind && focusBehind->isVisible() && focusBehind->isEnabled()) {
        focusBehind->setFocus();
    } else if (QWidget* focused = m_window->focusWidget()) {
        // Left alone, Qt would pass the focus to whichever control comes next.
        focused->clearFocus();
    }
}

void PopUpLayer::placeScrim()
{
    PopUp* topModal = nullptr;
    for (const Entry& entry : std::as_const(m_entries)) {
        if (entry.popUp->blocksInput())
            topModal = entry.popUp;
    }
    if (topModal) {
        m_scrim->setGeometry(m_window->rect());
        m_scrim->raise();
        m_scrim->stackUnder(topModal);
    }
    m_scrim->setVisible(topModal != nullptr);
}

void PopUpLayer::followWindow()
{
    const bool turned = std::exchange(m_portrait, isPortrait(m_window)) != isPortrait(m_window);
    m_scrim->setGeometry(m_window->rect());
    for (PopUp* popUp : popUps()) {
        if (turned)
            popUp->orientationChanged();
        popUp->reposition();
    }
}

void PopUpLayer::guardFocus(QWidget* focused)
{
    if (!top() || !focused || focused->window() != m_window || top()->holds(focused))
        return;
    // Whoever asked for the focus gets it once the pop-ups over it have gone.
    const auto owner = std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.popUp->holds(focused); });
    (owner == m_entries.end() ? m_entries.begin() : owner + 1)->focusBehind = focused;
    top()->takeFocus();
}

bool PopUpLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType())
        return watched == m_window->windowHandle() && stopsPointer(event);
    if (m_entries.isEmpty() || !watched->isWidgetType())
        return false;
    if (watched == m_window && event->type() == QEvent::Resize)
        followWindow();
    auto* receiver = static_cast<QWidget*>(watched);
    return top() && (takesBackKey(receiver, event) || stopsInput(receiver, event));
}

/// The back key belongs to the top pop-up, wherever the focus is, and goes no further: the screen behind would take it
/// for its own, and ask whether to log out.
bool PopUpLayer::takesBackKey(const QWidget* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || receiver->window() != m_window)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back)
        return false;
    event->accept();
    // A key held down must not close one pop-up after another.
    if (!press->isAutoRepeat())
        top()->backPressed();
    return true;
}

/// Sees each press once, as it enters the window and before Qt has picked the widget under it.
bool PopUpLayer::stopsPointer(QEvent* event)
{
    // The second half of a double tap was aimed at what the first half saw. It must not answer a confirmation that
    // has just appeared, nor press what a closing pop-up has laid bare.
    if (event->type() == QEvent::MouseButtonDblClick)
        return m_changesAtEarlierPress != m_changes;
    if (event->type() == QEvent::MouseButtonPress)
        m_changesAtEarlierPress = std::exchange(m_changesAtPress, m_changes);
    else if (event->type() != QEvent::Wheel)
        return false;

    PopUp* popUp = top();
    if (!popUp || popUp->geometry().contains(static_cast<QSinglePointEvent*>(event)->position().toPoint()))
        return false;
    popUp->pressedOutside();
    return popUp->blocksInput();
}

bool PopUpLayer::stopsInput(QWidget* receiver, QEvent* event) const
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (receiver->window() != m_window)
            return false;
        // Claiming the key keeps it from the shortcuts of the screen behind.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        if (receiver->window() != m_window || top()->holds(receiver))
            return false;
        // The pop-up has lost the focus, as when the control that had it is deleted. The next key must find it again.
        top()->takeFocus();
        return true;
    case QEvent::MouseButtonRelease:
        // A button that was down when the pop-up appeared still has the mouse, and would be clicked.
        if (auto* button = qobject_cast<QAbstractButton*>(receiver);
            button && button->window() == m_window && top()->blocksInput() && !top()->holds(button))
            button->setDown(false);
        return false;
    default:
        return false;
    }
}
