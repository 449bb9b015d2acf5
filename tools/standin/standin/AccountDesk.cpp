#include "standin/AccountDesk.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

QString secondFactorStatus(Account& account, const Request&)
{
    return QString::number(account.vendor) + u'|' + account.secondFactorStatus();
}

QString authenticate(Account& account, const Request& request)
{
    if (request.value(-107) == account.secondFactor)
        return u"0|Accepted.|"_s + request.value(4);
    return (account.vendor == Account::Cipher ? u"4|Incorrect 2FA Password.|"_s : u"1|Incorrect token.|"_s)
           + request.value(4);
}

QString synchronise(Account& account, const Request& request)
{
    const bool inStep = request.value(-107) == account.secondFactor && request.value(-108) == nextSecondFactor;
    return (inStep ? u"0|Synchronized.|"_s : u"1|The values are not consecutive.|"_s) + account.sessionToken;
}

/// There is no telephone to send a new value to, so it stays the same.
QString regenerate(Account& account, const Request&)
{
    return account.vendor == Account::Cipher ? u"0|2FA Password sent.|3"_s : u"1|No 2FA Password is set up."_s;
}

QString changePtn(Account& account, const Request& request)
{
    if (request.value(-110) != account.secondFactor)
        return u"1|Incorrect PTN."_s;
    account.secondFactor = request.value(-111);
    return u"0|PTN changed successfully."_s;
}

QString setBanWarning(Account& account, const Request& request)
{
    account.warnsOfBans = request.number(-127) == 1;
    return QString::number(int(account.warnsOfBans));
}

} // namespace

AccountDesk::AccountDesk(Server& server, Accounts& accounts)
{
    const auto serve = [&](int code, QString (*reply)(Account&, const Request&), const QString& toStranger) {
        server.serve(code, [&accounts, reply, toStranger](const Request& request) {
            Account* account = accounts.named(request);
            request.answer(account ? reply(*account, request) : toStranger);
        });
    };
    const QString unknown = u"1|Invalid User Id."_s;
    // A stranger needs no second factor; it is the login that refuses them.
    serve(-33, secondFactorStatus, u"0|0"_s);
    serve(-31, authenticate, unknown);
    serve(-32, synchronise, unknown);
    serve(-38, regenerate, unknown);
    serve(-35, changePtn, unknown);
    serve(-57, setBanWarning, u"-101"_s);
}

} // namespace standin
