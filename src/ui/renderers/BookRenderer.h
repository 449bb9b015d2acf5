#pragma once

#include "ui/ASRendererClasses/BaseRenderer.h"

struct OrderDetails;

/// What a row of either book says. Each book fills in what it shows.
struct BookRow {
    QString description{};
    QString side{};
    QString time{};
    QString quantity{};
    QString price{};
    QString orderNo{};
    QString status{};
    QString tradeNo{};
    QString product{};
};

/// A row of a `BookModel`: the instrument, the side and the time, over two lines of captioned values.
class BookRenderer : public BaseRenderer {
public:
    virtual BookRow rowOf(const OrderDetails& record) const;

protected:
    struct Field {
        QLatin1StringView caption;
        QString BookRow::*value;
    };

    /// The fields fill the second line and then the third, `perLine` to each.
    BookRenderer(QList<Field> fields, int perLine);

    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;
    /// The strip at the right end, which the texts keep clear of.
    static QRect buttonRect(const QRect& row);

private:
    QList<Field> m_fields;
    int m_perLine;
    const TextStyle& m_description;
    const TextStyle& m_caption;
    const TextStyle& m_value;
};

/// An order, with the button that opens its details.
class OrderBookRendererAS : public BookRenderer {
public:
    static constexpr QLatin1StringView moreArea{"more"};

    OrderBookRendererAS();

    BookRow rowOf(const OrderDetails& record) const override;
    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;
};

/// A trade.
class TradeBookRenderer : public BookRenderer {
public:
    TradeBookRenderer();

    BookRow rowOf(const OrderDetails& record) const override;
};
