#pragma once

#include "common/Clock.h"

#include <QString>

#include <chrono>
#include <functional>
#include <list>

class BookRecord;
class IOrder;

/// The order requests that have gone out and whose answer is still to come, each with a time limit. A request is
/// known by its client order number when it places an order, by its gateway order number when it changes one.
class UnansweredRequests {
public:
    /// As long as the busy indicator turns, and as long as a web request may take.
    static constexpr std::chrono::seconds answerTimeLimit{30};

    struct Request {
        int clientOrderId = 0;
        /// Empty for an entry or a square-off.
        QString gatewayOrderId{};
    };

    /// `onSilence` is called for a request whose time has run out; by then it is no longer awaited.
    explicit UnansweredRequests(std::function<void(const Request&)> onSilence);

    void await(const IOrder& request);
    /// Ends the wait for the oldest such request; false when none was awaited.
    bool settle(const IOrder& request);
    /// An acknowledgement or an order response answers the oldest request that it speaks of.
    void hear(int code, const BookRecord& message);
    bool settle(const Request& request);
    /// Stops waiting for all of them.
    void clear() { m_awaited.clear(); }
    bool isEmpty() const { return m_awaited.empty(); }

private:
    struct Awaited {
        explicit Awaited(Request awaited)
            : request(std::move(awaited))
        {
        }

        Request request;
        Timer limit;
    };

    std::function<void(const Request&)> m_onSilence;
    /// Oldest first. A list, so that a running limit keeps its place.
    std::list<Awaited> m_awaited;
};
