#pragma once

#include <QString>

/// One index as it is shown.
struct IndexInfoObject {
    static constexpr QLatin1StringView unreadableText{"Error while processing Index response"};

    /// Takes a new value and its previous close, both with this many implied decimals. False, with no effect, when 64
    /// bits cannot hold their difference.
    bool update(qint64 value, qint64 close, int decimals);
    /// The same, but a close of 0 means that there is none, and so no change.
    bool updateFromIndexStream(qint64 value, qint64 close, int decimals);
    /// "3.45 ( -0.12 )", or "-" before the first value.
    QString strIndexDataString() const;

    QString strIndexExchName{};
    QString strExchangeName{};
    QString strIndexExchValue = QStringLiteral("-");
    QString strIndexExchChange = QStringLiteral("-");
    /// The last value, in wire units.
    qint64 iIndexExchValue = 0;
    /// The last move: 1 up, -1 down, 0 none.
    int iIndexExchColor = 0;
    /// The sign of the change against the close.
    int iIndexExchArrow = 0;
    bool bIndexExchDisplay = false;
};
