/*
 * Lists stock groups as rows and opens a drawer with the records of the tapped one.
 * getStockViewRes sends the request, and successStockViewCallBack replaces aStockViewData, from
 * which both the rows and the drawers are made.
 */
#include "ui/trading/reports/StockViewG.h"

#include "bl/trading/reports/ReportAnswer.h"
#include "bl/trading/reports/ReportsBL.h"
#include "ui/components/Label.h"
#include "ui/renderers/StockViewRenderer.h"
#include "ui/trading/reports/StockViewDetailsG.h"

using namespace Qt::StringLiterals;

StockViewG::StockViewG()
    : ReportPanel(u"Stock View"_s)
    , lstStockView(new DrawerList(new StockViewRenderer(aStockViewData)))
    , lblCurrentTotal(addControl(new Label({}, u"fs12"_s)))
{
    lblCurrentTotal->setObjectName("lblCurrentTotal");
    lstStockView->setObjectName("lstStockView");
    connect(lstStockView, &RowList::tapped, this, &StockViewG::btnButtonsDisplay);
    addRefreshIcon([this] { getStockViewRes(); });
    setReport(lstStockView);
    report().showMessage(u"Kindly use refresh button."_s);
}

void StockViewG::getStockViewRes()
{
    // The open drawer and the total belong to the previous answer, so both go before the new
    // request.
    lstStockView->closeDrawer();
    lblCurrentTotal->clear();
    const auto reply = startRequest({this, &StockViewG::successStockViewCallBack});
    ReportsBL::getStockView(session(), reply.onSuccess, reply.onFailure);
}

void StockViewG::successStockViewCallBack(const QString& answer)
{
    const StockReport stock = StockReport::read(answer);
    aStockViewData = stock.groups;
    QStringList instruments;
    // Row n stands for group n, which btnButtonsDisplay relies on. Each group must hold a record,
    // since first() needs one.
    for (const StockGroup& group : stock.groups)
        instruments.append(group.records.first().instrument());
    lstStockView->setRows(instruments);

    // Without a total the label stays empty, as getStockViewRes left it.
    if (stock.total)
        lblCurrentTotal->setText("Total Current Value: "_L1 + ReportAnswer::amountText(*stock.total));
    showContentUnlessEmpty(answer);
}

void StockViewG::btnButtonsDisplay(int row, const QString& area)
{
    const bool isOpen = row == lstStockView->openRow();
    // A tap among the details is no reason to close them.
    if (isOpen && area.isEmpty())
        return;
    // The details fade whether the tap closes this drawer or opens another row. The QPointer is
    // null once an earlier drawer's content has been destroyed.
    if (m_members)
        m_members->fadeOutDetails();
    if (isOpen) {
        lstStockView->closeDrawer();
    } else {
        m_members = new StockViewDetailsG(aStockViewData[row]);
        lstStockView->openDrawer(row, m_members);
    }
}
