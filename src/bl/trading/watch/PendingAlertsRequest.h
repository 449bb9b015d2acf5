#pragma once

#include "common/bus/LatestRequest.h"

#include <QObject>

class Session;

/// Fetches the session's pending alerts for the marks of the watch list.
class PendingAlertsRequest : public QObject {
public:
    explicit PendingAlertsRequest(Session& session);

    /// Asks at most once in a turn of the event loop.
    void GetAlertReq();
    /// Ignores the reply that is still out.
    void cancel() { m_latest.cancel(); }

private:
    void successGetAlertsCallback(const QString& reply);
    void failGetAlertsCallback();

    Session& m_session;
    LatestRequest m_latest;
    bool m_askedThisTurn = false;
};
