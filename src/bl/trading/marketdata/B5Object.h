#pragma once

#include "bl/trading/marketdata/Depth.h"

#include <QString>

#include <array>

/// The best-five depth and trade statistics of one instrument, as they are shown.
struct B5Object {
    struct Level {
        qint64 quantity = 0;
        QString price;
    };

    /// Best level first.
    std::array<Level, Depth::levelsPerSide> buy;
    std::array<Level, Depth::levelsPerSide> sell;

    qint64 iLTQ = 0;
    /// The total buy and sell quantities.
    qint64 iTBQ = 0;
    qint64 iTSQ = 0;

    QString sLTP;
    QString sNetChg;
    QString sPerChange;
    /// The times of the last trade and the last update.
    QString sLTT;
    QString sLUT;
    QString sOpen;
    QString sHigh;
    QString sLow;
    QString sClose;
    QString sLifeTimeHigh;
    QString sLifeTimeLow;
    /// The daily price range.
    QString sDPR;
    QString sTradeExecRange;
    /// Derivatives only.
    QString sOpenInterest;
};
