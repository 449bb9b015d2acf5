/*
 * Gives push buttons their kinds, their handling of Enter and, for icon buttons, their own
 * painting. Text and radio buttons leave their look to the style sheet, which selects on the
 * "kind" property. Icon buttons bypass that drawing and paint a wash and a picture in the ink of
 * their container.
 */
#include "ui/components/Button.h"

#include "skins/Pictures.h"
#include "skins/Skin.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

Button::Button(const QString& caption, QWidget* parent)
    : Captioned(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
}

Button::Button(const QString& caption, Kind kind, QWidget* parent)
    : Button(caption, parent)
{
    setKind(kind);
}

void Button::setKind(Kind kind)
{
    // Indexed by `Kind`, so the names must stay in the order of the enum.
    constexpr const char* sheetNames[]{"normal", "primary", "buy", "sell", "link"};
    setProperty("kind", QString::fromLatin1(sheetNames[static_cast<int>(kind)]));
    // The style sheet looks at properties only when a widget is polished.
    if (testAttribute(Qt::WA_WState_Polished)) {
        style()->unpolish(this);
        style()->polish(this);
        update();
    }
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // Other keys, Space among them, keep Qt's handling. A key event starts out accepted, so a
    // repeated Enter that matches no branch ends here too.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPushButton::keyPressEvent(event);
    else if (!m_pressedByEnter)
        event->accept();             // The pop-up would otherwise press its focused button in our place.
    else if (!event->isAutoRepeat()) // A held key must not submit twice.
        click();
}

RadioBtn::RadioBtn(const QString& caption, QWidget* parent)
    : Button(caption, parent)
{
    setProperty("kind", QStringLiteral("radio"));
    setCheckable(true);
    // Qt applies this among checkable siblings with the same parent, so two independent choosers
    // need separate parents.
    setAutoExclusive(true);
}

IconButton::IconButton(const QString& picture, const QString& description, QWidget* parent)
    : Button({}, parent)
    , m_picture(picture)
{
    setProperty("kind", QStringLiteral("icon"));
    setToolTip(description);
    setAccessibleName(description);
    setIconSize({Metrics::iconSize, Metrics::iconSize});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Reached by Tab only; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void IconButton::setPicture(const QString& picture)
{
    m_picture = picture;
    update();
}

QSize IconButton::sizeHint() const
{
    // With the default icon size the hint is a square of `controlHeight`; a larger icon keeps the
    // same rim.
    constexpr int rim = Metrics::controlHeight - Metrics::iconSize;
    return iconSize() + QSize(rim, rim);
}

void IconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = inkColor(this);
    if (isEnabled()) {
        // The focus ring shows only if the window's focus last moved by keyboard.
        const bool tabbedTo = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
        QColor wash = ink;
        // Pressed or checked wins over hover; with neither the wash is fully transparent.
        wash.setAlphaF(isDown() || isChecked() ? 0.22F : underMouse() ? 0.1F : 0);
        painter.setBrush(wash);
        painter.setPen(tabbedTo ? QPen(ink) : QPen(Qt::NoPen));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), Metrics::radius, Metrics::radius);
    } else {
        painter.setOpacity(Metrics::disabledOpacity);
    }
    paintPicture(painter, rect(), m_picture, iconSize().height(), ink);
}
