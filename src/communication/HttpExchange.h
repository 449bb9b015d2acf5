#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

/// Single HTTP exchanges, on one network manager that lasts as long as the application.
namespace Http {

enum class Method { Get, Post, Head };

struct Outcome {
    /// 0 after an I/O error, which includes running out of time and a 200 whose body broke off.
    int status = 0;
    QByteArray body{};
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
