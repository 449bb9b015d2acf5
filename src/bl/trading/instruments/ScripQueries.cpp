/*
 * Builds the requests about instruments, sends them over the session's HTTP channel and reads the
 * reply to a lookup. The small builders in the unnamed namespace put the fields together, and
 * send() finishes the text and hands it over. The public functions test for a user before they
 * build anything from one. Lookup, security and contract queries report a missing user by
 * returning false, whereas the three ticket queries call the failure callback. Answers reach the
 * callbacks as raw text, and a lookup answer is meant for processLookUpResponse().
 */
#include "bl/trading/instruments/ScripQueries.h"

#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "common/bus/Request.h"
#include "common/bus/WebAnswer.h"
#include "communication/Communicator.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;

namespace {

// Covers each text criterion that lookupRequest() writes into the message; the numeric ones cannot
// hold a delimiter. A text criterion added there has to be added here as well, or a delimiter in
// it could split the field.
bool areSafe(const Scrip& criteria)
{
    const QStringList texts{criteria.getSymbol(),         criteria.getSeries(),      criteria.getSecurityDesc(),
                            criteria.getExpiryDate(),     criteria.getStrikePrice(), criteria.getOptionType(),
                            criteria.getInstrumentName(), criteria.getExchangeName()};
    return std::ranges::all_of(texts, isSafeTypedText);
}

// Segment, instrument id, session, page, instrument name and exchange name are sent every time,
// while the other criteria are left out when they are not set. A token of -1 means that none was
// given.
Request lookupRequest(const User& user, const Scrip& criteria, int page)
{
    // Only the exact text "0.00" counts as no strike, besides an empty one; "0" would be sent as a
    // criterion.
    const QString strike = criteria.getStrikePrice();
    return Request::trading(C_V_MSGCODES_LOOKUP_REQUEST)
        .add(C_V_TAG_MKTSEGID, criteria.getMarketSegmentId())
        .add(C_V_TAG_INSTRUMENT_ID, criteria.getInstrumentId())
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .addIf(criteria.hasSymbol(), C_V_TAG_LOOKUP_SYMBOL, criteria.getSymbol())
        .addIf(!criteria.getSeries().isEmpty(), C_V_TAG_SERIES, criteria.getSeries())
        .addIf(criteria.getTokenNo() != -1, C_V_TAG_SCRIPTOKEN, criteria.getTokenNo())
        .addIf(criteria.hasSecurityDesc(), C_V_TAG_SECURITY_DESC_LOOKUP, criteria.getSecurityDesc())
        .addIf(!criteria.getExpiryDate().isEmpty(), C_V_TAG_EXPIRYDATE, criteria.getExpiryDate())
        .addIf(!strike.isEmpty() && strike != u"0.00", C_V_TAG_STRIKEPRICE, strike)
        .addIf(criteria.hasOptionType(), C_V_TAG_OPTIONTYPE, criteria.getOptionType())
        .add(C_V_TAG_LOOKUP_PAGENO, page)
        .dropBar() // This request alone has no bar on either side of its "^^".
        .tail()
        .dropBar()
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_VESK_MANAGER_CON, user.oUserInfo.sVMConString)
        .add(C_V_TAG_INSTRUMENT_NAME, criteria.getInstrumentName())
        .add(C_V_TAG_EXCHANGE_NAME, criteria.getExchangeName());
}

// Starts a request that names the instrument by token. It takes the mapped segment id, unlike the
// lookup and margin-plus requests, which send the plain one.
Request aboutToken(int code, const Scrip& scrip)
{
    return Request::web(code)
        .add(C_V_TAG_MKTSEGID, scrip.getMapMarketSegmentId())
        .add(C_V_TAG_SCRIPTOKEN, scrip.getTokenNo());
}

// Appends the session fields in a fixed order. The request is taken by value, so the caller's own
// copy is not changed.
Request withSession(Request request, const User& user)
{
    return request.add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_VESK_MANAGER_CON, user.oUserInfo.sVMConString);
}

