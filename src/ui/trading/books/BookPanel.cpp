/*
 * Puts a list model owned elsewhere into a row list, drawn by the renderer that the derived class
 * supplies, and selects the first row if there is one.
 */
#include "ui/trading/books/BookPanel.h"

#include "bl/trading/orders/OrderListManager.h"
#include "ui/components/RowList.h"
#include "ui/renderers/BookRenderer.h"
#include "ui/shell/ZunoCB.h"

using namespace Qt::StringLiterals;

BookPanel::BookPanel(const QString& title, BookModel& book, BookRenderer* renderer, const QString& noDataText)
    : HostedPanel(title)
    , lstOrders(setContent(new RowList))
{
    lstOrders->setObjectName("lstOrders");
    lstOrders->setRenderer(renderer);
    lstOrders->setModel(&book);
    if (book.rowCount() > 0) {
        lstOrders->setCurrentIndex(book.index(0));
    } else {
        lstOrders->setNoDataText(noDataText);
        // The first insertion removes the notice and ends the connection, so the notice does not
        // return if the book empties later.
        connect(
            &book, &BookModel::rowsInserted, this, [this] { lstOrders->setNoDataText({}); }, Qt::SingleShotConnection);
    }
}

TradeBookGCB::TradeBookGCB()
    : BookPanel(u"TradeBook"_s, ZunoCB::getInstance()->session.oOrderList->getTradeList(), new TradeBookRenderer,
                u"No trades."_s)
{
}
