#pragma once

#include "bl/trading/orders/RequestLife.h"

class AppHost;

/// What the user is told of the requests whose outcome is open: that an outcome is unknown, that an order was not
/// placed, and that the broker has placed one that the user was told it had not. A notice goes when its request
/// settles, so that no stale word stays on the screen under the answer.
class RequestNotices {
public:
    explicit RequestNotices(AppHost& host);
    Q_DISABLE_COPY_MOVE(RequestNotices)

    /// The request's outcome has just become unknown.
    void unknown(const RequestLife& life);
    /// The settling window has closed with no sign of the request.
    void notPlaced(const RequestLife& life);
    /// The broker holds an order that the user was told was not placed, or that its post had failed.
    void placedAfterAll(const IOrder& order);
    /// The request has settled: a notice of it that is still shown is taken down.
    void settled(const RequestLife& life);

private:
    AppHost& m_host;
};
