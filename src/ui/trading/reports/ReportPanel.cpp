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

    const int request = ++m_latestRequest;
    const auto onAnswer = [this, request, onData, meanwhile](const QString& answer) {
        const std::optional<int> failure = failureCode(answer);
        if (failure == C_V_SESSION_EXPIRE) {
            session().host.sessionExpired();
        } else if (request == m_latestRequest && failure) {
            showFailure(meanwhile);
            session().host.handleHTTPException(*failure);
        } else if (request == m_latestRequest) {
            m_report->setFailed(false);
            onData(answer);
        }
    };
    const auto onFailure = [this, request, meanwhile] {
        if (request == m_latestRequest)
            showFailure(meanwhile);
    };
    return {{this, onAnswer}, {this, onFailure}};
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
    return session().user && ifADXDFM(*session().user);
}

void ReportPanel::showFailure(Meanwhile meanwhile)
{
    if (meanwhile == Meanwhile::Busy)
        m_report->showMessage();
    m_report->setFailed(true);
}
