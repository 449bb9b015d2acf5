#pragma once

#include "standin/AlertDesk.h"

namespace standin {

/// The event scanner (-59 to -61). While it runs, it tells of each chosen condition once per instrument of the watch
/// list.
class ScannerDesk final : public QObject {
public:
    ScannerDesk(Server& server, const Market& market, Accounts& accounts, AlertDesk& alerts);

private:
    struct Scan {
        bool running = false;
        int watchListId = 0;
        int modes = 0;
        QString startTime;
        /// The percentage of each chosen condition, by its id.
        QHash<int, double> chosen;
        QSet<std::pair<int, const Instrument*>> told;
    };

    static QString catalogue(const Scan& scan);
    void start(const Request& request);
    bool watches(const QString& userCode, const Scan& scan, const Instrument& instrument) const;
    void look(const Instrument& traded);

    Accounts& m_accounts;
    AlertDesk& m_alerts;
    /// By user code.
    QHash<QString, Scan> m_scans;
};

} // namespace standin
