/*
 * Joins the alert form, the pending list and the log behind three tabs, and sends the requests
 * that feed them. Opening the popup asks for the operators, without which the form's drop-downs
 * are empty, and for the pending alerts. Pending alerts live in the session and the log in this
 * object; both lists show copies, which one method filters by the scrip on the form. Replies come
 * back to the on... methods, which hide the busy indicator where one was shown and then refresh or
 * mark the page concerned.
 */
#include "ui/trading/alerts/SetAlertsPopup.h"

#include "bl/trading/marketdata/ScripKey.h"
#include "common/MessageCodes.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/FormField.h"
#include "ui/components/ReportBody.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/alerts/AlertList.h"
#include "ui/trading/alerts/SetAlertG.h"

#include <QStackedLayout>
#include <QTabBar>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QSize preferredSize{660, 440};

// Has to follow each change of a list, since the page does not learn from here in any other way
// whether there are rows to show.
void showListOrNotice(ReportBody& page, const AlertList& list)
{
    if (list.isEmpty())
        page.showMessage();
    else
        page.showContent();
}

} // namespace

SetAlertsPopup::SetAlertsPopup(const ScripPtr& scrip)
    : PopUpPanel(u"Alerts"_s)
    , oZuno(ZunoCB::getInstance())
    , btnBarMenu(withName(new QTabBar, "btnBarMenu"))
    , chkAll(withName(new CheckBox(u"All scrips"_s), "chkAll"))
    , busyind(withName(new BusyIndicator(Metrics::iconSize), "busyind"))
    , btnLog(new IconButton(u"log"_s, u"Reload log"_s))
    , m_pages(new QStackedLayout)
    , setAlert(new SetAlertG(scrip))
    , lstAlertsPending(withName(new AlertList, "lstAlertsPending"))
    , lstAlertLogs(withName(new AlertList, "lstAlertLogs"))
    , m_pendingPage(new ReportBody(lstAlertsPending))
    , m_logPage(new ReportBody(lstAlertLogs))
{
    createTitleControls();
    createBody();
    setPreferredSize(preferredSize);
    // Set before its signal is connected, so this does not fill the lists. With a scrip the box is
    // unticked and the lists are filled explicitly just below.
    chkAll->setChecked(!scrip);
    changeButtonBar(Set);
    if (scrip)
        setSingleAllData();

    connect(btnBarMenu, &QTabBar::currentChanged, this, &SetAlertsPopup::alertMenuClick);
    connect(chkAll, &CheckBox::toggled, this, &SetAlertsPopup::setSingleAllData);
    connect(setAlert->btnSubmit, &Button::clicked, this, &SetAlertsPopup::sendSetAlertReq);
    connect(lstAlertsPending, &AlertList::deleteWanted, this, &SetAlertsPopup::confirmDelete);
    // The requests wait for the popup to open; constructing it sends nothing.
    connect(this, &PopUp::opened, this, [this] {
        AlertRequests::askOperators(oZuno->session, {this, &SetAlertsPopup::onOperators});
        GetAlertReq();
    });
}

void SetAlertsPopup::createTitleControls()
{
    auto* btnRefresh = new IconButton(Img_refresh, u"Refresh pending alerts"_s);
    connect(btnRefresh, &IconButton::clicked, this, &SetAlertsPopup::GetAlertReq);
    connect(btnLog, &IconButton::clicked, this, &SetAlertsPopup::getAlertLogs);
    addTitleControl(busyind);
    addTitleControl(btnLog);
    addTitleControl(btnRefresh);
    addCloseControl();
}

