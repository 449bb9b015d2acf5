#include "standin/Accounts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

Account* findBy(std::vector<Account>& accounts, QString Account::*field, const QString& value)
{
    for (Account& account : accounts) {
        if (account.*field == value)
            return &account;
    }
    return nullptr;
}

} // namespace

Accounts::Accounts(Server& server, const Market& market)
    : m_server(server)
    , m_accounts(sampleAccounts(market))
{
    server.note = [this](Request& request) {
        request.arrival = Request::Arrival{senderNow(request), isStaleNow(request)};
    };
    server.admit = [this](const Request& request) {
        const bool isStale = request.arrival ? request.arrival->isStale : isStaleNow(request);
        if (isStale)
            request.answer(u"-100"_s);
        return !isStale;
    };
}

Account& Accounts::operator[](const QString& userId)
{
    Account* account = findBy(m_accounts, &Account::userId, userId);
    if (!account)
        qFatal("The stand-in has no account %s.", qPrintable(userId));
    return *account;
}

Account* Accounts::named(const Request& request)
{
    const QString member = request.value(396);
    return member.isEmpty() || member == memberId ? findBy(m_accounts, &Account::userId, request.value(67)) : nullptr;
}

Account* Accounts::withUserCode(const QString& userCode)
{
    return findBy(m_accounts, &Account::userCode, userCode);
}

QString Accounts::sender(const Request& request) const
{
    return request.arrival ? request.arrival->sender : senderNow(request);
}

bool Accounts::isStaleNow(const Request& request) const
{
    return request.channel == Channel::Web && hasEnded(request.value(4));
}

QString Accounts::senderNow(const Request& request) const
{
    if (request.socket && request.socket->isLoggedIn())
        return request.socket->userId();
    const QString token = request.value(4);
    const auto holder = std::ranges::find(m_accounts, token, &Account::sessionToken);
    return token.isEmpty() || holder == m_accounts.end() ? usualClient : holder->userId;
}

void Accounts::beginSession(Account& account)
{
    // After a restart the count may come to a token that was taken over from a terminal, and has ended since.
    do
        account.sessionToken = u"SESSION%1"_s.arg(++m_sessionCount);
    while (hasEnded(account.sessionToken));
}

void Accounts::expire(const QString& userId)
{
    if (const QString token = std::exchange((*this)[userId].sessionToken, {}); !token.isEmpty())
        m_endedTokens << token;
}

void Accounts::logOff(const QString& userId, const QString& reason)
{
    expire(userId);
    for (SocketLink* socket : m_server.sockets(Channel::Interactive)) {
        if (socket->userId() == userId)
            socket->send(message(109, {{19, reason}}, m_server.now().time()));
    }
}

} // namespace standin
