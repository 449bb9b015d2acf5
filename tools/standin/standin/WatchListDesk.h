#pragma once

#include "standin/Accounts.h"

namespace standin {

/// Saves and deletes the accounts' watch lists.
class WatchListDesk final {
public:
    WatchListDesk(Server& server, const Market& market, Accounts& accounts);
    Q_DISABLE_COPY_MOVE(WatchListDesk)

private:
    QString save(const Request& request);
    QString remove(const Request& request);

    const Market& m_market;
    Accounts& m_accounts;
    int m_lastId = 100;
};

} // namespace standin
