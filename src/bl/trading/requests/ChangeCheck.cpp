#include "bl/trading/requests/ChangeCheck.h"

#include "bl/trading/orders/OrderRequest.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "common/Numbers.h"

#include <algorithm>

namespace {

qint64 priceUnits(const QString& price)
{
    return Utilities::leadingInteger(price).value_or(0);
}

} // namespace

bool ChangeCheck::showsChangeMade(const RequestLife& life, const OrderDetails& row)
{
    // A cancellation shows only in the end of its order.
    if (life.kind() != RequestLife::Kind::Modification || !life.order())
        return false;
    const OrderFields& sent = life.order()->fields();
    const OrderRecord record = row.record();
    const OrderFields& listed = record.order;
    if (priceUnits(listed.sPrice) != priceUnits(sent.sPrice)
        || priceUnits(listed.sTriggerPrice) != priceUnits(sent.sTriggerPrice))
        return false;
    const std::optional<ChangedFrom>& before = life.changedFrom();
    if (!before)
        return true;
    // A term that the modification changed must show, whichever it is; one that it left alone may be anything. The
    // book shows no more disclosed than is pending.
    const QString validity = validityName(sent);
    if (before->terms.sValidity != validity && listed.sValidity != validity)
        return false;
    if (before->terms.iDiscQty != sent.iDiscQty && listed.iDiscQty != std::min(sent.iDiscQty, record.pendingQty))
        return false;
    // A new quantity is what is left to trade, which fills since the sending have lowered.
    return sent.iQuantity == before->pendingQty
           || record.pendingQty + record.tradedQty - before->tradedQty == sent.iQuantity;
}

bool ChangeCheck::isOver(const RequestLife& life, const OrderDetails& row)
{
    return OrderUpdates::hasEnded(row) || showsChangeMade(life, row);
}
