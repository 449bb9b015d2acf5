/*
 * Composes the requests that start and stop the streams of quotes and index values, and keeps the
 * user's ScripList in step with them. A full start replaces that list, and a full stop in
 * streaming mode empties it. An incremental start reads the list but adds nothing to it, which
 * lets releaseTouchLine tell a separately started stream from one that the watch list holds.
 */
#include "bl/trading/watch/MWProcess.h"

#include "bl/trading/marketdata/ScripKey.h"
#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

using namespace Constants;

namespace MWProcess {
namespace {

constexpr QLatin1StringView C_S_INDEX{"Index"};
constexpr int anySegment = -1;

Request& addConnections(Request& request, const UserInfo& info)
{
    return request.tail()
        .add(C_V_TAG_OC_PROFILE_CON, info.sOCProfileDBConString)
        .add(C_V_TAG_VESK_FEED_CON, info.sVFConString);
}

QString createTouchLineRequest(const User& user, const QString& tokens, int operation)
{
    Request request = Request::trading(C_V_MSGCODES_MULTIPLE_TOUCHLINE_REQUEST);
    request.field(tokens).add(C_V_TAG_OPERATIONTYPE, operation).add(C_V_TAG_SESSIONID, user.sOCToken);
    return addConnections(request, user.oUserInfo).dropBar().text();
}

QString createIndexRequest(const User& user, int indexToken, int operation)
{
    Request request = Request::trading(C_V_MSGCODES_INDEXSUBSCRIPTION);
    request.add(C_V_TAG_MKTSEGID, anySegment)
        .add(C_V_TAG_OPERATIONTYPE, operation)
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_S_INDEX, indexToken);
    return addConnections(request, user.oUserInfo).text();
}

/// The server does not count subscriptions, so a watch list's stop would freeze the ticker of an index that it holds.
QString withoutTickers(const User& user, const QString& tokens)
{
    if (!indicesUseTouchline(user))
        return tokens;
    // Whole pairs are compared, so an index is taken out only where its exact pair stands in the
    // list. The result is empty when the list held nothing but indices.
    QStringList pairs = tokens.split(C_S_FIELD_DELIMITER);
    for (const IndexObject& index : user.aIndexList)
        pairs.removeAll(ScripKey::of(index).pair());
    return pairs.join(C_S_FIELD_DELIMITER);
}

} // namespace

bool indicesUseTouchline(const User& user)
{
    return user.isStreaming() && C_V_INDEXSUBSCRIPTION_MODE != 0;
}

QString tokenText(const QList<ScripPtr>& scrips)
{
    QStringList pairs;
    for (const ScripPtr& scrip : scrips)
        pairs.append(ScripKey::of(*scrip).pair());
    return pairs.join(C_S_FIELD_DELIMITER);
}

bool sendTouchLineStartRequest(Session& session, const QString& tokens, Scope scope)
{
    if (!session.user)
        return false;
    User& user = *session.user;
    // The list is replaced before the request goes out, and in Lite mode too. The test for a
    // stream that already runs applies to streaming mode only: in Lite mode each start brings one
    // answer, so it has to be sent again.
    if (scope == Scope::Full)
        user.ScripList = tokens.split(C_S_FIELD_DELIMITER);
    else if (user.isStreaming() && user.ScripList.contains(tokens))
        return false;

    session.comm().sendBroadcastRequest(createTouchLineRequest(user, tokens, VAL_START_BROADCAST));
    return true;
}

bool sendTouchLineStopRequest(Session& session, const QString& tokens, Scope scope)
{
    if (!session.user)
        return false;
    User& user = *session.user;
    // Nothing runs in Lite mode, so the stop counts as done, and ScripList keeps what the last
    // full start put there.
    if (!user.isStreaming())
        return true;

    // Forgetting the instrument matters for an incremental stop as well: if its pair stayed in the
    // list, a later incremental start would be skipped although the stream has ended.
    if (scope == Scope::Full)
        user.ScripList.clear();
    else
        user.ScripList.removeOne(tokens);
    const QString stopped = scope == Scope::Full ? withoutTickers(user, tokens) : tokens;
    // Tells a list emptied by the sparing from one that was empty from the start. If both pairs of
    // a two-pair list are index tickers, nothing is sent; if the caller passed an empty text, the
    // request still goes out.
    const bool allSpared = stopped.isEmpty() && !tokens.isEmpty();
    if (!allSpared)
        session.comm().sendBroadcastRequest(createTouchLineRequest(user, stopped, VAL_STOP_BROADCAST));
    return true;
}

void releaseTouchLine(Session& session, const QString& pair)
{
    // A pair in the list belongs to the watch list, either because the incremental start was
    // skipped for it or because a full start came later.
    if (session.user && !session.user->ScripList.contains(pair))
        sendTouchLineStopRequest(session, pair, Scope::Incremental);
}

bool sendIndexStartRequest(Session& session, int indexToken)
{
    if (!session.user)
        return false;
    session.comm().sendBroadcastRequest(createIndexRequest(*session.user, indexToken, VAL_START_BROADCAST));
    return true;
}

bool sendIndexStopRequest(Session& session, int indexToken)
{
    if (!session.user)
        return false;
    if (session.user->isStreaming())
        session.comm().sendBroadcastRequest(createIndexRequest(*session.user, indexToken, VAL_STOP_BROADCAST));
    return true;
}

} // namespace MWProcess
