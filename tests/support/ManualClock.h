#pragma once

#include "common/Clock.h"

#include <QPointer>

#include <map>

/// A clock that stands still until a test moves it. It is the current clock for as long as it lives.
class ManualClock final : public Clock {
public:
    ManualClock() { install(this); }
    ~ManualClock() override { install(nullptr); }
    Q_DISABLE_COPY_MOVE(ManualClock)

    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    /// The time advanced since the clock was made; setting the time of day does not move it.
    std::chrono::milliseconds steady() const override { return m_elapsed; }
    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;

    /// Changes the time of day without running anything.
    void setNow(const QDateTime& time) { m_start = time.addMSecs(-m_elapsed.count()); }
    /// Runs, in order, whatever falls due within `duration`.
    void advance(std::chrono::milliseconds duration);

private:
    struct Entry {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    QDateTime m_start{QDate(2024, 3, 5), QTime(10, 7, 3)};
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, Entry> m_due;
};
