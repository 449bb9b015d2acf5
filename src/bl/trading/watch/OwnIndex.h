#pragma once

#include <QObject>

class Session;

/// The one index that the market watch follows by itself: that of the user's first exchange.
class OwnIndex : public QObject {
    Q_OBJECT

public:
    /// Empty until a value has come.
    struct Line {
        QString name{};
        QString value{};
        QString change{};
        /// The last move: 1 up, -1 down, 0 none.
        int color = 0;
        /// The sign of the change against the close.
        int arrow = 0;

        bool operator==(const Line&) const = default;
    };

    explicit OwnIndex(Session& session);

    /// Goes out even when the exchange has no index. There is no stop: the stream ends with its socket.
    void sendIndexInfoStartRequest();
    void processIndexInfoResponse(const QString& message);
    /// Shows nothing until the next value.
    void clear();

    const Line& oIndexInfo() const { return m_line; }

signals:
    void changed();

private:
    void setExchIndexInfo(qint64 value, qint64 close);

    Session& m_session;
    /// The mapped id of the user's first exchange.
    int m_exchange;
    qint64 iIndexExchValue = 0;
    Line m_line;
};
