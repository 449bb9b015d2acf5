/*
 * Unpacks the answer to a login into the user, the session and a number of global settings. The
 * first row decides between success and refusal, and the other fixed rows give identity, server
 * settings and rights. After that the list is consumed from the front: watch lists, orders,
 * trades, market status, and whatever is left goes to the feature rows. Data is applied as it is
 * read, so an Unreadable outcome can leave the user and session partly filled, and the caller has
 * to clear them.
 */
#include "bl/user/LoginAnswer.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/user/FeatureRows.h"
#include "bl/user/MessageManager.h"
#include "bl/user/Session.h"
#include "bl/user/SessionIndices.h"
#include "bl/user/ToolSettings.h"
#include "common/AllowedLists.h"
#include "common/Delimiters.h"
#include "common/Instruments.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/WireValues.h"
#include "common/bus/Parser.h"

#include <array>

using namespace Constants;
using namespace Utilities;
using LoginAnswer::Outcome;

namespace {

/// The rows whose place is fixed. Counted records follow, then the market status and the feature rows.
enum Row {
    Result,
    ServerSettings,
    UserName,
    GroupCode,
    NseEquityParticipant,
    NseDerivativesParticipant,
    BseParticipantType,
    StreamingAllowed,
    ExchangesAllowed,
    InstrumentsAllowed,
    NseOrdersAllowed,
    ManagerVersion,
    DefaultProductType,
    // Being the last fixed row, at index 13, it also gives the number of rows to drop before the
    // counted records begin.
    WatchListCount,
};

/// The server settings that are not plain texts, and the number that must be there.
enum ServerField { MultiOC = 0, InteractivePort = 10, BroadcastPort = 11, RequiredFields = 21, Sbs = 21 };

struct ServerText {
    int position;
    QString UserInfo::*member;
};

// Each position is an index into the split settings row, so an entry may be moved within the table
// but its number may not change.
constexpr std::array serverTexts{
    ServerText{1, &UserInfo::sOCProfileDBConString},
    ServerText{2, &UserInfo::sOCTransactionDBConString},
    ServerText{3, &UserInfo::sVMConString},
    ServerText{4, &UserInfo::sVFConString},
    ServerText{5, &UserInfo::sVeskConfigConString},
    ServerText{6, &UserInfo::sVMIP},
    ServerText{7, &UserInfo::sPGVMIP},
    ServerText{8, &UserInfo::sOCInteractiveIPAddress},
    ServerText{9, &UserInfo::sOCBroadcastIPAddress},
    ServerText{12, &UserInfo::sOCMsmqpath},
    ServerText{13, &UserInfo::sGraphMsmqpath},
    ServerText{14, &UserInfo::sRMSMsmqpath},
    ServerText{15, &UserInfo::sPGMsmqpath},
    ServerText{16, &UserInfo::sVeskMsmqpath},
    ServerText{17, &UserInfo::sOCIntAddrFormat},
    ServerText{18, &UserInfo::sOCBcastAddrFormat},
    ServerText{19, &UserInfo::sOCPolicyIPAddress},
    ServerText{20, &UserInfo::sOCPolicyPort},
    ServerText{22, &UserInfo::sSBS_MISPassword},
};

// Warnings about a coming expiry and the news of a changed password still mean that the user is
// logged in.
bool isSuccess(int code)
{
    return code == C_V_LOGIN_SUCCESS || code == C_V_LOGIN_PWD_EXP_IN_DAYS || code == C_V_LOGIN_NEWPWD_CHANGED_SUCCESS
           || code == C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS || code == C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS;
}

bool setUserInfoSetting(UserInfo& info, const QString& row)
{
    const QStringList fields = row.split(C_S_FIELD_DELIMITER);
    // Even from a row that is too short: the logoff that follows echoes two of them.
    for (const ServerText& text : serverTexts)
        info.*text.member = fields.value(text.position);
    info.bMultiOC = fields.value(MultiOC) == u"1";
    info.iOCInteractivePort = toInt(fields.value(InteractivePort));
    info.iOCBroadcastPort = toInt(fields.value(BroadcastPort));
    info.bSBS = fields.value(Sbs) == u"1";
    // 21 fields, at positions 0 to 20, make a complete row. Position 21 and the text at 22 are
    // optional and read as off and empty when absent.
    return fields.size() >= RequiredFields;
}

// Runs before the number of rows has been tested, hence value(), which gives an empty string for a
// row that is not there.
void readIdentity(User& user, const QStringList& rows)
{
    const QString& result = rows[Result];
    user.sOCToken = FindValueInString(result, C_V_TAG_SESSIONID);
    user.sGroupId = FindValueInString(result, C_V_TAG_GROUPIDRESP);
    user.sUserCode = FindValueInString(result, C_V_TAG_USERCODE);
    user.sLastLoginDateTime = FindValueInString(result, C_V_TAG_LAST_LOGON_TIME);
    user.sDaysToExpire = FindValueInString(result, C_V_TAG_DAYSTOEXPIRE);
    user.sUserName = rows.value(UserName);
    user.sGroupCode = rows.value(GroupCode);
    user.sNSEEQParticipantID = rows.value(NseEquityParticipant);
    user.sNSEDERVParticipantID = rows.value(NseDerivativesParticipant);
    user.sBSEPartType = rows.value(BseParticipantType);
}

// For a login that the server granted but the user's rights rule out. It overwrites the server's
// code and text, so the caller handles both kinds of refusal alike.
Outcome refuse(User& user, int code, const QString& text)
{
    user.bLogonSuccess = false;
    user.iAuthCode = code;
    user.sAuthMsg = text;
    return Outcome::Refused;
}

void readInstrumentsAllowed(const QString& row)
{
    if (row.isEmpty())
        bOPTCURAllowed = false;
    for (const AllowedExchange& entry : readAllowedExchInst(row)) {
        if (entry.exchange.trimmed() != C_S_MSX_EXCHANGE_TEXT)
            continue;
        // The flags gather over all instruments and entries of this one exchange; with |= a later
        // instrument that does not match cannot clear an earlier match.
        for (const QString& instrument : entry.instruments) {
            bOPTCURAllowed |= instrument.trimmed() == C_S_INSTRUMENT_OPTCUR_TEXT;
            bFUTINTAllowed |= instrument.trimmed() == C_S_INSTRUMENT_FUTINT_TEXT;
        }
    }
}

// There are three cases: the first two versions change no flag, the PLUSPLUS one turns on the two
// auctions, and any other version also turns on C_S_NSX_CDS.
void readManagerVersion(const QString& version)
{
    strManagerVersion = version;
    if (version == C_S_MANAGER_VER_9105 || version == C_S_MANAGER_VER_9105_PLUS)
        return;
    C_S_NSEL_AUCTION = C_S_MCX_AUCTION = C_S_ON;
    if (version != C_S_MANAGER_VER_9105_PLUSPLUS)
        C_S_NSX_CDS = C_S_ON;
}

// Indexes the rows directly, so the caller must first have made sure that all the fixed rows are
// there.
void readRights(User& user, const QStringList& rows)
{
    // The ids below are appended, so without this a list from before would stay in front of them.
    user.iExchangeAllowed.clear();
    for (const QStringView id : Parser::pieces(rows[ExchangesAllowed], C_S_FIELD_DELIMITER))
        user.iExchangeAllowed.append(toInt(id));
    SessionIndices::raisePresenceFlags(user.iExchangeAllowed);
    readInstrumentsAllowed(rows[InstrumentsAllowed]);
    bNSE_OrderAllowed = rows[NseOrdersAllowed].trimmed() == C_S_ON;
    readManagerVersion(rows[ManagerVersion].trimmed());
    user.sDefaultProductType = rows[DefaultProductType];
}

/// Takes a count and its records off the front. No count at all is a count of 0.
std::optional<QStringList> takeRecords(QStringList& rows)
{
    // The rows "2", "A", "B", "7" give the records A and B and leave "7" at the front for the next
    // reader. A count greater than the rows left means that the answer broke off.
    const qint64 count = rows.isEmpty() ? 0 : toInt64(rows.takeFirst());
    if (count < 0 || count > rows.size())
        return std::nullopt;
    QStringList records = rows.first(count);
    rows.remove(0, count);
    return records;
}

bool readWatchLists(User& user, QStringList& rows)
{
    const auto records = takeRecords(rows);
    if (!records)
        return false;
    // Collected aside and loaded only when every record could be read, so one bad record leaves
    // the user's present list as it was.
    QList<Profile> profiles;
    for (const QString& record : *records) {
        auto profile = Profile::createProfile(record);
        if (!profile)
            return false;
        profiles.append(*std::move(profile));
    }
    user.alProfileList.load(std::move(profiles));
    return true;
}

bool readBooks(Session& session, QStringList& rows)
{
    // Both blocks are taken before either is processed, so a bad trade count is noticed before any
    // order has been applied. Orders must come first, as each call removes its rows from the
    // front.
    const auto orders = takeRecords(rows);
    const auto trades = takeRecords(rows);
    if (!orders || !trades)
        return false;
    session.oOrderList = makeOwnedListener<OrderListManager>(session);
    for (const QString& order : *orders)
        session.oOrderList->processOrderDownloadResponse(order);
    isIntialOrdDN = false;
    for (const QString& trade : *trades)
        session.oOrderList->processTradeDownloadResponse(trade);
    return true;
}

} // namespace

