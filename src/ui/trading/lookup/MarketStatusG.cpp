#include "ui/trading/lookup/MarketStatusG.h"

#include "ui/components/RowList.h"
#include "ui/renderers/MarketStatusRenderer.h"

#include <QStandardItemModel>

using namespace Qt::StringLiterals;

MarketStatusG::MarketStatusG()
    : MarketStatusGCB(u"Market Status"_s)
{
    auto* lstMarket = setContent(new RowList);
    lstMarket->setModel(m_rows);
    lstMarket->setRenderer(new MarketStatusRenderer);
    lstMarket->setSelectionMode(QAbstractItemView::NoSelection);
    lstMarket->setNoDataText(u"Market status is not available."_s);
    // The list paints whole rows, but would repaint only for a change in its first column.
    connect(m_rows, &QStandardItemModel::dataChanged, lstMarket->viewport(), qOverload<>(&QWidget::update));
}
