#include "standin/LoginDesk.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

enum Status {
    LoggedIn = 10000,
    Refused = 10005,
    PasswordChanged = 10006,
    PasswordExpired = 10007,
    AlreadyLoggedIn = 10008,
    PasswordRepeated = 10013,
};

constexpr QLatin1StringView repeatedText{"New Password cannot be one of your earlier passwords."};

/// A bar and an equals sign travel as the characters 17 and 18.
QString password(const Request& request, int tag)
{
    return request.value(tag).replace(QChar(17), u'|').replace(QChar(18), u'=');
}

QString refusal(const Server& server, Status status, const Word& text)
{
    return message(102, {{70, int(status)}, {19, text}}, server.now().time());
}

} // namespace

LoginDesk::LoginDesk(Server& server, Accounts& accounts, const LoginAnswer& answer)
    : m_server(server)
    , m_accounts(accounts)
    , m_answer(answer)
{
    server.serve(101, [this](const Request& request) {
        if (request.channel == Channel::Web)
            request.answer(logIn(request, false));
        else
            logInSocket(request);
    });
    server.serve(257, [this](const Request& request) { request.answer(logIn(request, true)); });
    server.serve(255, [this](const Request& request) { logInSocket(request); });
    server.serve(108, [&accounts](const Request& request) {
        if (const Account* account = accounts.named(request); account && account->sessionToken == request.value(4))
            accounts.expire(account->userId);
        request.answer(u"0"_s);
    });
    server.serve(271, [this](const Request& request) { request.answer(changePassword(request)); });
}

QString LoginDesk::logIn(const Request& request, bool byForce)
{
    Account* account = m_accounts.named(request);
    if (!account || account->password != password(request, 68))
        return refusal(m_server, Refused, "Invalid User Id or Password.");
    if (account->passwordExpired && !request.has(69))
        return refusal(m_server, PasswordExpired, "Your password has expired. Please change it.");
    if (!account->sessionToken.isEmpty() && !byForce)
        return refusal(m_server, AlreadyLoggedIn, "User is already logged in.");
    if (request.has(69) && !account->changePassword(password(request, 69)))
        return refusal(m_server, PasswordRepeated, repeatedText);

    if (!account->sessionToken.isEmpty())
        m_accounts.logOff(account->userId, u"User logged in from another terminal."_s);
    m_accounts.beginSession(*account);
    return request.has(69) ? m_answer.text(*account, PasswordChanged, u"Password changed successfully."_s)
                           : m_answer.text(*account, LoggedIn, u"Logged in successfully."_s);
}

void LoginDesk::logInSocket(const Request& request)
{
    if (!request.socket)
        return;
    Account* account = m_accounts.named(request);
    const QString token = request.value(4);
    // A stand-in that was restarted has forgotten its sessions, and takes the terminal's word for this one.
    if (account && account->sessionToken.isEmpty() && !m_accounts.hasEnded(token))
        account->sessionToken = token;
    if (!account || token.isEmpty() || token != account->sessionToken) {
        request.answer(refusal(m_server, Refused, "Invalid session."));
        return;
    }
    const QString key = request.channel == Channel::Interactive ? u"1357924680135792"_s : u"8642097531864209"_s;
    const QDateTime now = m_server.now();
    request.answer(message(102, {{70, int(LoggedIn)}, {394, key}, {326, lastLogonTime(now.date())}}, now.time()));
    request.socket->logIn(account->userId, key);
}

QString LoginDesk::changePassword(const Request& request)
{
    Account* account = m_accounts.named(request);
    if (!account || account->password != password(request, 68))
        return u"1|Incorrect Password."_s;
    if (!request.has(69) || !account->changePassword(password(request, 69)))
        return u"1|"_s + repeatedText;
    return u"0|Password changed successfully."_s;
}

} // namespace standin
