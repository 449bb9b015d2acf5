#pragma once

#include "common/PickItem.h"

#include <QStringList>

/// One entry of the allowed list: an exchange's short text and the names of its instruments.
struct AllowedExchange {
    QString exchange;
    QStringList instruments;

    bool operator==(const AllowedExchange&) const = default;
};

// What a user may pick, worked out from the mapped ids of the login answer and the switches set at login.
// The order of each result is fixed, whatever the order of the ids.
namespace Utilities {

/// The allowed list, such as "NSE:EQUITIES|MCX:FUTCOM$SPOT".
QString getAllowedExchInst(bool aEquities, bool aFAO, bool aCommodityDerv, bool aCurrencyDerv,
                           const QList<int>& aExchAllowed);
/// Takes an allowed list apart. An entry without a ":" has no instruments.
QList<AllowedExchange> readAllowedExchInst(const QString& allowedList);

/// The exchanges of the statistics screens. An item's data is a segment id that stands for the whole exchange.
PickList getExchangeForTopGainers(const QList<int>& exchangeAllowed);
/// The instruments of the statistics screens for one of those items. An item's data is an instrument id.
PickList GetExchangeInstruments(const QString& exchangeId, const QList<int>& exchangeAllowed);

} // namespace Utilities
