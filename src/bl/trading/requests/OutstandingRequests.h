#pragma once

#include "bl/trading/requests/RequestLife.h"

#include <QList>

#include <list>

class BookRecord;

/// The session's requests to the broker whose outcome is still open, and those that have just ended. A request is
/// found by the serial that its sender was given, or by what the stream says of it: an order by its client order
/// number, a change by its gateway order number, a conversion by its client order number.
class OutstandingRequests {
public:
    RequestLife& add(const IOrder& sent, RequestLife::Turns turns);
    RequestLife& addConversion(const RequestLife::ConversionSent& sent, RequestLife::Turns turns);

    /// Null once the request has ended and been let go.
    RequestLife* find(int serial);
    /// The oldest open request that an acknowledgement, an order response or a conversion's answer settles. A
    /// conversion's acknowledgement settles it only with an error text, and an answer that carries no client order
    /// number answers the oldest open conversion.
    RequestLife* heardOf(int code, const BookRecord& message);
    RequestLife* openEntry(int clientOrderId);
    RequestLife* openChange(const QString& gatewayOrderId);
    /// As `openEntry` and `openChange`, and also one that awaits its listing.
    RequestLife* followedEntry(int clientOrderId);
    RequestLife* followedChange(const QString& gatewayOrderId);
    /// The oldest open square-off or conversion of this position.
    RequestLife* openOnPosition(const RequestLife::Position& position);
    /// Oldest first.
    QList<RequestLife*> open();
    bool hasOpen() { return !open().isEmpty(); }

    /// Lets go of the requests that are no longer followed. Never called from a request's own timer.
    void prune();

    /// Gives up the requests that are still followed, oldest first, which keep running where they are.
    std::list<RequestLife> takeFollowed();
    /// Takes on requests given up by `takeFollowed`, as older than any held; the serials of new ones follow
    /// `lastSerial`.
    void adopt(std::list<RequestLife>& lives, int lastSerial);
    int lastSerial() const { return m_lastSerial; }

private:
    RequestLife* findOpen(const std::function<bool(const RequestLife&)>& matches);
    RequestLife* findFollowed(const std::function<bool(const RequestLife&)>& matches);

    /// A list, so that a running timer keeps its request where it is.
    std::list<RequestLife> m_lives;
    int m_lastSerial = 0;
};
