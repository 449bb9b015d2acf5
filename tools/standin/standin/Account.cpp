#include "standin/Account.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

using Tokens = std::initializer_list<std::pair<Segment, int>>;

/// The first list of an account is its default.
void addList(Account& account, const Market& market, const char* name, Tokens tokens, bool isSystemDefined = false)
{
    WatchList list;
    list.id = int(account.watchLists.size()) + 1;
    list.name = QLatin1StringView(name);
    list.isDefault = list.id == 1;
    list.isSystemDefined = isSystemDefined;
    for (const auto& [segment, token] : tokens)
        list.instruments << market.find(segment, token);
    account.watchLists << list;
}

Account indianClient(const Market& market)
{
    Account account;
    account.segments = {NseCash, NseDerivatives, BseCash, BseDerivatives, Mcx, Ncdex, NseCurrency, NseOts};
    addList(account, market, "SHARES",
            {{NseCash, 1001},
             {NseCash, 1002},
             {NseCash, 1003},
             {NseCash, 1004},
             {NseCash, 1005},
             {NseCash, 1006},
             {NseCash, 1007},
             {NseCash, 1008},
             {NseCash, 1009},
             {BseCash, 500001},
             {BseCash, 500003},
             {NseOts, 9001}});
    addList(account, market, "CONTRACTS",
            {{NseDerivatives, 41000},
             {NseDerivatives, 43000},
             {NseDerivatives, 44006},
             {NseDerivatives, 45007},
             {NseCurrency, 2100},
             {NseCurrency, 2200},
             {Mcx, 210000},
             {Mcx, 211000},
             {Ncdex, 7100}});
    addList(account, market, "DEFAULT", {{NseCash, 1003}, {NseCash, 1007}, {NseCash, 1008}, {BseCash, 500002}}, true);
    return account;
}

Account gulfClient(const Market& market)
{
    Account account;
    account.segments = {Dfm, Adx};
    addList(account, market, "GULF", {{Dfm, 6001}, {Dfm, 6002}, {Dfm, 6003}, {Adx, 6501}, {Adx, 6502}, {Adx, 6503}});
    addList(account, market, "HOLDINGS", {{Adx, 6502}, {Dfm, 6001}});
    return account;
}

Account dgcxClient(const Market& market)
{
    Account account;
    account.segments = {Dgcx};
    addList(account, market, "METALS", {{Dgcx, 3100}, {Dgcx, 3101}, {Dgcx, 3200}, {Dgcx, 3201}});
    addList(account, market, "CURRENCIES", {{Dgcx, 3300}, {Dgcx, 3301}});
    return account;
}

} // namespace

QString WatchList::record() const
{
    const Fields head{
        {83, id}, {84, name}, {61, isDefault ? 2 : 1}, {-84, isSystemDefined ? 1 : 0}, {36, instruments.size()}};
    QStringList fields{head.joined()};
    for (const Instrument* instrument : instruments)
        fields << instrument->record().joined(u'$');
    return fields.join(u'|');
}

bool Account::changePassword(const QString& newPassword)
{
    if (newPassword == password || earlierPasswords.contains(newPassword))
        return false;
    earlierPasswords << std::exchange(password, newPassword);
    passwordExpired = false;
    return true;
}

QString Account::secondFactorStatus() const
{
    const QString status = u"%1|%2"_s.arg(int(vendor != NoSecondFactor)).arg(int(secondFactorForOrders));
    return vendor == Cipher ? status + u"|0|0|0|0|0|1|0|0$A 2FA Password has been sent to you.$0$0$0$3"_s : status;
}

std::vector<Account> sampleAccounts(const Market& market)
{
    std::vector<Account> accounts;
    const auto add = [&accounts](Account account, const char* userId, const char* name,
                                 const char* purpose) -> Account& {
        account.userId = QLatin1StringView(userId);
        account.userCode = u"UC%1"_s.arg(accounts.size() + 1);
        account.name = QLatin1StringView(name);
        account.purpose = QLatin1StringView(purpose);
        return accounts.emplace_back(std::move(account));
    };
    const Account indian = indianClient(market);
    add(indian, "TRADER", "Asha Trader", "a plain login");
    add(indian, "TOKEN", "Tarun Token", "asked for a token at login").vendor = Account::Token;
    Account& ptn = add(indian, "PTN", "Priya Number", "asked for a PTN at login and for each order");
    ptn.vendor = Account::Ptn;
    ptn.secondFactorForOrders = true;
    add(indian, "CIPHER", "Chetan Cipher", "asked for a 2FA password at login").vendor = Account::Cipher;
    add(indian, "EXPIRED", "Esha Late", "must choose a new password").passwordExpired = true;
    add(gulfClient(market), "GULF", "Ghada Gulf", "trades on ADX and DFM, with brokerage");
    add(dgcxClient(market), "DGCX", "Dawud Gold", "trades on DGCX");
    return accounts;
}

} // namespace standin
