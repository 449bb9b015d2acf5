#pragma once

#include <QColor>
#include <QString>

struct OrderDetails;

/// How the rows of both books and the order's callout put a record into words.
namespace BookTexts {

QString description(const OrderDetails& record);
/// A price of the record, given in wire units, in its exchange's decimals.
QString price(const OrderDetails& record, const QString& wirePrice);
/// Both are empty until the server has stamped the record.
QString date(const OrderDetails& record);
QString time(const OrderDetails& record);

QColor sideColor(const QString& side);

} // namespace BookTexts
