#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

/// Single HTTP exchanges, on network managers that last as long as the application.
namespace Http {

enum class Method { Get, Post, Head };

/// The connections that an exchange may use. Each lane has network managers, and so connections, of its own: a slow
/// server that holds posts holds back no look-up, and look-ups that it holds hold back no post.
enum class Lane {
    /// Downloads, look-ups and every other web request. While `lookupConnections` are in use the rest wait in turn,
    /// and each one's time limit runs from when it leaves.
    Lookup,
    /// Orders, changes and conversions, each on a connection of its own, up to `postConnections` at once. One more
    /// does not leave at all, so that it is never told as sent while it waits behind others.
    Post,
    /// The reachability monitor's probes, which must not wait behind the terminal's own requests either.
    Probe,
};

/// How many connections a network manager opens to one host. Qt queues the requests beyond these on its own, with
/// their time running, so no manager is given more.
inline constexpr int connectionsPerManager = 6;
/// Posts open at once. A slow server that holds each order for two minutes still takes a brisk trader's every order.
inline constexpr int postConnections = 8 * connectionsPerManager;
inline constexpr int lookupConnections = connectionsPerManager;
inline constexpr int probeConnections = connectionsPerManager;

/// The most that an answer may hold. The largest real one, a day's book of 10,000 orders, is about 5 MiB in cipher;
/// this leaves room for ten times that, and stops a server that never ends from taking the terminal's memory.
inline constexpr qsizetype answerLimit = qsizetype(64) << 20;

struct Outcome {
    /// 0 after an I/O error, which includes running out of time, a 200 whose body broke off and an answer that went
    /// past `answerLimit`.
    int status = 0;
    QByteArray body{};
    /// No connection was made, so the server cannot have had the request.
    bool neverLeft = false;
};

struct Exchange {
    Method method = Method::Get;
    QString url{};
    QByteArray body{};
    /// Counted from when the request leaves.
    std::chrono::seconds timeLimit{30};
    Lane lane = Lane::Lookup;
};

/// Calls `done` once, later, from the event loop. A POST is sent at most once, and only a GET follows redirects.
/// Returns false, and never calls `done`, when the exchange's lane has no free connection and lets none wait: the
/// request has not left and never will.
bool send(const Exchange& exchange, std::function<void(const Outcome&)> done);

} // namespace Http
