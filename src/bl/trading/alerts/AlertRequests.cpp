/*
 * Sends the alert requests of a login and sorts each reply into answered, refused or failed. Most
 * requests take their callbacks from sorted(), which tells the caller first and then, where
 * needed, the host. Requests that return the pending list go through forPendingList(), which
 * stores the list in the session on the way. Operators and the log are handed over as text, for
 * readOperators() and readLog() to read once the outcome is Answered. Deleting an alert has a
 * simpler callback of its own.
 */
#include "bl/trading/alerts/AlertRequests.h"

#include "bl/trading/alerts/PendingAlertReader.h"
#include "bl/trading/reports/ReportAnswer.h"
#include "bl/user/Session.h"
#include "common/AlertVocabulary.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/bus/LatestRequest.h"
#include "common/bus/WebAnswer.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace AlertRequests {
namespace {

// The order is that of the fields in a log record, so a name put in between shifts all that
// follow. FieldCount must stay last.
enum LogField {
    Remarks,
    SetTime,
    TriggerTime,
    Condition,
    MappedSegment,
    Token,
    Symbol,
    Series,
    Expiry,
    Strike,
    OptionType,
    InstrumentName,
    Validity,
    FieldCount,
};

// Says whether the host hears of a failure that came as a bare code or stray text. An expired
// session is reported either way.
enum class BareCode { Silent, Reported };

/// Callbacks that last as long as the login, and sort the answer out for `done`.
LatestRequest::Callbacks sorted(Session& session, BareCode bareCode,
                                const std::function<void(Outcome, const QString&)>& done)
{
    const auto onAnswer = [&session, bareCode, done](const QString& reply) {
        // A proxy's page would read as an empty list.
        const bool isStray = ReportAnswer::isStrayText(reply);
        // Stray text is settled here and never searched for a failure code.
        const auto failure = isStray ? C_V_WEBSERVER_EXCEPTION : ReportAnswer::failureCode(reply);
        const bool isBare = isStray || WebAnswer::isBareCode(reply);
        // A failure with more than a bare code is a refusal, and its reply goes along for the
        // caller to read. The caller is told before the host is.
        done(!failure ? Outcome::Answered : isBare ? Outcome::Failed : Outcome::Refused, reply);

        if (failure == C_V_SESSION_EXPIRE)
            session.host.sessionExpired();
        else if (failure && (!isBare || bareCode == BareCode::Reported))
            session.host.handleHTTPException(*failure);
    };
    // When the request itself fails, the caller gets an empty reply and the host is not told from
    // here.
    return {{session.user.get(), onAnswer}, {session.user.get(), [done] { done(Outcome::Failed, {}); }}};
}

LatestRequest::Callbacks forPendingList(Session& session, BareCode bareCode, const Callback<Outcome>& done)
{
    return sorted(session, bareCode, [&session, done](Outcome outcome, const QString& reply) {
        // The list is stored before the caller is told, so it can read the new one from the
        // session. Any other outcome leaves the old list in place.
        if (outcome == Outcome::Answered)
            session.setPendingAlerts(readPendingAlerts(reply));
        done(outcome);
    });
}

} // namespace

PickList readOperators(const QString& reply)
{
    PickList operators;
    for (const QString& sign : reply.split(C_S_FIELD_DELIMITER))
        operators.append({getOperatorID(sign), sign});
    // Each operator is closed by a delimiter, so the split leaves an empty piece at the end. An
    // empty reply also splits into one piece, so there is always one to remove.
    operators.removeLast();
    return operators;
}

QList<AlertLogObject> readLog(const QString& reply)
{
    QList<AlertLogObject> entries;
    for (const QStringList& fields : ReportAnswer::closedRecords(reply)) {
        // A record with fewer than the 13 fields is left out, as the indices below would run past
        // its end; extra fields are ignored.
        if (fields.size() < FieldCount)
            continue;
        const ScripPtr scrip = Scrip::createScripFromDetails(
            getNormalMarketSegmentId(toInt(fields[MappedSegment])), toInt(fields[Token]), fields[Symbol],
            fields[Series], fields[Expiry], fields[Strike], fields[OptionType], fields[InstrumentName]);
        entries.append({fields[Remarks], fields[SetTime], fields[TriggerTime], fields[Condition], scrip,
                        toInt(fields[Validity]) == 1 ? u"GTC"_s : QString()});
    }
    return entries;
}

void askOperators(Session& session, const Callback<Outcome, const QString&>& done)
{
    const auto reply = sorted(session, BareCode::Silent, done);
    ReportsBL::getAlertSignDetails(session, reply.onSuccess, reply.onFailure);
}

void askLog(Session& session, const Callback<Outcome, const QString&>& done)
{
    const auto reply = sorted(session, BareCode::Silent, done);
    ReportsBL::getVarovoRezozLogs(session, reply.onSuccess, reply.onFailure);
}

void askPending(Session& session, const Callback<Outcome>& done)
{
    const auto reply = forPendingList(session, BareCode::Silent, done);
    ReportsBL::getAlertsPendingRequest(session, reply.onSuccess, reply.onFailure);
}

void set(Session& session, const ReportsBL::AlertRequest& alert, const Callback<Outcome>& done)
{
    // The reply to a new alert is read as the whole pending list, so no second request is needed
    // to refresh it.
    const auto reply = forPendingList(session, BareCode::Reported, done);
    ReportsBL::sendSetAlertRequest(session, alert, reply.onSuccess, reply.onFailure);
}

void remove(Session& session, const PendingAlert& alert, const Callback<>& onDeleted)
{
    // Only a reply of exactly "0" counts as deleted. Any other reply, or a failed request, passes
    // without a call, and the session's pending list is left for the caller to renew.
    const auto onAnswer = [onDeleted](const QString& reply) {
        if (reply == u"0")
            onDeleted();
    };
    ReportsBL::sendDeleteAlertRequest(session, alert.oScrip->getMapMarketSegmentId(), alert.oScrip->getTokenNo(),
                                      alert.AlertNumber, {session.user.get(), onAnswer}, {});
}

} // namespace AlertRequests
