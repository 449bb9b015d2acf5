#pragma once

#include "bl/trading/marketdata/IndexInfoObject.h"

#include <QObject>

class Session;

/// The one index that the market watch follows by itself: that of the user's first exchange.
class OwnIndex : public QObject {
    Q_OBJECT

public:
    explicit OwnIndex(Session& session);

    /// Goes out even when the exchange has no index. There is no stop: the stream ends with its socket.
    void sendIndexInfoStartRequest();
    void processIndexInfoResponse(const QString& message);
    /// Shows nothing until the next value.
    void clear();

    const IndexInfoObject& oIndexInfo() const { return m_info; }

signals:
    void changed();

private:
    void setExchIndexInfo(qint64 value, qint64 close);

    Session& m_session;
    /// The mapped id of the user's first exchange.
    int m_exchange;
    IndexInfoObject m_info;
};
