/*
 * Composes report requests and hands them to the session's communicator with the caller's two
 * callbacks. Requests that need no login are built and sent directly. The others go through a
 * builder that starts from a message code, takes login values by field name and other values by
 * key, and ends in a send. The order of the chained calls is the order of the fields on the wire,
 * so it must not be tidied up. A missing user passes silently through the chain and surfaces at
 * its end as a failure callback.
 */
#include "bl/trading/reports/ReportsBL.h"

#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

#include <algorithm>

using namespace Constants;

namespace ReportsBL {
namespace {

/// The fields whose values come from the login.
enum Field { UserId, GroupId, UserCode, GroupCode, Token, ProfileCon, ManagerCon, RiskQueue, FeedCon, Version };
using Fields = std::initializer_list<Field>;

// Pairs a login field with its wire key and its current value. Nine of the values come from the
// user; Version alone is read from a setting.
std::pair<Request::Key, QString> keyAndValue(Field field, const User& user)
{
    // There is no default, so a compiler can warn when a new enumerator lacks its case. Running
    // past the switch is undefined behaviour.
    switch (field) {
    case UserId:
        return {C_V_TAG_USERID, user.sUserId};
    case GroupId:
        return {C_V_TAG_GROUPID, user.sGroupId};
    case UserCode:
        return {C_V_TAG_USERCODE, user.sUserCode};
    case GroupCode:
        return {C_S_GROUP_CODE, user.sGroupCode};
    case Token:
        return {C_V_TAG_SESSIONID, user.sOCToken};
    case ProfileCon:
        return {C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString};
    case ManagerCon:
        return {C_V_TAG_VESK_MANAGER_CON, user.oUserInfo.sVMConString};
    case RiskQueue:
        return {C_V_TAG_RMSQ_PATH, user.oUserInfo.sRMSMsmqpath};
    case FeedCon:
        return {C_V_TAG_VESK_FEED_CON, user.oUserInfo.sVFConString};
    case Version:
        return {C_V_MSGCODES_MANAGER_VERSION, strManagerVersion.value()};
    }
    Q_UNREACHABLE();
}

/// A web request under construction that can draw on the login. Without a user it ends in the failure callback.
class Report {
public:
    Report(Session& session, Request start)
        : m_session(session)
        , m_request(std::move(start))
    {
    }

    Report(Session& session, int code)
        : Report(session, Request::web(code))
    {
    }

    /// Adds `fields`; those in `blank` go with an empty value.
    Report& with(Fields fields, Fields blank = {})
    {
        // Without a user there is nothing to read. The request stays incomplete, but `send` checks
        // the user again and does not let it out.
        if (!m_session.user)
            return *this;
        // The lists only refer to arrays that live until the end of the calling statement, so they
        // may be read here but not kept in a member.
        for (const Field field : fields) {
            const auto [key, value] = keyAndValue(field, *m_session.user);
            // A blank field still goes in with its key, so the request keeps its layout. A field
            // named in `blank` but not in `fields` has no effect: with({Token}, {FeedCon}) adds
            // the token alone.
            m_request.add(key, std::ranges::count(blank, field) > 0 ? QString() : value);
        }
        return *this;
    }

    /// The report header always has all its fields.
    Report& headerWithBlank(Fields blank)
    {
        return with({UserId, GroupId, UserCode, GroupCode, Token, ProfileCon, ManagerCon, RiskQueue, FeedCon, Version},
                    blank);
    }

    template <typename Value>
    Report& add(const Request::Key& key, const Value& value)
    {
        m_request.add(key, value);
        return *this;
    }

    Report& append(QAnyStringView text)
    {
        m_request.append(text);
        return *this;
    }

    // Belongs after the last field, since it works on the request as built so far. Some messages
    // are sent with this step and some without, so keep the choice made for each.
    Report& dropBar()
    {
        m_request.dropBar();
        return *this;
    }