void SetAlertsPopup::createBody()
{
    // Tabs and pages are added in the order of the Tab enum, Set 0, Pending 1 and Logs 2, because
    // changeButtonBar uses one value as the index of both.
    for (const QString& label : {u"Set"_s, u"Pending"_s, u"Logs"_s})
        btnBarMenu->addTab(label);
    btnBarMenu->setDrawBase(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(btnBarMenu);
    bar->addStretch();
    bar->addWidget(chkAll);
    body()->addLayout(bar);
    body()->addLayout(m_pages, 1);
    m_pages->addWidget(setAlert);
    m_pages->addWidget(m_pendingPage);
    m_pages->addWidget(m_logPage);
}

void SetAlertsPopup::changeButtonBar(Tab tab)
{
    // Without the blocker, setting the index would emit currentChanged and run alertMenuClick,
    // which may send a request. A switch made by code only changes the view.
    const QSignalBlocker silence(btnBarMenu);
    btnBarMenu->setCurrentIndex(tab);
    m_pages->setCurrentIndex(tab);
    btnLog->setVisible(tab == Logs);
    // Enter submits on the Set page only; the other pages have no default button.
    setDefaultButton(tab == Set ? setAlert->btnSubmit : nullptr);
}

void SetAlertsPopup::alertMenuClick(int tab)
{
    changeButtonBar(Tab(tab));
    if (tab == Pending) {
        showListOrNotice(*m_pendingPage, *lstAlertsPending);
        // An empty list is asked for again on each visit to its tab, whether it was never loaded
        // or the filter has left nothing in it.
        if (lstAlertsPending->isEmpty())
            GetAlertReq();
    } else if (tab == Logs) {
        showListOrNotice(*m_logPage, *lstAlertLogs);
        if (lstAlertLogs->isEmpty())
            getAlertLogs();
    }
}

void SetAlertsPopup::onOperators(Outcome outcome, const QString& reply)
{
    busyind->hide();
    if (outcome != Outcome::Refused)
        setAlert->offer(AlertRequests::readOperators(reply));
}

void SetAlertsPopup::sendSetAlertReq()
{
    const AlertForm form = setAlert->form();
    // No operator is selected, as happens before the list of them has arrived. That is reported as
    // a server failure and not as a mistake in the form.
    if (form.comparison.isEmpty()) {
        // An empty refusal means that the form may be sent. The pending alerts are passed in
        // because the answer may depend on them.
        oZuno->handleHTTPException(C_V_WEBSERVER_EXCEPTION);
    } else if (const QString refusal = form.refusal(oZuno->session.aPendingAlerts()); !refusal.isEmpty()) {
        oZuno->displayPopup(refusal, ALERTYPE_WARNING);
    } else {
        // The focus would slip to Clear, where a second Enter empties the form.
        setFocus();
        // Stays disabled until onAlertSet, so that one form cannot be submitted twice while its
        // request is under way.
        setAlert->btnSubmit->setEnabled(false);
        busyind->show();
        AlertRequests::set(oZuno->session, form.request(), {this, &SetAlertsPopup::onAlertSet});
    }
}

void SetAlertsPopup::onAlertSet(Outcome outcome)
{
    // Comes before the outcome is tested: after a failure the form stays on view, still filled in,
    // and can be submitted again.
    setAlert->btnSubmit->setEnabled(true);
    busyind->hide();
    if (outcome != Outcome::Answered)
        return;
    setSingleAllData();
    changeButtonBar(Pending);
}

void SetAlertsPopup::GetAlertReq()
{
    busyind->show();
    AlertRequests::askPending(oZuno->session, {this, &SetAlertsPopup::onPendingAlerts});
}

void SetAlertsPopup::onPendingAlerts(Outcome outcome)
{
    busyind->hide();
    // A failure marks the page and leaves the rows of the list as they were.
    if (outcome == Outcome::Answered)
        setSingleAllData();
    else
        m_pendingPage->setFailed(true);
}

void SetAlertsPopup::confirmDelete(const PendingAlert& alert)
{
    // The alert is copied into the callback, since the user may answer after the reference has
    // ceased to be valid. GetAlertReq is the reply handler of the removal, so the list is then
    // loaded afresh.
    const auto remove = [this, alert] {
        AlertRequests::remove(oZuno->session, alert, {this, &SetAlertsPopup::GetAlertReq});
    };
    oZuno->displayConfirmation(u"Do you want to delete Alert"_s, {this, remove});
}

void SetAlertsPopup::getAlertLogs()
{
    AlertRequests::askLog(oZuno->session, {this, &SetAlertsPopup::onLog});
}

void SetAlertsPopup::onLog(Outcome outcome, const QString& reply)
{
    if (outcome != Outcome::Answered) {
        m_logPage->setFailed(true);
    } else if (reply.isEmpty()) {
        m_logPage->showMessage();
    } else {
        // Kept in full, so that the check box can narrow or widen the log later without another
        // request.
        aAlertLogsData = AlertRequests::readLog(reply);
        lstAlertLogs->setLog(aAlertLogsData);
        showListOrNotice(*m_logPage, *lstAlertLogs);
    }
}

void SetAlertsPopup::setSingleAllData()
{
    QList<PendingAlert> alerts = oZuno->session.aPendingAlerts();
    QList<AlertLogObject> entries = aAlertLogsData;
    // The filter applies only if the box is unticked and the form holds a scrip with a token
    // number other than 0. With the box unticked but no scrip chosen, everything is listed.
    if (const ScripPtr scrip = setAlert->form().scrip; !chkAll->isChecked() && scrip && scrip->getTokenNo() != 0) {
        const ScripKey key = ScripKey::of(*scrip);
        // Only the local copies shrink. The session's alerts and the stored log stay whole, so
        // ticking the box brings all the rows back.
        alerts.removeIf([key](const PendingAlert& alert) { return ScripKey::of(*alert.oScrip) != key; });
        entries.removeIf([key](const AlertLogObject& entry) { return ScripKey::of(*entry.Scrip) != key; });
    }
    lstAlertsPending->setAlerts(alerts);
    lstAlertLogs->setLog(entries);
    showListOrNotice(*m_pendingPage, *lstAlertsPending);
    showListOrNotice(*m_logPage, *lstAlertLogs);
}
