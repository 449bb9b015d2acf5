#pragma once

#include "bl/trading/instruments/Scrip.h"
#include "common/Callback.h"

#include <QString>

class Session;

/// Builds and sends the report requests. The caller reads the answer, failure codes included. A request that needs a
/// user fails at once when there is none.
namespace ReportsBL {

/// A price alert, each value as it goes to the server.
struct AlertRequest {
    QString mappedSegmentId{};
    QString token{};
    QString parameter1{};
    QString parameter2{};
    QString comparison{};
    QString value{};
    /// The sum of the delivery modes.
    QString modes{};
    QString decimalLocator{};
    QString validity{};
    QString remarks{};
};

/// Moves a quantity of an open position to another product.
struct PositionConversion {
    ScripPtr scrip{};
    int side = 0;
    qint64 quantity = 0;
    /// The wire value of the product to convert to.
    QString productType{};
    /// The wire value of the position's product.
    QString fromProduct{};
    int requestType = 1;
    qint64 clientOrderNo = 0;
};

// These need no user.
void getMemberShipDetails(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getExchangeTimings(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getLinksValues(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getHelpFileURLT(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);

// The account.
void getPeriodicites(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getFundsView(Session& session, double periodicity, const SuccessCallback& onSuccess,
                  const FailureCallback& onFailure);
/// `positionKind` is 0 for the day's positions and 1 for those up to expiry.
void getNetPosition(Session& session, int positionKind, const QString& productType, const SuccessCallback& onSuccess,
                    const FailureCallback& onFailure);
void getStockView(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void SendHoldingsRequest(Session& session, int segmentId, const SuccessCallback& onSuccess,
                         const FailureCallback& onFailure);
void GetPurchasePowerForUser(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void SaveBannedScripUserConfig(Session& session, bool warn, const SuccessCallback& onSuccess,
                               const FailureCallback& onFailure);

// Messages.
void getOrderMessage(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getBrokerMessage(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getExchangeMessage(Session& session, int mappedSegmentId, const QString& hours, const SuccessCallback& onSuccess,
                        const FailureCallback& onFailure);

// Alerts and the event scanner.
void getAlertSignDetails(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void sendSetAlertRequest(Session& session, const AlertRequest& alert, const SuccessCallback& onSuccess,
                         const FailureCallback& onFailure);
void getAlertsPendingRequest(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void sendDeleteAlertRequest(Session& session, int mappedSegmentId, int token, const QString& alertNumber,
                            const SuccessCallback& onSuccess, const FailureCallback& onFailure);
void getEventScannerConditions(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
/// `conditions` is a ready-made run of fields.
void setEventScannerConditions(Session& session, const QString& conditions, const SuccessCallback& onSuccess,
                               const FailureCallback& onFailure);
void stopEventScannerConditions(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);
/// The event scanner's log.
void getVarovoRezozLogs(Session& session, const SuccessCallback& onSuccess, const FailureCallback& onFailure);

// The trading server answers these on the bus.

/// Gainers for `kind` 1, else losers. An empty series means all.
void SendTopGainerRequest(Session& session, int kind, int segmentId, int marketType, const QString& series);
/// By volume for `kind` 1, else by value.
void SendMostActiveSecurities(Session& session, int kind, int segmentId, int marketType, const QString& series);
/// Whether the request went to a channel. `onOutcome` hears whether it has really left: at once, or in Lite mode when
/// the web server has answered. A refusal is shown to the user here; an outcome that is not known is told, and
/// settled, by the order store, which has the positions looked up until the broker's show it.
bool sentPositionConversionRequest(Session& session, const PositionConversion& conversion,
                                   const Callback<bool>& onOutcome = {});

} // namespace ReportsBL