Outcome LoginAnswer::processLoginResponse(Session& session, const QString& answer)
{
    User& user = *session.user;
    QStringList rows = answer.split(C_S_ROW_DELIMITER);
    // Splitting gives at least one row even for an empty answer, so the first row can be indexed
    // without a test.
    user.iAuthCode = toInt(FindValueInString(rows[Result], C_V_TAG_LOGONSTATUS));
    user.sAuthMsg = FindValueInString(rows[Result], C_V_TAG_ERRSTRING);
    user.bLogonSuccess = isSuccess(user.iAuthCode);
    if (!user.bLogonSuccess)
        return Outcome::Refused;

    // Comes before the tests for completeness, so that the user already has its token and ids if
    // the caller must log off after an Unreadable outcome.
    readIdentity(user, rows);
    if (!setUserInfoSetting(user.oUserInfo, rows.value(ServerSettings)) || rows.size() <= StreamingAllowed)
        return Outcome::Unreadable;
    ToolSettings::setToolsSettings();

    user.bStreamingAllow = rows[StreamingAllowed] == u"1";
    if (user.isStreaming() && !user.bStreamingAllow)
        return refuse(user, C_V_LOGIN_STREAMING_NOT_ALLOW, C_S_LOGIN_STREAMING_NOT_ALLOW);
    // Only rows 0 to 7 are certain to exist here. If this one is missing, value() gives an empty
    // string and the next test reports the answer as unreadable.
    if (rows.value(ExchangesAllowed) == C_S_ZERO)
        return refuse(user, C_V_LOGIN_EXCHANGES_NOT_ALLOW, C_S_LOGIN_EXCHANGES_NOT_ALLOW);
    if (rows.size() <= WatchListCount)
        return Outcome::Unreadable;
    readRights(user, rows);

    // Leaves the watch list count at the front, where takeRecords expects it.
    rows.remove(0, WatchListCount);
    if (!readWatchLists(user, rows) || !readBooks(session, rows))
        return Outcome::Unreadable;
    // The answer may end after the trades; the market status is then left alone and the feature
    // rows are an empty list.
    if (!rows.isEmpty())
        Market::setMarketStatusData(session, rows.takeFirst());
    FeatureRows::apply(user, rows);
    // The requests are of the broker's trading day, which its clock in the rows after the books tells.
    session.requests.takeOver(user.sUserId, *session.oOrderList);
    SessionIndices::getIndexListDetails(user);
    session.MessageMgr = makeOwnedListener<MessageManager>(session);
    return Outcome::Accepted;
}
