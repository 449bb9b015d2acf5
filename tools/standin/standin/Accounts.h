#pragma once

#include "standin/Account.h"
#include "standin/Server.h"

#include <QSet>

namespace standin {

/// The broker's clients and their sessions. A web request that arrives with the token of a session that has ended is
/// answered "-100" before any desk sees it; one that arrived in its session is served for its sender also when its
/// session has ended since. A token that was never given out passes, so a test need not log in first.
class Accounts final {
public:
    Accounts(Server& server, const Market& market);
    Q_DISABLE_COPY_MOVE(Accounts)

    const std::vector<Account>& all() const { return m_accounts; }
    /// The account must exist.
    Account& operator[](const QString& userId);
    /// The account that a request names by user id, if its member id is right or empty; else null.
    Account* named(const Request& request);
    Account* withUserCode(const QString& userCode);
    /// The user id that a request's socket or token was logged in under when it arrived; `usualClient` when it was
    /// under none.
    QString sender(const Request& request) const;

    void beginSession(Account& account);
    /// Ends the session and tells nobody: the terminal learns of it from its next web request.
    void expire(const QString& userId = usualClient);
    /// Ends the session and sends the log-off notice on the user's interactive sockets.
    void logOff(const QString& userId, const QString& reason);
    bool hasEnded(const QString& token) const { return m_endedTokens.contains(token); }

private:
    /// As things stand now.
    QString senderNow(const Request& request) const;
    bool isStaleNow(const Request& request) const;

    Server& m_server;
    std::vector<Account> m_accounts;
    QSet<QString> m_endedTokens;
    int m_sessionCount = 0;
};

} // namespace standin
