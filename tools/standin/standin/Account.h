#pragma once

#include "standin/Market.h"

namespace standin {

/// The client meant wherever none is named.
inline constexpr QLatin1StringView usualClient{"TRADER"};

// Every account starts with these.
inline constexpr QLatin1StringView memberId{"HO"};
inline constexpr QLatin1StringView firstPassword{"demo1234"};
inline constexpr QLatin1StringView firstSecondFactor{"123456"};
/// The value after `firstSecondFactor`, which synchronising a token asks for.
inline constexpr QLatin1StringView nextSecondFactor{"654321"};

struct WatchList {
    int id = 0;
    QString name;
    QList<const Instrument*> instruments;
    bool isDefault = false;
    bool isSystemDefined = false;

    /// The list as the login answer and the answer to a save carry it.
    QString record() const;
};

/// One of the broker's clients.
struct Account {
    enum Vendor { NoSecondFactor = 0, Token = 1, Ptn = 3, Cipher = 4 };

    QString userId;
    QString userCode;
    QString name;
    /// What the account is good for trying.
    QString purpose;
    QList<int> segments;
    QList<WatchList> watchLists;

    QString password = firstPassword;
    /// A new password may be none of these.
    QStringList earlierPasswords{QStringLiteral("older123")};
    bool passwordExpired = false;

    Vendor vendor = NoSecondFactor;
    QString secondFactor = firstSecondFactor;
    bool secondFactorForOrders = false;
    bool warnsOfBans = true;

    /// Empty while the client is not logged in.
    QString sessionToken;

    /// False, and no change, for a password that the account has had.
    bool changePassword(const QString& newPassword);
    /// The second factor's terms: for logins, for orders, five unused fields, and a cipher's link, validity and
    /// message.
    QString secondFactorStatus() const;
};

/// TRADER, TOKEN, PTN, CIPHER, EXPIRED, GULF and DGCX.
std::vector<Account> sampleAccounts(const Market& market);

} // namespace standin
