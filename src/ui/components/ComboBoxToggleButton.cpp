/*
 * Paints the closed face of a drop-down and says how much room it needs. sizeHint passes the
 * current caption to sizeHintFor, which a caller can also ask about other captions in order to
 * reserve width for them. paintEvent draws gradient, outline, caption and chevron, but leaves a
 * disabled button to paintLocked, which draws just an outline and the caption.
 */
#include "ui/components/ComboBoxToggleButton.h"

#include "css/Customization.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/ASRendererClasses/StyleClient.h"

#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int glyphWidth = 26;
constexpr int glyphSize = 16;

} // namespace

ComboBoxToggleButton::ComboBoxToggleButton(QWidget* parent)
    : Button({}, parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ComboBoxToggleButton::sizeHint() const
{
    return sizeHintFor(caption());
}

QSize ComboBoxToggleButton::sizeHintFor(const QString& caption) const
{
    const int captionWidth = QFontMetrics(textStyle(SolidColor_CBTSFont).font).horizontalAdvance(caption);
    // Has to match the insets in paintEvent: the caption starts one gap in and must end before the
    // chevron's column.
    return {Metrics::gap + captionWidth + Metrics::gap + glyphWidth, Metrics::controlHeight};
}

QSize ComboBoxToggleButton::minimumSizeHint() const
{
    // 52 wide whatever the caption, so a layout may make the button narrower than its text.
    return {2 * glyphWidth, Metrics::controlHeight};
}

/// A locked choice still has to be read, such as the side of an order that is being modified.
void ComboBoxToggleButton::paintLocked(QPainter& painter) const
{
    TextStyle style = textStyle(SolidColor_CBTSFont);
    style.color = inkColor(this);
    painter.setOpacity(0.2);
    painter.setPen(style.color);
    painter.drawRoundedRect(QRectF(rect()) - (QMarginsF() + 0.5), Metrics::radius, Metrics::radius);
    // setOpacity replaces the earlier value, so the caption gets 0.7 and not 0.2 * 0.7. Without a
    // chevron it may run up to one gap from the right edge.
    painter.setOpacity(0.7);
    StyleClient::drawFitted(painter, rect().adjusted(Metrics::gap, 0, -Metrics::gap, 0), caption(), style);
}

void ComboBoxToggleButton::paintEvent(QPaintEvent* /*event*/)
{
    const ThemeColors& colors = themeColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        paintLocked(painter);
        return;
    }

    // The gradient sets in late, because in one theme its end is too light to carry the caption.
    QLinearGradient gradient(width() - 2 * glyphWidth, 0, width(), 0);
    // Left of its start the gradient continues in its first colour. In a button 200 wide it
    // changes between 148 and 200, and the chevron's column begins at 174.
    gradient.setColorAt(0, SolidColor_CBTSGredientStart);
    gradient.setColorAt(1, SolidColor_CBTSGredientEnd);
    painter.setBrush(gradient);
    const QColor outline =
        hasFocus() ? mixed(colors.accent, colors.onFill, 0.3F) : mixed(colors.border, colors.text, 0.12F);
    // Half the pen's width, since a pen paints to both sides of its path; this keeps the whole
    // outline inside the button.
    const qreal inset = hasFocus() ? 1 : 0.5;
    painter.setPen(QPen(outline, 2 * inset));
    painter.drawRoundedRect(QRectF(rect()) - (QMarginsF() + inset), Metrics::radius, Metrics::radius);

    StyleClient::drawFitted(painter, rect().adjusted(Metrics::gap, 0, -glyphWidth, 0), caption(),
                            textStyle(SolidColor_CBTSFont));
    paintPicture(painter, QRect(width() - glyphWidth, 0, glyphWidth, height()), u"chevronDown"_s, glyphSize,
                 readableOn(SolidColor_CBTSGredientEnd));
}
