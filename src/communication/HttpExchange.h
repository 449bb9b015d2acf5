#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

/// Single HTTP exchanges, on one network manager that lasts as long as the application.
namespace Http {

enum class Method { Get, Post, Head };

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
    std::chrono::seconds timeLimit{30};
};

/// Calls `done` once, later, from the event loop. A POST is sent at most once, and only a GET follows redirects.
void send(const Exchange& exchange, std::function<void(const Outcome&)> done);

} // namespace Http
