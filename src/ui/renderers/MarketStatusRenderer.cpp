/*
 * Paints one status line by reading the first three columns of the index's row, and colours the
 * last by its value.
 */
#include "ui/renderers/MarketStatusRenderer.h"

#include "common/Instruments.h"
#include "css/Theme.h"
#include "skins/Skin.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int lineHeight = 34;

QColor statusColor(const QString& status)
{
    if (status == C_S_OPEN_TEXT)
        return themeColors().up;
    // A status that is neither open nor closed gets the warning colour.
    return status == C_S_CLOSE_TEXT ? themeColors().down : themeColors().warning;
}

} // namespace

MarketStatusRenderer::MarketStatusRenderer()
    : BaseRenderer(lineHeight)
{
}

void MarketStatusRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                                    bool /*selected*/) const
{
    // Reads from the same row whichever column the index is in; a missing column gives an empty
    // text.
    const auto text = [&index](int column) { return index.siblingAtColumn(column).data().toString(); };
    // Shares the width 4:3:3, after a gap at either end.
    const QList<QRect> cells = columns(row.adjusted(Metrics::gap, 0, -Metrics::gap, 0), {4, 3, 3});
    const TextStyle& bold = textStyle(u"fs12 txtbd"_s);
    drawText(painter, cells[0], text(0), bold, themeColors().text);
    drawText(painter, cells[1], text(1), textStyle(u"fs12"_s), themeColors().mutedText);
    drawText(painter, cells[2], text(2), bold.aligned(Qt::AlignRight), statusColor(text(2)));
}
