#pragma once

#include "bl/trading/orders/IOrder.h"

#include <QList>

#include <functional>
#include <vector>

/// One exchange's rules, the last check before an order is sent. `exchangeFor` in Exchanges.h gives a segment's.
class Exchange {
public:
    /// Tests an order that has an instrument, and adds its refusals.
    using Step = std::function<void(const OrderFields&, CheckResult&)>;
    using Steps = std::vector<Step>;

    /// What an exchange adds to the common rules, by the instrument's name.
    struct Hooks {
        Steps equity{};
        /// Futures and options on an index or a stock.
        Steps derivative{};
        Steps commodity{};
        Steps spotCommodity{};
        /// Currency and interest-rate contracts.
        Steps currency{};
    };

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    virtual ~Exchange() = default;

    /// Takes the mapped ids of the segments that the user may trade. A refused order is left as it was. A clean one is
    /// finished for sending, its prices in wire units, so it needs its typed values back before it is checked again.
    CheckResult isValidOrder(IOrder& order, const QList<int>& exchangeAllowed) const;

protected:
    explicit Exchange(Hooks hooks);

private:
    Steps stepsFor(const Scrip& scrip) const;

    Hooks m_hooks;
};