// Identifies the contract by its terms, symbol, expiry, instrument, strike and option type, and
// sends no token.
Request contractRequest(const User& user, const Scrip& scrip)
{
    return withSession(Request::web(C_V_MSGCODES_CONTRACT_INFO)
                           .add(C_V_TAG_MKTSEGID, scrip.getMapMarketSegmentId())
                           .add(C_V_TAG_SYMBOL, scrip.getSymbol())
                           .add(C_V_TAG_EXPIRYDATE, scrip.getExpiryDate())
                           .add(C_V_TAG_INSTRUMENT_NAME, scrip.getInstrumentName())
                           .add(C_V_TAG_STRIKEPRICE, scrip.getStrikePrice())
                           .add(C_V_TAG_OPTIONTYPE, scrip.getOptionType()),
                       user);
}

// The manager field comes before the profile field here, the reverse of withSession(), so using
// that helper would change the message.
Request bannedRequest(const User& user, const Scrip& scrip)
{
    return aboutToken(C_V_MSGCODES_BANNED_SCRIP, scrip)
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_VESK_MANAGER_CON, user.oUserInfo.sVMConString)
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString);
}

// Describes both the instrument and the order. The prices go out as the caller gave them, so they
// must already be in wire units; the decimal locator is sent along with them.
Request marginPlusRequest(const User& user, const Scrip& scrip, const MarginPlusQuery& order)
{
    const Request request = Request::web(C_V_MSGCODES_MPPRICE_RANGE_REQUEST)
                                .add(C_V_TAG_MKTSEGID, scrip.getMarketSegmentId())
                                .add(C_V_TAG_SCRIPTOKEN, scrip.getTokenNo())
                                .add(C_V_TAG_SYMBOL, scrip.getSymbol())
                                .add(C_V_TAG_SERIES, scrip.getSeries())
                                .add(C_V_TAG_INSTRUMENT_ID, scrip.getInstrumentName()) // Here the name, not the id.
                                .add(C_V_TAG_EXPIRYDATE, scrip.getExpiryDate())
                                .add(C_V_TAG_STRIKEPRICE, scrip.getStrikePrice())
                                .add(C_V_TAG_OPTIONTYPE, scrip.getOptionType())
                                .add(C_V_TAG_DECIMALLOCATOR, scrip.getDecimalLocator())
                                .add(C_V_TAG_BUYORSELL, order.side)
                                .add(C_V_TAG_ORDREQUEST_TYPE, order.requestType)
                                .add(C_V_TAG_ORDPRICE, order.price)
                                .add(C_V_TAG_TRIGPRICE, order.triggerPrice);
    // The feed field belongs to this request alone and follows the three session fields.
    return withSession(request, user).add(C_V_TAG_VESK_FEED_CON, user.oUserInfo.sVFConString);
}

// Takes off the bar after the last field. Because this happens here, the builders can end with a
// plain add() and still be extended by withSession().
void send(Session& session, Request request, const SuccessCallback& success, const FailureCallback& failure)
{
    session.comm().sendHTTPRequest(request.dropBar().text(), success, failure);
}

/// The ticket's answers are bare numbers themselves, so a code from the channel would pass for one.
void sendForTicket(Session& session, const Request& request, const SuccessCallback& success,
                   const FailureCallback& failure)
{
    // Sorts the answer before the ticket sees it: a bare code ends in failure() and its text is
    // dropped, while anything else is passed on unchanged. The callbacks are captured by copy
    // because the answer may come after this function has returned.
    const auto onAnswer = [success, failure](const QString& answer) {
        if (WebAnswer::isBareCode(answer))
            failure();
        else
            success(answer);
    };
    send(session, request, {&session, onAnswer}, failure);
}

} // namespace

