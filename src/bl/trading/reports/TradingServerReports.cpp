/*
 * Sends market statistics requests and position conversions to the trading server. A statistics
 * request goes out without a callback. A conversion is first entered in the session's request
 * store, which returns a serial, and only then sent: over the interactive channel for a streaming
 * user, else as a web post. The serial ties the later answer, or a withdrawal, to that entry. The
 * callback hears the outcome, while the return value tells only whether a channel took the
 * request.
 */
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/ReportsBL.h"
#include "bl/trading/requests/PostVerdict.h"
#include "bl/trading/requests/RequestRecord.h"
#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/DataManager.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace ReportsBL {
namespace {

constexpr int lowestValue = 0;
constexpr int highestValue = 9999999;
constexpr int statisticsRows = 10;

/// The series is typed by the user. "^^" goes last, as dropping the others may form one.
QString withoutDelimiters(QString text)
{
    // "A^|^B" becomes "A^^B" when the bar goes, and "AB" after the last step.
    return text.remove(C_S_FIELD_DELIMITER).remove(C_S_NAMEVALUE_DELIMITER).remove(C_S_ROW_DELIMITER);
}

void sendStatisticsRequest(Session& session, int code, int kind, int segmentId, int marketType, const QString& series)
{
    // Without a user nothing is sent, and the caller is not told, as there is no callback to tell
    // it.
    if (!session.user)
        return;
    session.comm().sendBroadcastRequest(Request::trading(code)
                                            .add(C_V_TAG_SESSIONID, session.user->sOCToken)
                                            .add(C_V_TAG_BCASTREQTYPE, kind)
                                            .add(C_V_TAG_MKTSEGID, segmentId)
                                            .add(C_V_TAG_MARKETTYPE, marketType)
                                            .add(C_V_TAG_SERIES, withoutDelimiters(series))
                                            .add(C_V_TAG_MINVALUE, lowestValue)
                                            .add(C_V_TAG_MAXVALUE, highestValue)
                                            .add(C_V_TAG_NOOFRECORDS, statisticsRows)
                                            .dropBar()
                                            .text());
}

/// The server reads this very layout, with its repeated values and its empty second series.
QString generatePositionConversionRequest(const User& user, const PositionConversion& conversion)
{
    // The pointer must not be null; sendConversion checks it before it comes here.
    const Scrip& scrip = *conversion.scrip;
    // The client order number also fills the gateway's field, and the token doubles as the
    // remarks. The queue path is added only for a user who is not streaming.
    return Request::trading(C_V_MSGCODES_POSITION_CONVERSION_REQUEST)
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_MKTSEGID, scrip.getMarketSegmentId())
        .add(C_V_TAG_SCRIPTOKEN, scrip.getTokenNo())
        .add(C_V_TAG_SYMBOL, scrip.getSymbol())
        .add(C_V_TAG_SERIES, scrip.getSeries())
        .add(C_V_TAG_CLIENTORDERNO, conversion.clientOrderNo)
        .add(C_V_TAG_GATEWAYORDERNO, conversion.clientOrderNo)
        .add(C_V_TAG_BUYORSELL, conversion.side)
        .add(C_V_TAG_ORIGQTY, conversion.quantity)
        .add(C_V_TAG_CLIENTID, user.sUserId)
        .add(C_V_TAG_USER_REMARKS, scrip.getTokenNo())
        .add(C_V_TAG_ORDREQUEST_TYPE, conversion.requestType)
        .add(C_V_TAG_PRODUCTTYPE, conversion.productType)
        .add(C_V_TAG_SERIES, u"")
        .add(C_V_TAG_EXPIRYDATE, scrip.getExpiryDate())
        .add(C_V_TAG_STRIKEPRICE, scrip.getStrikePrice())
        .add(C_V_TAG_OPTIONTYPE, scrip.getOptionType())
        .add(C_V_TAG_INSTRUMENT_NAME, u"")
        .addIf(!user.isStreaming(), C_V_TAG_OC_MSMQ_PATH, user.oUserInfo.sOCMsmqpath)
        .text();
}

void reportNotSent(AppHost& host, const Callback<bool>& onOutcome)
{
    onOutcome(false);
    host.displayPopup(u"Failed to send request."_s, ALERTYPE_INFO);
}

