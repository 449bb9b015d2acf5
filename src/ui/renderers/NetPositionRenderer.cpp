/*
 * Paints a position as a title line over three figure lines, with the buy, sell and net parts in
 * the left cells and the valuation, where there is one, in the right cells of the same lines.
 * Marks follow below and lengthen the row: `faceHeightOf` reserves their room and `paintRow` fills
 * it, both from the same list and the same constants. The positions and marks are held by
 * reference and looked up by row number, so a change in either list shows at the next painting.
 */
#include "ui/renderers/NetPositionRenderer.h"

#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "css/Theme.h"
#include "skins/Skin.h"

using namespace Qt::StringLiterals;

namespace {

// Indexes into the cells of a line, in the order of the column list given to the constructor. A
// column added or moved there must be added or moved here too.
enum Cell { Caption, Quantity, AveragePrice, Value, ValuationCaption, ValuationFigure };

constexpr int padding = 4;
constexpr int titleHeight = 20;
constexpr int lineHeight = 16;
constexpr int markHeight = 18;

QColor colorOfResult(const QString& profitOrLoss)
{
    // A text from which no number can be read counts as 0 and gets the ordinary text colour, as a
    // result of exactly 0 does.
    const double amount = Utilities::leadingReal(profitOrLoss).value_or(0);
    return amount > 0 ? themeColors().up : amount < 0 ? themeColors().down : themeColors().text;
}

} // namespace

// The fixed height is 20 + 3 * 16 + 2 * 4 = 76 pixels, without marks. The first and the last two
// columns have no header caption, since their cells hold captions of their own or the valuation
// figure.
NetPositionRenderer::NetPositionRenderer(const QList<NetPosition>& positions, const QList<QStringList>& marks)
    : DrawerRenderer(titleHeight + 3 * lineHeight + 2 * padding,
                     {{{}, 7}, {u"Qty"_s, 13}, {u"Avg Price"_s, 20}, {u"Value"_s, 24}, {{}, 15}, {{}, 21}})
    , m_positions(positions)
    , m_marks(marks)
{
}

int NetPositionRenderer::faceHeightOf(const QModelIndex& index) const
{
    // Two marks make the row 76 + 2 * 18 = 112 pixels high. `value` yields an empty list for a row
    // beyond the end of the marks, so that list may be shorter than the positions.
    return rowHeight() + static_cast<int>(m_marks.value(index.row()).size()) * markHeight;
}

void NetPositionRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool) const
{
    // Unlike the marks, a position must exist for the row: this access has no fallback.
    const NetPosition& position = m_positions[index.row()];
    const QRect title(row.left(), row.top() + padding, row.width(), titleHeight);
    const auto line = [&title](int number) {
        // `QRect::bottom()` is top + height - 1, hence the + 1. In a row that starts at 0 the
        // title covers 4 to 23, and the lines start at 24, 40 and 56; the first mark then starts
        // at 76, just where the fixed height ends.
        return QRect(title.left(), title.bottom() + 1 + number * lineHeight, title.width(), lineHeight);
    };

    paintTitle(painter, title.adjusted(Metrics::gap, 0, -Metrics::gap, 0), position);
    paintPart(painter, line(0), u"Net"_s, position.net, textStyle(u"fs12 txtbd"_s));
    paintPart(painter, line(1), u"Buy"_s, position.buy, textStyle(u"fs12"_s));
    paintPart(painter, line(2), u"Sell"_s, position.sell, textStyle(u"fs12"_s));
    // Without a valuation the right-hand cells stay blank, captions included.
    if (const auto& figures = position.valuation) {
        paintValuation(painter, line(0), u"LTP"_s, figures->sLTP, themeColors().text);
        paintValuation(painter, line(1), u"MTM"_s, figures->sMTMProfitLoss, colorOfResult(figures->sMTMProfitLoss));
        paintValuation(painter, line(2), u"Booked"_s, figures->sBookedProfitLoss,
                       colorOfResult(figures->sBookedProfitLoss));
    }
    // Under the figures, so that none of them moves when a request is sent or settled.
    QRect mark(title.left() + Metrics::gap, line(2).bottom() + 1 + padding, title.width() - 2 * Metrics::gap,
               markHeight);
    for (const QString& text : m_marks.value(index.row())) {
        drawText(painter, mark, text, textStyle(u"fs11 txtbd"_s), themeColors().warning);
        mark.translate(0, markHeight);
    }
}

void NetPositionRenderer::paintTitle(QPainter& painter, const QRect& line, const NetPosition& position)
{
    const QList<QRect> cells = columns(line, {2, 1});
    const QString product = Utilities::getProductTypeText(position.product, position.oScrip->getMarketSegmentId());
    drawText(painter, cells[0], position.oScrip->description(), textStyle(u"fs13 txtbd"_s), themeColors().accent);
    drawText(painter, cells[1], u"%1 · %2"_s.arg(position.exchange, product),
             textStyle(u"fs11"_s).aligned(Qt::AlignRight), themeColors().mutedText);
}

void NetPositionRenderer::paintPart(QPainter& painter, const QRect& line, const QString& caption,
                                    const PositionPart& part, const TextStyle& style) const
{
    const QList<QRect> cells = cellsOf(line);
    drawText(painter, cells[Caption], caption, textStyle(u"fs11"_s), themeColors().mutedText);
    drawFigure(painter, cells[Quantity], part.quantityText, style, themeColors().text);
    drawFigure(painter, cells[AveragePrice], part.averagePrice, style, themeColors().text);
    drawFigure(painter, cells[Value], part.value, style, themeColors().text);
}

void NetPositionRenderer::paintValuation(QPainter& painter, const QRect& line, const QString& caption,
                                         const QString& figure, const QColor& color) const
{
    const QList<QRect> cells = cellsOf(line);
    drawText(painter, cells[ValuationCaption], caption, textStyle(u"fs11"_s).aligned(Qt::AlignRight),
             themeColors().mutedText);
    drawFigure(painter, cells[ValuationFigure], figure, textStyle(u"fs12"_s), color);
}
