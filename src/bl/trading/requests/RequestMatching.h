#pragma once

#include "bl/trading/requests/RequestFlow.h"

#include <functional>
#include <optional>

class BookRecord;

/// Which requests a message, a listing or a whole book from the broker may be for, and what it tells them.
namespace RequestMatching {

/// What a stream message tells, and which open requests it may be for.
struct Match {
    RequestFlow::Sign sign;
    std::function<bool(const RequestLife&)> mayBeFor;
    /// It names its request, so that only one can be it.
    bool namesIt = false;
};
/// Nothing when the message tells no request anything.
std::optional<Match> ofMessage(int code, const BookRecord& message);

/// What a listing of a row tells a request of its trading day.
enum class Listing {
    Nothing,
    /// The broker lists an order that the user was told was not placed, or had failed.
    ListedAfterAll,
    /// It shows what the request meant to do.
    Shown,
    /// It is of the order that the request changes, and does not yet show the change made.
    ChangeNotShown,
};
/// A row that a download or a response has just given the broker's values, by the numbers that it was listed with.
struct Listed {
    /// `isNew` says that the row was not held before.
    Listed(const OrderDetails& row, bool isNew);
    const OrderDetails& row;
    int clientOrderId;
    QString gatewayOrderId;
    bool isNew;
};
Listing ofListing(const RequestLife& life, const Listed& listed);

/// Whether a whole book, asked for at `sent`, that does not list the request tells that it was not placed.
bool isWithout(const RequestLife& life, quint64 sent);

} // namespace RequestMatching
