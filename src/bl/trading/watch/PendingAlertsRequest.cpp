/*
 * Requests the pending alerts and stores the answer in the session. Requests go through m_latest,
 * which supplies the callbacks.
 */
#include "bl/trading/watch/PendingAlertsRequest.h"

#include "bl/trading/alerts/PendingAlertReader.h"
#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/Session.h"
#include "common/bus/WebAnswer.h"

PendingAlertsRequest::PendingAlertsRequest(Session& session)
    : m_session(session)
{
}

void PendingAlertsRequest::GetAlertReq()
{
    // Without a user the flag is not set, so a call later in the same turn can still ask.
    if (!m_session.user || std::exchange(m_askedThisTurn, true))
        return;
    // The queued call runs once control is back in the event loop, and so ends the turn.
    QMetaObject::invokeMethod(
        this, [this] { m_askedThisTurn = false; }, Qt::QueuedConnection);
    const auto reply = m_latest.start({this, &PendingAlertsRequest::successGetAlertsCallback},
                                      {this, &PendingAlertsRequest::failGetAlertsCallback});
    ReportsBL::getAlertsPendingRequest(m_session, reply.onSuccess, reply.onFailure);
}

void PendingAlertsRequest::successGetAlertsCallback(const QString& reply)
{
    // A bare code clears the alerts, as a failed request does; a failure that reportFailure
    // recognises leaves the old ones in place.
    if (WebAnswer::isBareCode(reply))
        failGetAlertsCallback();
    else if (!WebAnswer::reportFailure(reply))
        m_session.setPendingAlerts(readPendingAlerts(reply));
}

void PendingAlertsRequest::failGetAlertsCallback()
{
    m_session.setPendingAlerts({});
}
