/*
 * Sizes and centres a pop-up in its window, keeps Tab within it, and turns Enter and the back key
 * into clicks on chosen buttons. `PopUpLayer` gives it a parent and marks it open, then places and
 * shows it and calls `takeFocus`; until it is open `reposition` does nothing, so a size can be set
 * beforehand.
 */
#include "ui/components/PopUp.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr QMargins windowMargins(8, 8, 8, 8);

bool isTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisible()
           && widget->isEnabled();
}

} // namespace

PopUp::PopUp()
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
}

bool PopUp::closePopUp()
{
    if (!m_open)
        return false;
    // Cleared before the signals go out, so a slot that closes the pop-up again gets false and
    // nothing is raised twice.
    m_open = false;
    deleteLater();
    emit leaving(QPrivateSignal());
    emit closed();
    return true;
}

void PopUp::setPreferredSize(QSize size)
{
    m_preferredSize = size;
    reposition();
}

QRect PopUp::placeIn(const QRect& window)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, sizeWithin((window - windowMargins).size()), window);
}

QSize PopUp::sizeWithin(QSize room) const
{
    const int wanted = m_preferredSize.width() > 0 ? m_preferredSize.width() : sizeHint().width();
    // The room wins over the content: in a window 360 wide the margins leave 344, and a preferred
    // 420 becomes 344.
    const int width = std::min(std::max(wanted, minimumSizeHint().width()), room.width());
    // The height is worked out after the width, since wrapped text grows higher as it gets
    // narrower.
    int height = m_preferredSize.height();
    if (height <= 0)
        height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    return {width, std::min(height, room.height())};
}

void PopUp::reposition()
{
    if (m_open)
        setGeometry(placeIn(parentWidget()->rect()));
}

bool PopUp::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        reposition();
    return QWidget::event(event);
}

void PopUp::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Other keys end here as well, because the event stays accepted. A held Enter counts once.
    if (!isEnter || event->isAutoRepeat())
        return;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (QAbstractButton* button = focused ? focused : m_defaultButton.data(); button && button->isVisible())
        button->click();
}

void PopUp::backPressed()
{
    // A disabled Back, as while a ticket waits for its price ranges, means that there is no way back just now.
    if (m_backButton && m_backButton->isVisible() && m_backButton->isEnabled())
        m_backButton->click();
}

bool PopUp::focusNextPrevChild(bool next)
{
    QWidget* const start = focusWidget() ? focusWidget() : this;
    const auto step = [next](const QWidget* from) {
        return next ? from->nextInFocusChain() : from->previousInFocusChain();
    };
    // The focus chain is a ring through the whole window, so widgets outside the pop-up are passed
    // over, and coming back to the start means that there is no other stop.
    for (QWidget* widget = step(start); widget != start; widget = step(widget)) {
        if (isAncestorOf(widget) && isTabStop(widget)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    if (!isTabStop(start))
        setFocus();
    // Even when nothing was found, as false would let the focus move on outside the pop-up.
    return true;
}

void PopUp::takeFocus()
{
    // The control that last had the focus in here goes before the initial one, so a pop-up that is
    // uncovered again resumes where it was.
    QWidget* control = focusWidget() ? focusWidget() : m_initialFocus.data();
    const bool usable = control && control->isEnabled() && (control == this || control->isVisibleTo(this));
    (usable ? control : this)->setFocus();
}
