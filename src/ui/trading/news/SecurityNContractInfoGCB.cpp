/*
 * Takes an instrument from the lookup pop-up, asks the server for its details and hands the
 * outcome to the derived class. Picking starts the request, and the answer goes to showDetails()
 * or showNoData(). The picked instrument is kept in between, since the answer is read against it.
 */
#include "ui/trading/news/SecurityNContractInfoGCB.h"

#include "bl/trading/instruments/ScripQueries.h"
#include "bl/trading/reports/ReportAnswer.h"
#include "common/ScreenValues.h"
#include "common/bus/WebAnswer.h"
#include "ui/components/ReportBody.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"

using namespace Constants;

void SecurityNContractInfoGCB::btnSearch_clickHandler()
{
    SymbolLookupPopup* lookup = ZunoCB::getInstance()->displaySymbolLookupPopup(
        ScripLookup_Activity_SecurityNContractInfo, ScripLookup_Mode_Single_Select);
    EventTarget::of(lookup).addEventListener(CustomEvent::SCRIP_ADD, this, &SecurityNContractInfoGCB::onAddScrip);
}

void SecurityNContractInfoGCB::onAddScrip(CustomEvent& event)
{
    oScrip = payload<ScripPick>(event.oData).Scrip;
    InstrumentInfo::renameSpot(*oScrip);
    setBusy(true);
    // Removes the previous instrument's details while the new ones are awaited.
    showNoData({});

    const auto reply = m_latest.start({this, &SecurityNContractInfoGCB::successCallBack},
                                      {this, &SecurityNContractInfoGCB::failCallBack});
    const auto ask =
        InstrumentInfo::isSecurity(*oScrip) ? ScripQueries::getSecurityInfo : ScripQueries::getContractInfo;
    // A false result counts as a failure; without this call the busy state set above would stay.
    if (!ask(ZunoCB::getInstance()->session, *oScrip, reply.onSuccess, reply.onFailure))
        failCallBack();
}

void SecurityNContractInfoGCB::successCallBack(const QString& answer)
{
    setBusy(false);
    if (const auto code = ReportAnswer::failureCode(answer)) {
        showNoData(WebAnswer::isBareCode(answer) ? QString(ReportBody::noDataText) : m_noDataText);
        WebAnswer::reportFailure(QString::number(*code));
    } else if (ReportAnswer::isStrayText(answer)) {
        failCallBack();
    } else if (answer.isEmpty()) {
        showNoData(m_noDataText);
    } else {
        // Set before showDetails(), which may reset the view with this text. From now on an empty
        // answer no longer brings back the invitation.
        m_noDataText = ReportBody::noDataText;
        showDetails(*oScrip, InstrumentInfo::read(answer, *oScrip));
    }
}

void SecurityNContractInfoGCB::failCallBack()
{
    setBusy(false);
    showNoData(ReportBody::noDataText);
}
