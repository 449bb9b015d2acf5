/*
 * Lists brokerage rates per exchange from the text held by the logged-in user, with no request to
 * the server. All the work is done once, in the constructor.
 */
#include "ui/trading/reports/ExchangeMasterG.h"

#include "bl/trading/reports/BrokerageDetails.h"
#include "bl/user/Session.h"
#include "ui/components/ColumnTable.h"

using namespace Qt::StringLiterals;

ExchangeMasterG::ExchangeMasterG()
    : ReportPanel(u"Exchange Master"_s)
{
    // The user's text is read only for ADX and DFM clients; others get no details to parse.
    const BrokerageDetails brokerage(isAdxDfmUser() ? session().user->sBrokerageDetails : QString());
    QList<QStringList> rows;
    // The five fields must keep the order of the columns set up below.
    for (const BrokerageRecord& record : brokerage.getExchangeMasterRecords()) {
        rows.append({record.sExchangeName, record.sExchangeDesc, record.nBrokeragePercent, record.nFlatBrokerage,
                     record.nMinBrokerage});
    }

    auto* lstExchangeMaster = new ColumnTable({{u"Exchange"_s},
                                               {u"Description"_s},
                                               {u"Brokerage %"_s, ColumnTable::Figure},
                                               {u"Flat"_s, ColumnTable::Figure},
                                               {u"Minimum"_s, ColumnTable::Figure}});
    lstExchangeMaster->setRows(rows);
    setReport(lstExchangeMaster);
    if (rows.isEmpty())
        report().showMessage();
}
