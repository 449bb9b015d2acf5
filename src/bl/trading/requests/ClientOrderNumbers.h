#pragma once

#include <QString>

#include <optional>

/// Hands out client order numbers. The broker settles a request by its client order number, so one user id is never
/// given a number twice on one trading day, whatever sessions and restarts of the terminal come between: each number
/// is above every number that the book lists and above the highest handed out that day. The latter is kept in a local
/// store, by user id, before the number is returned, and so before the request that carries it leaves.
class ClientOrderNumbers {
public:
    /// Why a request that needs a number is not sent.
    static constexpr QLatin1StringView noneLeft{
        "No client order number is left for today. Kindly contact your broker."};
    static constexpr QLatin1StringView notKept{
        "The client order number could not be kept on this device. Kindly try again."};

    /// A number that an order in the book carries.
    void noteListed(int number);
    /// The next number of `userId` on the current clock's day; nothing once no higher number is left.
    std::optional<int> next(const QString& userId);
    /// Why the last `next` handed out nothing.
    QLatin1StringView refusal() const { return m_refusal; }

private:
    int m_highest = 0;
    QLatin1StringView m_refusal;
};
