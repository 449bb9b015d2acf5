/*
 * Paints the face of a stock group as a table row and makes that face one hit area. The figures
 * come from the group's combined record, while the name comes from its first record, so a group
 * without a combined record can still be drawn. The cells are cut from the column widths given to
 * the base class.
 */
#include "ui/renderers/StockViewRenderer.h"

#include "bl/trading/reports/ReportAnswer.h"
#include "common/Numbers.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"

using namespace Qt::StringLiterals;

namespace {

// Indexes into cellsOf, so the order must match the columns in the constructor, whose widths add
// up to 100.
enum Cell { Instrument, NetQuantity, Price, CurrentValue, Mark };

constexpr int faceHeight = 36;

} // namespace

StockViewRenderer::StockViewRenderer(const QList<StockGroup>& groups)
    : DrawerRenderer(faceHeight,
                     {{u"Instrument"_s, 34}, {u"Net Qty"_s, 16}, {u"Price"_s, 18}, {u"Current Value"_s, 25}, {{}, 7}})
    , m_groups(groups)
{
}

QList<HitArea> StockViewRenderer::hitAreas(const QRect& row, const QModelIndex&) const
{
    return {{u"imgBtnDetails"_s, faceOf(row)}};
}

void StockViewRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool) const
{
    // Needs a valid row and a group with at least one record, as first() may not be called on an
    // empty list.
    const StockGroup& group = m_groups[index.row()];
    const StockRecord* combined = group.combined();
    const QList<QRect> cells = cellsOf(faceOf(row));
    const ThemeColors& colors = themeColors();
    const TextStyle& bold = textStyle(u"fs12 txtbd"_s);

    drawText(painter, cells[Instrument], group.records.first().instrument(), bold, colors.accent);
    // Without a combined record, quantity and price stay blank and the current value shows a dash.
    if (combined) {
        const TextStyle& plain = textStyle(u"fs12"_s);
        drawFigure(painter, cells[NetQuantity], Utilities::shortestText(combined->netQuantity()), plain, colors.text);
        drawFigure(painter, cells[Price], combined->price(), plain, colors.text);
    }
    drawFigure(painter, cells[CurrentValue], combined ? ReportAnswer::amountText(combined->currentValue()) : u"-"_s,
               bold, colors.text);

    paintPicture(painter, cells[Mark], isOpen(index) ? u"chevronUp"_s : u"chevronDown"_s, Metrics::iconSize,
                 colors.mutedText);
}