    // Without a user the failure callback runs before `send` returns, so a caller must be ready
    // for it by then. Otherwise the communicator gets the finished text and both callbacks.
    void send(const SuccessCallback& onSuccess, const FailureCallback& onFailure) const
    {
        if (m_session.user)
            m_session.comm().sendHTTPRequest(m_request.text(), onSuccess, onFailure);
        else
            onFailure();
    }

private:
    Session& m_session;
    Request m_request;
};

// The web start for `code` with no fields behind it. It reads nothing from the session, which lets
// these requests go out before a login.
QString bareRequest(int code)
{
    return Request::web(code).dropBar().text();
}

// Joins the ids with the record delimiter: 1, 3 and 8 give "1$3$8". Without a user, or with no
// exchange allowed, the text is empty.
QString allowedExchanges(const Session& session)
{
    QStringList ids;
    for (const int id : session.user ? session.user->iExchangeAllowed : QList<int>())
        ids.append(QString::number(id));
    return ids.join(C_S_RECORD_DELIMITER);
}

} // namespace

void getMemberShipDetails(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    session.comm().sendHTTPRequest(bareRequest(C_V_MSGCODES_MEMBERSHIP_DETAILS), onSuccess, onFailure);
}

void getExchangeTimings(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    session.comm().sendHTTPRequest(bareRequest(C_V_MSGCODES_EXCHANGE_TIMINGS), onSuccess, onFailure);
}

void getLinksValues(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    session.comm().sendHTTPRequest(bareRequest(C_V_MSGCODES_LINKS), onSuccess, onFailure);
}

void getHelpFileURLT(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // Built here and not by bareRequest, as this request carries a field.
    const QString request = Request::web(C_V_MSGCODES_GET_HELP_FILE).field(u"ZUNOVEVAZU").text();
    session.comm().sendHTTPRequest(request, onSuccess, onFailure);
}

void getPeriodicites(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    Report(session, C_V_MSGCODES_PERIODICITY)
        .headerWithBlank({UserCode, GroupCode, RiskQueue, FeedCon})
        .send(onSuccess, onFailure);
}

void getFundsView(Session& session, double periodicity, const SuccessCallback& onSuccess,
                  const FailureCallback& onFailure)
{
    Report(session, C_V_MSGCODES_FUNDS)
        .headerWithBlank({FeedCon})
        .add("Periodicity", Utilities::shortestText(periodicity))
        .dropBar()
        .send(onSuccess, onFailure);
}

// The blank list holds only for the call it is given to, so the later `with` sends the real feed
// connection. `positionKind` goes out as given, without a range check.
void getNetPosition(Session& session, int positionKind, const QString& productType, const SuccessCallback& onSuccess,
                    const FailureCallback& onFailure)
{
    // The feed connection stands twice: empty in the header, filled at the end.
    Report(session, C_V_MSGCODES_NETPOSITION)
        .headerWithBlank({FeedCon})
        .add(C_V_TAG_PRODUCTTYPE, productType)
        .add("Position", positionKind)
        .with({FeedCon})
        .dropBar()
        .send(onSuccess, onFailure);
}

void getStockView(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // The arguments of the chain are evaluated even when there is no user, so allowedExchanges has
    // to cope with that case itself.
    Report(session, C_V_MSGCODES_STOCKVIEW)
        .headerWithBlank({})
        .add(C_V_TAG_EXCHG_ALLOWED, allowedExchanges(session))
        .dropBar()
        .send(onSuccess, onFailure);
}

void SendHoldingsRequest(Session& session, int segmentId, const SuccessCallback& onSuccess,
                         const FailureCallback& onFailure)
{
    // Starts from a header without a length, so it needs the constructor that takes a Request. The
    // login fields are named one by one, in an order that differs from the report header.
    Report(session, Request::headerWithoutLength(C_V_MSGCODES_HOLDINGS_REQUEST))
        .with({Token, ManagerCon, FeedCon, ProfileCon, UserId, GroupId})
        .add(C_V_TAG_MKTSEGID, segmentId)
        .send(onSuccess, onFailure);
}

void GetPurchasePowerForUser(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    Report(session, C_V_MSGCODES_GET_PURCHASE_POWER)
        .with({UserId, Token, ManagerCon, ProfileCon})
        .dropBar()
        .send(onSuccess, onFailure);
}

void SaveBannedScripUserConfig(Session& session, bool warn, const SuccessCallback& onSuccess,
                               const FailureCallback& onFailure)
{
    // The flag stands between two groups of login fields, so `with` is called twice; merging the
    // calls would move the flag.
    Report(session, C_V_MSGCODES_SAVE_BANNED_SCRIP_USERCONFIG_STATUS)
        .with({UserId, GroupId})
        .add(C_V_TAG_BOOL, warn ? 1 : 0)
        .with({Token, ProfileCon})
        .dropBar()
        .send(onSuccess, onFailure);
}

void getOrderMessage(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // Held in a variable because the flag is added only under a condition. The chained calls
    // return a reference to this same object, so they change it in place. Only the request with
    // the flag goes through dropBar.
    Report report(session, C_V_MSGCODES_ORDER_MSG);
    report.headerWithBlank({GroupId, GroupCode, RiskQueue, FeedCon});
    // The server expects an empty field before this flag.
    if (session.validateExchangeAllowed(C_V_MAPPED_ADX_CASH) || session.validateExchangeAllowed(C_V_MAPPED_DFM_CASH))
        report.append(C_S_FIELD_DELIMITER).add(C_V_TAG_BOOL, 1).dropBar();
    report.send(onSuccess, onFailure);
}

void getBrokerMessage(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    Report(session, C_V_MSGCODES_BROKER_MSG)
        .headerWithBlank({UserCode, GroupCode, RiskQueue, FeedCon})
        .send(onSuccess, onFailure);
}

void getExchangeMessage(Session& session, int mappedSegmentId, const QString& hours, const SuccessCallback& onSuccess,
                        const FailureCallback& onFailure)
{
    // The segment id has to be mapped by the caller, as nothing is converted here.
    Report(session, C_V_MSGCODES_EXCHANGE_MSG)
        .with({Token, ProfileCon})
        .add(C_V_TAG_MKTSEGID, mappedSegmentId)
        .add("Hours", hours)
        .dropBar()
        .send(onSuccess, onFailure);
}

void getAlertSignDetails(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    Report(session, C_V_MSGCODES_GET_ALERT_SIGN_REQUEST)
        .with({Token, ProfileCon, ManagerCon})
        .send(onSuccess, onFailure);
}

void sendSetAlertRequest(Session& session, const AlertRequest& alert, const SuccessCallback& onSuccess,
                         const FailureCallback& onFailure)
{
    // The alert's values go out as the caller wrote them, with login fields on both sides.
    Report(session, C_V_MSGCODES_SET_ALERTS_DATA_REQUEST)
        .with({Token, ProfileCon, ManagerCon})
        .add(C_V_TAG_MKTSEGID, alert.mappedSegmentId)
        .add(C_V_TAG_SCRIPTOKEN, alert.token)
        .add(C_V_TAG_PARAM1, alert.parameter1)
        .add(C_V_TAG_PARAM2, alert.parameter2)
        .add(C_V_TAG_OPERATOR, alert.comparison)
        .add(C_V_TAG_ALERT_VALUE, alert.value)
        .add(C_V_TAG_ALERT_MODE, alert.modes)
        .add(C_V_TAG_DECIMALLOCATOR, alert.decimalLocator)
        .add(C_V_TAG_VALIDITY, alert.validity)
        .add(C_V_TAG_ALERTREMARK, alert.remarks)
        .with({UserId, UserCode, Version})
        .send(onSuccess, onFailure);
}

void getAlertsPendingRequest(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    Report(session, C_V_MSGCODES_GET_ALERTS_DATA_REQUEST)
        .with({Token, ProfileCon, ManagerCon, UserCode})
        .send(onSuccess, onFailure);
}

void sendDeleteAlertRequest(Session& session, int mappedSegmentId, int token, const QString& alertNumber,
                            const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // Uses the same login fields as the request for the pending alerts, then names the alert by
    // segment, token and number.
    Report(session, C_V_MSGCODES_DELETE_ALERTS_DATA_REQUEST)
        .with({Token, ProfileCon, ManagerCon, UserCode})
        .add(C_V_TAG_MKTSEGID, mappedSegmentId)
        .add(C_V_TAG_SCRIPTOKEN, token)
        .add(C_V_TAG_ALERT_NUMBER, alertNumber)
        .send(onSuccess, onFailure);
}

void getEventScannerConditions(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // The requests to get, set and stop the conditions begin with the version, unlike the report
    // header, where it comes last.
    Report(session, C_V_MSGCODES_GET_EVENT_SCANNER_CONDITIONS)
        .with({Version, UserCode, UserId, Token, ProfileCon, ManagerCon})
        .dropBar()
        .send(onSuccess, onFailure);
}

void setEventScannerConditions(Session& session, const QString& conditions, const SuccessCallback& onSuccess,
                               const FailureCallback& onFailure)
{
    // The conditions go in without a key and end the request, so they must bring their own keys
    // and delimiters.
    Report(session, C_V_MSGCODES_SET_EVENT_SCANNER_CONDITIONS)
        .with({Version, UserCode, UserId, GroupId, Token, ProfileCon, ManagerCon})
        .append(conditions)
        .send(onSuccess, onFailure);
}

void stopEventScannerConditions(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // Same login fields as for setting the conditions, group id included, though reading them does
    // without it.
    Report(session, C_V_MSGCODES_STOP_EVENT_SCANNER_CONDITIONS)
        .with({Version, UserCode, UserId, GroupId, Token, ProfileCon, ManagerCon})
        .dropBar()
        .send(onSuccess, onFailure);
}

void getVarovoRezozLogs(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    // Of the four scanner requests this one alone leaves out the version.
    Report(session, C_V_MSGCODES_GET_EVENT_SCANNER_LOGS)
        .with({UserCode, UserId, Token, ProfileCon, ManagerCon})
        .dropBar()
        .send(onSuccess, onFailure);
}

} // namespace ReportsBL
