#pragma once

#include <QDateTime>
#include <QList>

/// One minute or one day of trading. Prices are in wire units.
///
/// Times are seconds on the exchange's wall clock, counted as if it were UTC: they are only ever compared and shown,
/// and asking the system for a zone's offset would cost more than the rest of a quote.
struct ChartBar {
    static constexpr int interval = 60;
    /// No real price comes near it, and below it sums cannot overflow and a double is exact.
    static constexpr qint64 priceLimit = 1'000'000'000'000'000;

    static qint64 secondsAt(QDate day, QTime time = {0, 0}) { return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch(); }
    static QDateTime timeAt(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC); }

    bool operator==(const ChartBar&) const = default;

    /// The start, of an intraday bar.
    qint64 dateO = 0;
    /// The end, which for the open bar is its latest trade; midnight for a day.
    qint64 date = 0;
    qint64 open = 0;
    qint64 high = 0;
    qint64 low = 0;
    qint64 close = 0;
};

/// Oldest first.
using ChartBars = QList<ChartBar>;
