/*
 * Stands between a report's request and its display. startRequest wraps the data handler in two
 * layers: the outer one looks for an expired session, and the inner one, run through m_latest,
 * sorts an answer into failure, stray text or data.
 */
#include "ui/trading/reports/ReportPanel.h"

#include "bl/trading/reports/ReportAnswer.h"
#include "bl/trading/watch/ExchangeTests.h"
#include "common/MessageCodes.h"
#include "css/Customization.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

void ReportPanel::setReport(QWidget* content)
{
    m_report = setContent(new ReportBody(content));
}

void ReportPanel::addRefreshIcon(std::function<void()> refresh)
{
    addIcon(Img_refresh, u"Refresh"_s, std::move(refresh));
}

LatestRequest::Callbacks ReportPanel::startRequest(const SuccessCallback& onData, Meanwhile meanwhile)
{
    if (meanwhile == Meanwhile::Busy)
        m_report->showBusy();

    const auto onLatestAnswer = [this, onData, meanwhile](const QString& answer) {
        if (const std::optional<int> failure = failureCode(answer)) {
            showFailure(meanwhile);
            session().host.handleHTTPException(*failure);
        } else if (ReportAnswer::isStrayText(answer)) {
            showFailure(meanwhile);
        } else {
            // Cleared before the handler runs, so that the handler can set the mark again, as
            // PurchasePowerG does.
            m_report->setFailed(false);
            onData(answer);
        }
    };
    const auto latest = m_latest.start({this, onLatestAnswer}, {this, [this, meanwhile] { showFailure(meanwhile); }});
    const auto onAnswer = [this, latest](const QString& answer) {
        // Tested outside the latest-request filter, which would drop an outdated answer and its
        // news of the expired session with it.
        if (failureCode(answer) == C_V_SESSION_EXPIRE)
            session().host.sessionExpired();
        else
            latest.onSuccess(answer);
    };
    return {{this, onAnswer}, latest.onFailure};
}

std::optional<int> ReportPanel::failureCode(const QString& answer) const
{
    return ReportAnswer::failureCode(answer);
}

void ReportPanel::showContentUnlessEmpty(const QString& answer)
{
    if (answer.isEmpty())
        m_report->showMessage();
    else
        m_report->showContent();
}

Session& ReportPanel::session()
{
    return ZunoCB::getInstance()->session;
}

bool ReportPanel::isAdxDfmUser()
{
    // Without a user the result is false, and the pointer is not followed.
    return session().user && ifADXDFM(*session().user);
}

void ReportPanel::showFailure(Meanwhile meanwhile)
{
    // With Unchanged, the old content stays and only the failed mark shows that the request went
    // wrong.
    if (meanwhile == Meanwhile::Busy)
        m_report->showMessage();
    m_report->setFailed(true);
}
