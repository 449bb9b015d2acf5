#pragma once

#include <QStringView>
#include <QVarLengthArray>

/// The price levels of one record, as views into it.
struct Depth {
    static constexpr int levelsPerSide = 5;

    /// Both as sent, the price in wire units; empty where the level lacks one.
    struct Level {
        QStringView quantity;
        QStringView price;
    };

    /// Best level first.
    using Side = QVarLengthArray<Level, levelsPerSide>;

    /// Takes the levels that follow "11=1" as bids and those that follow "11=2" as asks, five of each at most.
    static Depth read(QStringView record);
    static Depth read(QString&& record) = delete;

    Side buy;
    Side sell;
};
