/*
 * Checks an option contract: strike price and option type first, then quantity, price, disclosed
 * quantity and trigger, with the failures gathered in that order. The instrument is used untested,
 * because DerivativeOrder::isValidOrder has already refused an order without one.
 */
#include "bl/trading/orders/OptionOrder.h"

#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/WireUnits.h"
#include "common/Instruments.h"
#include "common/OrderCheckTexts.h"

using namespace Constants;
using namespace OrderRules;

std::optional<CheckResult> OptionOrder::isValidIDXnSTKOrder() const
{
    const OrderFields& order = fields();
    const Scrip& scrip = *order.oScrip;
    const QString optionType = scrip.getOptionType();
    const PriceRules prices{locatorLimit(scrip), shownTick(scrip)};

    CheckResult result;
    result.refuseIf(scrip.getStrikePrice().isEmpty(), OE64);
    // An empty option type gives OE65, and text other than the four codes gives OE66.
    result.refuseIf(!isAnyOf(optionType, {C_S_PE_VALUE, C_S_PA_VALUE, C_S_CE_VALUE, C_S_CA_VALUE}),
                    optionType.isEmpty() ? OE65 : OE66);
    checkContractQuantity(order, result);
    checkPrice(order, prices, result);
    checkContractDisclosed(order, result);
    checkFullDisclosure(order, result);
    checkTrigger(order, prices, result);
    checkTriggerSide(order, result);
    return result;
}
