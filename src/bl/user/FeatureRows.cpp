/*
 * Turns the numbered rows of a login answer into settings, some in the User and some in globals
 * that outlive it. Tables pair a row number with its target, and apply() walks them after
 * resetting what must not carry over from an earlier login. Rows 1 and 3 are read together and so
 * stand outside the tables. A row past the end of the answer is skipped.
 */
#include "bl/user/FeatureRows.h"

#include "bl/user/User.h"
#include "common/Clock.h"
#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/Texts.h"
#include "common/WireValues.h"

#include <array>

using namespace Constants;
using namespace Utilities;

namespace {

// Rows are numbered from 1. Nothing uses rows 7, 8, 23, 24 and 38.
constexpr int secondFactorRow = 1;
constexpr int vendorRow = 3;

// The target is a pointer to a global, a member of User or a function, and each table has one
// kind, so one reader serves the whole table.
template <typename Target>
struct Row {
    int number;
    Target target;
};

using SwitchRow = Row<bool*>;
constexpr std::array switchRows{
    SwitchRow{12, &STOPLOSS_ENHANCEMENT_ALLOWED}, SwitchRow{13, &NSECALLAUCTION2_ALLOWED},
    SwitchRow{16, &C_V_ALERTS_ALLOWED},           SwitchRow{20, &MCXSX_FUTINT_ACTIVE},
    SwitchRow{21, &MCXSX_OPTCUR_ACTIVE},          SwitchRow{22, &INTEGRATED_MANAGER_B2},
};

using NumberRow = Row<int*>;
constexpr std::array numberRows{
    NumberRow{4, &iAdminSquareOffAllowed}, NumberRow{14, &C_V_MCXSX_EQ_DQPERC}, NumberRow{15, &C_V_MCXSX_FAO_DQPERC},
    NumberRow{32, &C_V_ADXQTY_FORDQ},      NumberRow{33, &C_V_ADX_MAXDQ},       NumberRow{34, &C_V_ADX_MINDQ},
    NumberRow{37, &C_V_BSECDSDQ_ALLOWED},
};

using TextRow = Row<QString User::*>;
// Member pointers, because the User to fill is known only when apply() runs.
constexpr std::array textRows{
    TextRow{10, &User::sNSXDERVParticipantID},  TextRow{19, &User::sIISSessionId},
    TextRow{26, &User::sDGCXDERVParticipantID}, TextRow{35, &User::strCOLToolTipMessage},
    TextRow{36, &User::sBSECDXParticipantID},   TextRow{39, &User::strOrderDetailsMessage},
};

// Splitting an empty text would give a list with one empty entry, which is not the same as an
// empty list.
QStringList listOf(const QString& text, QLatin1StringView delimiter)
{
    return text.isEmpty() ? QStringList() : text.split(delimiter);
}

void readOrderRouting(User& /*user*/, const QString& row)
{
    // Only "N" turns this off; an empty row turns it on.
    bORDER_VIA_SOCKET_FOR_ZUNO = row.trimmed() != u"N";
}

void readLoginAllowed(User& user, const QString& row)
{
    // Without this, applying a second answer to the same user would add to the old ids.
    user.iLoginAllowed.clear();
    for (const QString& id : row.split(C_S_FIELD_DELIMITER))
        user.iLoginAllowed.append(toInt(id));
}

void readIndexMode(User& /*user*/, const QString& row)
{
    if (!row.isEmpty())
        C_V_INDEXSUBSCRIPTION_MODE = toInt(row);
}

/// The server's date and time of day, as it tells them; it does not say its zone.
std::optional<std::pair<QDate, QTime>> serverTime(const QString& row)
{
    const QStringList texts = row.split(u'@');
    std::array<int, 7> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        // Seven parts are needed, from year down to milliseconds: a text ending in "@9@15@30@250"
        // means 09:15:30.250. The limit of 9999 keeps the cast to int in range, and the validity
        // checks below refuse a month 13 or an hour 24. Parts after the seventh are ignored.
        const auto part = leadingInteger(texts.value(qsizetype(i)));
        if (!part || *part < 0 || *part > 9999)
            return std::nullopt;
        parts[i] = int(*part);
    }
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5], parts[6]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return std::pair(date, time);
}

void readServerTime(User& /*user*/, const QString& row)
{
    // The difference is device minus server: 10:00:00 there and 10:00:05 here give 5000. An
    // unreadable row clears both values instead of keeping old ones.
    const auto time = serverTime(row);
    // Read in the device's zone, so that the difference takes in the offset between the two.
    iServerTimeDifference =
        time ? std::optional(QDateTime(time->first, time->second).msecsTo(Clock::current().now())) : std::nullopt;
    // Tied to the steady clock, so that setting the device's clock later does not shift it.
    iServerTimeReading =
        time ? std::optional(ServerTimeReading::at(time->first, time->second, Clock::current().steady()))
             : std::nullopt;
}