/// What the web server's answer says of a conversion. The web server only acknowledges, so its consent is passed on
/// as the trading server's response would be; an answer that says nothing leaves the outcome to the positions.
void onConversionAnswer(Session& session, int serial, const PostOutcome& outcome, const Callback<bool>& onOutcome)
{
    const PostVerdict verdict = verdictOf(outcome, false);
    // The store hears of every verdict before the callback runs. The result decides only on the
    // popup: a refusal that does not count still gives the caller false.
    const bool counts = session.requests.hearPost(serial, verdict);
    switch (verdict) {
    case PostVerdict::Accepted:
        onOutcome(true);
        // Added first and then handled, so that the handler finds this response waiting.
        DataManager::addResponse(Request::web(C_V_MSGCODES_POSITION_CONVERSION_RESPONSE).dropBar().text());
        DataManager::handleResponse();
        break;
    case PostVerdict::Refused:
    case PostVerdict::NotSent:
        if (counts)
            reportNotSent(session.host, onOutcome);
        else
            onOutcome(false);
        break;
    case PostVerdict::Expired:
        onOutcome(false);
        session.host.sessionExpired();
        break;
    // False means here that the sending is not confirmed, not that it failed, so no popup reports
    // a failure.
    case PostVerdict::Unknown:
    case PostVerdict::Message:
        onOutcome(false);
        break;
    }
}

/// Whether it went to a channel; when it did not, the user is told why.
bool sendConversion(Session& session, const PositionConversion& conversion, const Callback<bool>& onOutcome)
{
    // This has to come before the user is dereferenced below, which relies on a usable channel
    // implying a user.
    if (!conversion.scrip || !session.isOrderChannelUsable(true)) {
        reportNotSent(session.host, onOutcome);
        return false;
    }

    const User& user = *session.user;
    const QString request = generatePositionConversionRequest(user, conversion);
    // The store keeps the order number as an int while the request carries 64 bits, so the number
    // must fit an int for the two to agree.
    const RequestLife::ConversionSent sent{
        .clientOrderId = static_cast<int>(conversion.clientOrderNo),
        .position = {conversion.scrip->getMarketSegmentId(), conversion.scrip->getTokenNo(), conversion.fromProduct},
        .side = conversion.side,
        .quantity = conversion.quantity,
    };
    // Entered before the sending, so that an answer finds its entry. Without a serial nothing is
    // sent.
    const std::optional<int> serial = session.requests.sendConversion(sent);
    if (!serial) {
        onOutcome(false);
        session.host.displayPopup(RequestRecord::notKept, ALERTYPE_INFO);
        return false;
    }
    if (user.isStreaming()) {
        const bool sent = session.Comm->sendInteractiveRequest(request);
        if (sent) {
            onOutcome(true);
        } else {
            // The request never left, so its entry is taken back, or the store would go on holding
            // it as sent.
            session.requests.withdraw(*serial);
            reportNotSent(session.host, onOutcome);
        }
        return sent;
    }

    // This runs after the function has returned, so the serial and the callback are copied. The
    // session is held by reference and must still exist then.
    const auto onAnswer = [&session, serial = *serial, onOutcome](const PostOutcome& outcome) {
        onConversionAnswer(session, serial, outcome, onOutcome);
    };
    session.Comm->postRequest(request, {&user, onAnswer}, RequestLife::postTimeLimit);
    // True says only that the request was handed over for posting; `onOutcome` may still hear
    // false later.
    return true;
}

} // namespace

void SendTopGainerRequest(Session& session, int kind, int segmentId, int marketType, const QString& series)
{
    // A kind other than C_V_GAINERS goes out as C_V_LOSERS, so an unexpected number does not reach
    // the server.
    sendStatisticsRequest(session, C_V_MSGCODES_TOPGAINERSLOSERSREQUEST, kind == C_V_GAINERS ? kind : C_V_LOSERS,
                          segmentId, marketType, series);
}

void SendMostActiveSecurities(Session& session, int kind, int segmentId, int marketType, const QString& series)
{
    // Falls back in the same way, here to C_V_BYVALUE.
    sendStatisticsRequest(session, C_V_MSGCODES_MOSTACTIVESECURITIESREQUEST, kind == C_V_BYVOLUME ? kind : C_V_BYVALUE,
                          segmentId, marketType, series);
}

bool sentPositionConversionRequest(Session& session, const PositionConversion& conversion,
                                   const Callback<bool>& onOutcome)
{
    // The callback may run before this returns, as it does for a streaming user or a failed check.
    return sendConversion(session, conversion, onOutcome);
}

} // namespace ReportsBL
