#pragma once

#include "bl/trading/orders/OrderDetails.h"

#include <QVarLengthArray>

/// One order record, trade record or streamed order message, scanned once. The text must outlive it.
class BookRecord {
public:
    explicit BookRecord(QStringView text);
    explicit BookRecord(QString&& text) = delete;

    /// The records of a download; a piece without a bar, such as an HTTP status, is none.
    static QList<QStringView> split(QStringView download);

    /// The first value of a tag, trimmed.
    QString text(int tag) const { return value(tag).toString(); }
    bool isEmpty(int tag) const { return value(tag).isEmpty(); }
    int number(int tag) const;
    /// Bounded far above any real quantity, so that no sum of them overflows.
    qint64 quantity(int tag) const;
    /// True for a missing tag too.
    bool holdsOnlyDigits(int tag) const;

    QString gatewayOrderId() const;
    /// Empty for the servers' "0" and "NONE".
    QString exchangeOrderId() const;
    QString side() const;
    QString orderType() const;
    QString validity() const;
    QString productType() const;
    /// The order time as the books show and sort it.
    QString displayTime() const;
    /// The channels named in the user remarks.
    QString initiatedFromRemarks() const;
    QString modifiedFromRemarks() const;
    ScripPtr scrip() const;

    OrderRecord toOrder() const;
    TradeRecord toTrade() const;

private:
    struct Field {
        int tag;
        QStringView value;
    };

    QStringView value(int tag) const;
    int preOrderStatus() const;

    QStringView m_text;
    QVarLengthArray<Field, 64> m_fields;
};
