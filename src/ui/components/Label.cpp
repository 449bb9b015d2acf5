/*
 * Paints plain text in a theme style without the drawing code of `QLabel`. `setStyleName` copies
 * font, alignment and padding into the base class, whose size hints depend on them, while colour,
 * background and border are read from the style at each paint.
 */
#include "ui/components/Label.h"

#include "skins/Skin.h"

#include <QPainter>

Label::Label(const QString& text, const QString& styleName, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setIndent(0);
    setText(text);
    setStyleName(styleName);
}

void Label::setStyleName(const QString& styleName)
{
    m_styleName = styleName;
    // Only the address is kept, so the style must live until it is replaced or the label is gone.
    m_style = &textStyle(styleName);
    setFont(m_style->font);
    setAlignment(m_style->alignment);
    setContentsMargins(m_style->padding);
    update();
}

void Label::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        update();
}

QColor Label::color() const
{
    if (m_color.isValid())
        return m_color;
    return m_style->hasClassColor ? m_style->color : inkColor(this);
}

void Label::setElided(bool elided)
{
    m_elided = elided;
    updateGeometry();
    update();
}

QSize Label::minimumSizeHint() const
{
    const QSize size = QLabel::minimumSizeHint();
    return {m_elided ? 0 : size.width(), size.height()};
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(Metrics::disabledOpacity);
    if (m_style->background.isValid())
        painter.fillRect(rect(), m_style->background);
    if (m_style->hasBorder) {
        painter.setPen(m_style->borderColor);
        // A one-pixel outline reaches one pixel past its rectangle: for a label of 100 by 20 it is
        // drawn as 99 by 19.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = contentsRect();
    // Both widths include the padding, so they can be compared. Wrapped text is never shortened.
    const bool elide = m_elided && !wordWrap() && sizeHint().width() > width();
    painter.setPen(color());
    painter.drawText(area, alignment().toInt() | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0),
                     elide ? fontMetrics().elidedText(text(), Qt::ElideRight, area.width()) : text());
}
