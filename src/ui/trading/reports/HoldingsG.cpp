/*
 * Fetches all holdings in one request and filters them on screen. The records are kept, so a
 * change of exchange only rebuilds the rows, while the refresh icon asks the server again.
 */
#include "ui/trading/reports/HoldingsG.h"

#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/Session.h"
#include "common/AllowedLists.h"
#include "ui/components/CallDown.h"
#include "ui/components/ColumnTable.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto allExchanges = "All"_L1;

/// The fields from `Holding::Exchange` on.
QList<ColumnTable::Column> holdingColumns()
{
    // Two text columns and 17 figures make 19 columns. Their order must match the record's fields,
    // because rows are cut from a record by position and not by name.
    QList<ColumnTable::Column> columns{{u"Exchange"_s}, {u"Symbol"_s}};
    for (const char* heading : {"Holding Value", "Holding Qty", "Avg Price", "Order Buy Qty", "Order Sell Qty",
                                "Traded Buy Qty", "Avg Buy Price", "Traded Sell Qty", "Avg Sell Price", "Net Qty",
                                "Blocked", "Free Balance", "LTP", "Value", "Buy Value", "Current Value", "Gain/Loss"})
        columns.append({QString::fromLatin1(heading), ColumnTable::Figure});
    return columns;
}

PickList exchangesOf(const User& user)
{
    // The entry for all exchanges comes first, followed by those the user is allowed.
    PickList items{{u"0"_s, allExchanges}};
    const QString sExchangeInst = Utilities::getAllowedExchInst(true, true, true, true, user.iExchangeAllowed);
    for (const AllowedExchange& allowed : Utilities::readAllowedExchInst(sExchangeInst))
        items.append({allowed.exchange, allowed.exchange});
    return items;
}

} // namespace

HoldingsG::HoldingsG()
    : ReportPanel(u"Holdings"_s)
    , ddlExch(addControl(new CallDown))
    , lstHoldings(new ColumnTable(holdingColumns()))
{
    ddlExch->setObjectName("ddlExch");
    ddlExch->setDataProvider(exchangesOf(*session().user));
    connect(ddlExch, &CallDown::change, this, &HoldingsG::displayResult);
    addRefreshIcon([this] { getHoldings(); });
    setReport(lstHoldings);
    getHoldings();
}

void HoldingsG::getHoldings()
{
    // Other users send no request, neither at the start nor on refresh.
    if (!isAdxDfmUser())
        return;
    const auto reply = startRequest({this, &HoldingsG::successCallBack}, Meanwhile::Unchanged);
    ReportsBL::SendHoldingsRequest(session(), 0, reply.onSuccess, reply.onFailure);
}

void HoldingsG::successCallBack(const QString& answer)
{
    // Replaces the former records as a whole, then applies the exchange that is chosen now.
    m_records = Holding::readAll(answer);
    displayResult();
}

void HoldingsG::displayResult()
{
    // The filter compares the shown text, not the entry's data, so the "0" behind All plays no
    // part here. With two holdings on different exchanges, All gives two rows and either exchange
    // gives one.
    const QString exchange = ddlExch->text();
    QList<QStringList> rows;
    for (const Holding& holding : std::as_const(m_records)) {
        if (exchange == allExchanges || holding.fields[Holding::Exchange] == exchange)
            rows.append(holding.fields.mid(Holding::Exchange));
    }
    lstHoldings->setRows(rows);
}
