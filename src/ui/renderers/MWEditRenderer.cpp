/*
 * Paints a watch-list row in editing and says which part of it responds to the pointer. The row's
 * two flags choose between a delete control, a drag handle and nothing, and the same left-hand
 * strip serves for either.
 */
#include "ui/renderers/MWEditRenderer.h"

#include "bl/trading/watch/QuoteList.h"
#include "css/Customization.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/components/RowList.h"
#include "ui/renderers/MarketWatchRendererAS.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int controlWidth = 48;

// At the left, because the scroll bar at the right goes away during a drag.
QRect controlOf(const QRect& row)
{
    return {row.left(), row.top(), controlWidth, row.height()};
}

} // namespace

// Takes its height from the market watch row, so the two stay equal.
MWEditRenderer::MWEditRenderer(QObject* parent)
    : BaseRenderer(MarketWatchRendererAS::nMinSize, parent)
{
}

QList<HitArea> MWEditRenderer::hitAreas(const QRect& row, const QModelIndex& index) const
{
    const auto quote = index.data(QuoteList::RowRole).value<MWRObjectPtr>();
    // Delete wins if both flags are set. `paintRow` tests them in the same order, which keeps the
    // picture and its action matched.
    if (quote->bDeleteScripVisible)
        return {{deleteArea, controlOf(row)}};
    if (quote->bReorderScripsVisible)
        return {{RowList::dragHandle, controlOf(row)}};
    return {};
}

void MWEditRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const
{
    const auto quote = index.data(QuoteList::RowRole).value<MWRObjectPtr>();
    if (quote->bDeleteScripVisible)
        paintPicture(painter, controlOf(row), Img_delete_small, Metrics::iconSize);
    else if (quote->bReorderScripsVisible)
        paintPicture(painter, controlOf(row), u"handle"_s, Metrics::iconSize);

    // The strip's width is taken off even when no control is drawn, so texts keep their place. The
    // symbol gets one part of the rest and the description three.
    const QList<QRect> cells = columns(row.adjusted(controlWidth, 0, -Metrics::gap, 0), {1, 3});
    drawText(painter, cells[0], quote->oScrip->getSymbol(), textStyle(StyleSymbolMWR));
    drawText(painter, cells[1], quote->oScrip->sScripDesc, textStyle(u"fs12"_s));
}
