#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

/// The source of the time of day and of every delay. Tests install one that they move by hand.
class Clock {
public:
    virtual ~Clock() = default;

    /// The installed clock, or the system's.
    static Clock& current();
    /// Null puts the system's clock back.
    static void install(Clock* clock);

    /// The device's local date and time. The user or the network may set it on or back at any moment.
    virtual QDateTime now() const = 0;
    /// A time that only runs forward, at one pace, whatever is done to the time of day, also while the computer
    /// sleeps; only differences within one run mean anything.
    virtual std::chrono::milliseconds steady() const = 0;
    /// Runs `action` after `delay`, unless `context` is gone by then.
    virtual void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;
};

/// A delay on the current clock that dies with its owner. Starting it again replaces the earlier run.
class Timer {
public:
    void once(std::chrono::milliseconds delay, std::function<void()> action);
    void repeat(std::chrono::milliseconds interval, std::function<void()> action);
    void stop() { m_run.reset(); }
    bool isActive() const { return m_run != nullptr; }

private:
    std::unique_ptr<QObject> m_run;
};
