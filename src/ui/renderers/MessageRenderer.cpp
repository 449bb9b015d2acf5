/*
 * Measures and paints a list row that holds a heading above wrapped text. `sizeHint` works out the
 * height from the viewport's width less the side padding, and `paintRow` draws inside the same
 * padding with the same fonts and flags. The two must stay in step, or the text is cut off or
 * leaves a gap.
 */
#include "ui/renderers/MessageRenderer.h"

#include "css/Theme.h"
#include "skins/Skin.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QMargins padding{Metrics::gap + 4, 6, Metrics::gap + 4, 8};
constexpr int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont headingFont()
{
    return textStyle(u"fs12 txtbd"_s).font;
}

QFont textFont()
{
    return textStyle(u"fs13"_s).font;
}

// An empty text takes no height, so a row without a heading starts its text right at the top
// padding. The bounds are asked for with height 0 because Qt lets wrapped text grow beyond them;
// the result carries 2 extra pixels.
int heightOf(const QString& text, const QFont& font, int width)
{
    return text.isEmpty() ? 0 : QFontMetrics(font).boundingRect(0, 0, width, 0, wrapped, text).height() + 2;
}

} // namespace

MessageRenderer::MessageRenderer(const QWidget& viewport)
    : BaseRenderer(Metrics::controlHeight)
    , m_viewport(viewport)
{
}

QSize MessageRenderer::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const
{
    const int width = m_viewport.width() - padding.left() - padding.right();
    const int height = heightOf(index.data(HeadingRole).toString(), headingFont(), width)
                       + heightOf(index.data().toString(), textFont(), width);
    return {1, std::max(rowHeight(), height + padding.top() + padding.bottom())};
}

void MessageRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const
{
    const QString heading = index.data(HeadingRole).toString();
    const QRect area = row - padding;
    painter.setFont(headingFont());
    painter.setPen(themeColors().mutedText);
    painter.drawText(area, wrapped, heading);
    painter.setFont(textFont());
    painter.setPen(themeColors().text);
    painter.drawText(area.adjusted(0, heightOf(heading, headingFont(), area.width()), 0, 0), wrapped,
                     index.data().toString());
}
