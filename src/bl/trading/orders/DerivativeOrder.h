#pragma once

#include "bl/trading/orders/IOrder.h"

/// An order for a derivative: the check of its instrument's class comes first, then the rules that all of them share.
class DerivativeOrder : public IOrder {
public:
    std::optional<CheckResult> isValidOrder() final;

protected:
    // Each gives nothing in a class that cannot hold such an instrument.
    virtual std::optional<CheckResult> isValidCurrencyOrder() const { return std::nullopt; }
    virtual std::optional<CheckResult> isValidCommodityOrder() const { return std::nullopt; }
    virtual std::optional<CheckResult> isValidIDXnSTKOrder() const = 0;

private:
    CheckResult withCommonRules(std::optional<CheckResult> ofClass) const;
};
