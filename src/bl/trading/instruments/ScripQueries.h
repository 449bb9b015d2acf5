#pragma once

#include "bl/trading/instruments/Scrip.h"
#include "common/Callback.h"

#include <QList>

class AppHost;
class Session;

/// What a symbol lookup brought.
struct LookupReply {
    enum class Outcome { Page, SearchFailed, SessionExpired, Unreadable };

    Outcome outcome = Outcome::Page;
    /// Counted from 0. Both are empty when the reply was no page at all.
    QString pageNumber;
    QString pageCount;
    QList<ScripPtr> scrips;
};

/// The order that margin-plus price ranges are wanted for. Prices are in wire units.
struct MarginPlusQuery {
    int side = 0;
    int requestType = 0;
    qint64 price = 0;
    qint64 triggerPrice = 0;
};

/// The questions about instruments that the web server answers.
namespace ScripQueries {

/// Asks for one page of the instruments that match `criteria`. False, and no callback, when there is no session or a
/// criterion holds a delimiter.
[[nodiscard]] bool sendLookupRequest(Session& session, const Scrip& criteria, int page, const SuccessCallback& success,
                                     const FailureCallback& failure = {});
/// The records take `segmentId` unless it is -1. Tells the host when the session has expired.
LookupReply processLookUpResponse(AppHost& host, const QString& reply, int segmentId);

// False, and no callback, when there is no session.
[[nodiscard]] bool getSecurityInfo(Session& session, const Scrip& scrip, const SuccessCallback& success,
                                   const FailureCallback& failure = {});
[[nodiscard]] bool getContractInfo(Session& session, const Scrip& scrip, const SuccessCallback& success,
                                   const FailureCallback& failure = {});

// The order ticket waits for these, so one of the callbacks always runs. No session, no network and an HTTP error
// status are failures; "-100" and "-101" still reach `success`.
void getScripSPPreopenStatus(Session& session, const Scrip& scrip, const SuccessCallback& success,
                             const FailureCallback& failure);
void getScripBannedStatus(Session& session, const Scrip& scrip, const SuccessCallback& success,
                          const FailureCallback& failure);
void getScripMarginPlusData(Session& session, const Scrip& scrip, const MarginPlusQuery& order,
                            const SuccessCallback& success, const FailureCallback& failure);

} // namespace ScripQueries