void readBannedWarning(User& user, const QString& row)
{
    // The row's mere presence sets the first flag; its content decides the second, where anything
    // but C_S_ZERO, even an empty row, means true.
    user.bBannedScripSettings = true;
    user.bBannedScripUserStatus = row.trimmed() != C_S_ZERO;
}

void readIndexList(User& user, const QString& row)
{
    // A shorter row keeps the present list. The text is stored untrimmed.
    if (row.trimmed().size() > 5)
        user.bIndexListString = row;
}

void readIndexLimit(User& /*user*/, const QString& row)
{
    // Zero or a negative number leaves the present limit in force.
    if (const int limit = toInt(row); limit > 0)
        ZAVIZADOR_NOS_OF_INDEX_DISPLAY = limit;
}

using OtherRow = Row<void (*)(User&, const QString&)>;
// The lambdas capture nothing, so they convert to plain function pointers and fit the table beside
// the named readers.
constexpr std::array otherRows{
    OtherRow{2, readOrderRouting},
    OtherRow{5, readLoginAllowed},
    OtherRow{6, [](User& user, const QString& row) { user.saProductAllowedForUser = row.split(C_S_FIELD_DELIMITER); }},
    OtherRow{9, readIndexMode},
    OtherRow{11, [](User& user,
                    const QString& row) { user.saCRPProductTypeAllowedForUser = listOf(row, C_S_FIELD_DELIMITER); }},
    OtherRow{17,
             [](User& user, const QString& row) { user.sNewsVendorId = listOf(row.trimmed(), C_S_COMMA_DELIMITER); }},
    OtherRow{18,
             [](User& user, const QString& row) { user.sNewsCategories = listOf(row.trimmed(), C_S_COMMA_DELIMITER); }},
    OtherRow{25, readServerTime},
    OtherRow{27, [](User& user, const QString& row) { user.setBrokerageDetails(row.trimmed()); }},
    OtherRow{28, [](User& user, const QString& row) { user.setMarketProtection(row.trimmed()); }},
    OtherRow{29, readBannedWarning},
    OtherRow{30, readIndexList},
    OtherRow{31, readIndexLimit},
};

void readSecondFactor(User& user, const QString& status, const QString& vendor)
{
    // Positions within row 1, counted from 0, unlike the row numbers.
    enum Field { AtLogin = 0, ForOrders = 1, CipherLink = 7, CipherValidity = 8, CipherMessage = 9 };

    const QStringList fields = status.split(C_S_FIELD_DELIMITER);
    user.iVendorID = toInt(vendor);
    user.b2FALoginEnabled = toInt(fields.value(AtLogin)) == 1;
    user.b2FATransEnabled = toInt(fields.value(ForOrders)) == 1;
    if (user.iVendorID == C_V_VENDOR_PTN)
        bShowChangePTN = true;
    // For other vendors the three cipher fields keep their values.
    if (user.iVendorID == C_V_VENDOR_CIPHER) {
        user.bIsCipherLnkEnabled = toInt(fields.value(CipherLink)) == 1;
        user.iClipherValidity = toInt(fields.value(CipherValidity));
        // The status row is itself split at field delimiters, so the message inside it carries
        // record delimiters in their place. They are turned back here for whoever splits the
        // message later.
        user.strCipherLoginMessage = fields.value(CipherMessage).replace(C_S_RECORD_DELIMITER, C_S_FIELD_DELIMITER);
    }
}

} // namespace

void FeatureRows::apply(User& user, const QStringList& rows)
{
    const auto forPresent = [&rows](const auto& table, const auto& read) {
        for (const auto& row : table) {
            // Row 12 is read from rows[11] and needs at least 12 rows.
            if (row.number <= rows.size())
                read(row.target, rows[row.number - 1]);
        }
    };

    // These are off unless their rows come; every other setting keeps its value.
    STOPLOSS_ENHANCEMENT_ALLOWED = NSECALLAUCTION2_ALLOWED = user.bBannedScripSettings = false;
    // The broker's clock is only what this login read of it: an answer without it leaves the day to the device.
    iServerTimeReading.reset();

    // Both rows must be there: an answer of one or two rows leaves the second-factor settings
    // untouched, though row 2 is still read below.
    if (rows.size() >= vendorRow)
        readSecondFactor(user, rows[secondFactorRow - 1], rows[vendorRow - 1]);
    forPresent(switchRows, [](bool* setting, const QString& row) { *setting = row.trimmed() == C_S_ON; });
    forPresent(numberRows, [](int* setting, const QString& row) { *setting = toInt(row); });
    forPresent(textRows, [&user](QString User::*field, const QString& row) { user.*field = row.trimmed(); });
    forPresent(otherRows, [&user](auto read, const QString& row) { read(user, row); });
}
