#pragma once

#include <QStringList>

#include <optional>

/// The answer to the purchase power request.
struct PurchasePower {
    enum Figure {
        CashDeposit,
        ShareDeposit,
        TotalDeposit,
        Multiplier,
        SaleAgainstDelivery,
        BookedProfitLoss,
        PendingOrderValue,
        PurchaseValue,
        BalancePurchasePower,
        FigureCount,
    };

    struct Line {
        QString caption;
        QString value;
    };

    /// Nothing for an answer with too few fields. A whole one is data whatever it begins with: "-100.50" is a deposit.
    static std::optional<PurchasePower> read(const QString& answer);

    /// One text for each `Figure`, as sent but for the commas.
    QStringList figures{};
    /// The opening purchase power or the limits set; nothing when the server's mode is neither.
    std::optional<Line> lastLine{};
};
