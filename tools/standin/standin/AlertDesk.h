#pragma once

#include "standin/Accounts.h"

namespace standin {

/// Keeps the clients' price alerts (-42 to -45), triggers each at the first trade that meets it, and keeps the log
/// (-62).
class AlertDesk final : public QObject {
public:
    /// What the log tells of a notice.
    struct Watch {
        QString userCode;
        const Instrument* instrument = nullptr;
        QString remarks;
        QString setTime;
        bool goodTillCancelled = false;
    };

    AlertDesk(Server& server, const Market& market, Accounts& accounts);

    /// The broker's time as the lists show it.
    QString now() const;
    /// Logs that `condition` was met, and sends the client a 907 with these fields.
    void announce(const Watch& watch, const QString& condition, const Fields& notice);

private:
    struct Alert : Watch {
        int number = 0;
        int parameter1 = 0;
        int comparison = 0;
        int parameter2 = 0;
        QString value;
        int modes = 0;

        bool isMet() const;
        QString record() const;
    };

    void set(const Request& request);
    void remove(const Request& request);
    QString pending(const QString& userCode) const;
    void trigger(const Instrument& traded);

    Server& m_server;
    const Market& m_market;
    Accounts& m_accounts;
    QList<Alert> m_alerts;
    /// Each user code's log answer.
    QHash<QString, QString> m_logs;
    int m_lastNumber = 0;
};

} // namespace standin