namespace ScripQueries {

// True means only that the request was handed over; the outcome comes through the callbacks.
bool sendLookupRequest(Session& session, const Scrip& criteria, int page, const SuccessCallback& success,
                       const FailureCallback& failure)
{
    // The user is tested first, since the request below dereferences it.
    if (!session.user || !areSafe(criteria))
        return false;
    send(session, lookupRequest(*session.user, criteria, page), success, failure);
    return true;
}

// Rules out the replies that are no page, then reads the page fields and the records. A page
// without records is still Outcome::Page, with an empty list.
LookupReply processLookUpResponse(AppHost& host, const QString& reply, int segmentId)
{
    using Outcome = LookupReply::Outcome;
    // The whole reply has to equal the code, so a page that merely contains that number is not
    // taken for a failure.
    if (reply == QString::number(C_V_FAIL))
        return {.outcome = Outcome::SearchFailed};
    if (WebAnswer::classify(reply) == WebAnswer::Kind::Expired) {
        // The host is told here, so a caller that gets SessionExpired need not tell it again.
        host.sessionExpired();
        return {.outcome = Outcome::SessionExpired};
    }

    const QStringList fields = reply.split(C_S_FIELD_DELIMITER);
    // The records are the last fields of the reply: with 7 fields and a count of 3, fields 4 to 6,
    // counted from 0, are records. A negative count is treated as 0.
    const qint64 count = std::max<qint64>(0, toInt64(FindValue(fields, C_V_TAG_NO_OF_RECORDS)));
    // last() below must not be asked for more fields than there are, so a count of 9 in a reply of
    // 7 fields ends here.
    if (count > fields.size())
        return {.outcome = Outcome::Unreadable};

    // The page number and page count stay as text, just as they were sent.
    LookupReply page{.pageNumber = FindValue(fields, C_V_TAG_LOOKUP_PAGENO),
                     .pageCount = FindValue(fields, C_V_TAG_LOOKUP_TOTAL_PAGES)};
    for (const QString& record : fields.last(count))
        page.scrips << Scrip::createScripFromString(record, C_S_RECORD_DELIMITER, segmentId);
    return page;
}

// Asks by token and mapped segment, with the session fields added.
bool getSecurityInfo(Session& session, const Scrip& scrip, const SuccessCallback& success,
                     const FailureCallback& failure)
{
    if (!session.user)
        return false;
    send(session, withSession(aboutToken(C_V_MSGCODES_SECURITY_INFO, scrip), *session.user), success, failure);
    return true;
}

// Asks by the contract's terms instead of its token.
bool getContractInfo(Session& session, const Scrip& scrip, const SuccessCallback& success,
                     const FailureCallback& failure)
{
    if (!session.user)
        return false;
    send(session, contractRequest(*session.user, scrip), success, failure);
    return true;
}

// Without a user, failure() runs before this function returns, so the caller must be ready for a
// callback during the call itself. The other two ticket queries behave the same way.
void getScripSPPreopenStatus(Session& session, const Scrip& scrip, const SuccessCallback& success,
                             const FailureCallback& failure)
{
    const Request request = aboutToken(C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST, scrip);
    if (session.user)
        sendForTicket(session, withSession(request, *session.user), success, failure);
    else
        failure();
}

// Goes through sendForTicket(), so a bare code is not mistaken for a status.
void getScripBannedStatus(Session& session, const Scrip& scrip, const SuccessCallback& success,
                          const FailureCallback& failure)
{
    if (session.user)
        sendForTicket(session, bannedRequest(*session.user, scrip), success, failure);
    else
        failure();
}

// The order is read while the request is being built, so it need not outlive the call.
void getScripMarginPlusData(Session& session, const Scrip& scrip, const MarginPlusQuery& order,
                            const SuccessCallback& success, const FailureCallback& failure)
{
    if (session.user)
        sendForTicket(session, marginPlusRequest(*session.user, scrip, order), success, failure);
    else
        failure();
}

} // namespace ScripQueries
