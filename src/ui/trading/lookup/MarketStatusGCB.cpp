/*
 * Mirrors the session's market statuses in a model with one row for each. It fills the model on
 * construction and again at each MARKET_STATUS_CHANGE, reading the session's list each time and
 * taking nothing from the event.
 */
#include "ui/trading/lookup/MarketStatusGCB.h"

#include "ui/shell/ZunoCB.h"

#include <QStandardItemModel>

MarketStatusGCB::MarketStatusGCB(const QString& title)
    : HostedPanel(title)
    , m_rows(new QStandardItemModel(0, 3, this))
{
    ZunoCB::getInstance()->session.root.addEventListener(CustomEventBL::MARKET_STATUS_CHANGE, this,
                                                         &MarketStatusGCB::statusChange);
    // The event tells only of later changes, so what the session already holds is read here.
    statusChange();
}

// The rows are rewritten in place, so that the list stays where the user has scrolled it.
void MarketStatusGCB::statusChange()
{
    const QList<MarketStatusRow>& statuses = ZunoCB::getInstance()->session.alMarketStatus;
    // Sets the row count first, so that each index written below exists; rows beyond a shorter
    // list are dropped.
    m_rows->setRowCount(int(statuses.size()));
    for (int row = 0; row < statuses.size(); ++row) {
        m_rows->setData(m_rows->index(row, 0), statuses[row].segment);
        m_rows->setData(m_rows->index(row, 1), statuses[row].marketType);
        m_rows->setData(m_rows->index(row, 2), statuses[row].status);
    }
}
