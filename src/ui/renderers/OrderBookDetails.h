#pragma once

#include <QList>
#include <QString>

#include <optional>

struct OrderDetails;

/// One captioned value of an order's callout.
struct OrderDetailLine {
    QLatin1StringView caption;
    /// Nothing where the line does not apply to the order.
    std::optional<QString> value;
};

/// The same lines in the same order for every record.
QList<OrderDetailLine> orderDetailLines(const OrderDetails& record);
