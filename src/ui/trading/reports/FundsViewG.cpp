/*
 * Shows funds for a chosen period in two steps: it first fetches the list of periods, then asks
 * for the funds of the selected one. The arrival of the list triggers the second step by itself,
 * and the Select button repeats it.
 */
#include "ui/trading/reports/FundsViewG.h"

#include "bl/trading/reports/ReportAnswer.h"
#include "bl/trading/reports/ReportsBL.h"
#include "common/Numbers.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/ColumnTable.h"

using namespace Qt::StringLiterals;

FundsViewG::FundsViewG()
    : ReportPanel(u"Funds View"_s)
    , ddlPeriodicities(addControl(new CallDown))
    , lst(new ColumnTable({{u"Description"_s}, {u"Amount"_s, ColumnTable::Figure}}))
{
    ddlPeriodicities->setObjectName("ddlPeriodicities");
    ddlPeriodicities->setEnabled(false);
    connect(addControl(new Button(u"Select"_s)), &Button::clicked, this, &FundsViewG::btnSelectFundsView_clickHandler);
    setReport(lst);
    report().showMessage(u"Kindly select desired option."_s);
    requestPeriodicities();
}

void FundsViewG::requestPeriodicities()
{
    const auto reply = startRequest({this, &FundsViewG::successPeriodicitiesCallBack}, Meanwhile::Unchanged);
    // Wraps the reply so that the drop-down is enabled as soon as an answer comes, before that
    // answer is handled. A failure leaves it as it was.
    const auto onAnswer = [this, onSuccess = reply.onSuccess](const QString& answer) {
        ddlPeriodicities->setEnabled(true);
        onSuccess(answer);
    };
    ReportsBL::getPeriodicites(session(), {this, onAnswer}, reply.onFailure);
}

void FundsViewG::successPeriodicitiesCallBack(const QString& answer)
{
    PickList periodicities;
    // A record {"Month", "30"} shows Month and keeps 30 as its data; a missing field becomes an
    // empty text.
    for (const QStringList& record : ReportAnswer::closedRecords(answer))
        periodicities.append({.data = record.value(1), .label = record.value(0)});
    ddlPeriodicities->setDataProvider(periodicities);
    // Relies on the new list having a selected entry, as the handler would otherwise ask for the
    // periods again.
    if (!periodicities.isEmpty())
        btnSelectFundsView_clickHandler();
}

void FundsViewG::btnSelectFundsView_clickHandler()
{
    // Nothing is selected when the list failed to arrive or was empty, so Select tries to fetch it
    // again.
    if (!ddlPeriodicities->selectedItem()) {
        requestPeriodicities();
        return;
    }
    // Data that does not start with a number is sent as 0.
    const double periodicity = Utilities::leadingReal(ddlPeriodicities->selectedData()).value_or(0);
    const auto reply = startRequest({this, &FundsViewG::successFundsViewCallBack});
    ReportsBL::getFundsView(session(), periodicity, reply.onSuccess, reply.onFailure);
}

void FundsViewG::successFundsViewCallBack(const QString& answer)
{
    lst->setRows(ReportAnswer::closedRecords(answer));
    showContentUnlessEmpty(answer);
}
