#pragma once

#include "bl/trading/orders/DerivativeOrder.h"

/// An order for an option on an index, a stock or a commodity.
class OptionOrder final : public DerivativeOrder {
public:
    OrderPtr clone() const override { return std::make_shared<OptionOrder>(*this); }

protected:
    std::optional<CheckResult> isValidIDXnSTKOrder() const override;
};
