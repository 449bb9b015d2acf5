#pragma once

#include <QStringList>

/// One record of the holdings report: its fields as the server wrote them.
struct Holding {
    enum Field {
        MarketSegId,
        TokenNo,
        Exchange,
        Symbol,
        HoldingValue,
        HoldingQty,
        HoldAvgPrice,
        OrderBuyQty,
        OrdSellQty,
        TradedBuyQty,
        AvgBuyPrice,
        TradedSellQty,
        AvgSellPrice,
        NetQty,
        Blocked,
        FreeBalance,
        LTP,
        Value,
        BuyValue,
        CurrValue,
        GainLoss,
        FieldCount,
    };

    /// Reads up to the first empty record. Unlike the other reports, this one has "$" between its records and "|"
    /// between their fields.
    static QList<Holding> readAll(const QString& answer);

    /// One text for each `Field`.
    QStringList fields;
};
