/*
 * Builds the ticket's drop-down lists from fixed label and code pairs, chosen by segment, market
 * state and instrument, and turns the user's allowed products into a list. The order within a list
 * matters, since its first item is selected when the list is set. Most functions only read the
 * context, but getProductTypes may also change the session's default product, which defaultProduct
 * reads afterwards. productOfOrder goes the other way, and finds the offered label that stands for
 * the product of an existing order or position.
 */
#include "bl/trading/ticket/TicketOptions.h"

#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/ticket/TicketContext.h"
#include "common/Delimiters.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"

using namespace Constants;
using namespace Utilities;

namespace {

struct Option {
    QLatin1StringView label;
    int code;

    // Lets the constants be written straight into a PickList. The code becomes text, the form in
    // which selectData takes it.
    operator PickItem() const { return {QString::number(code), label}; }
};

constexpr Option RL{C_S_ORDER_REGULARLOT_TEXT, C_V_ORDER_REGULARLOT};
constexpr Option RL_MKT{C_S_ORDER_REGULARLOT_MARKET_TEXT, C_V_ORDER_REGULARLOT_MARKET};
constexpr Option SL{C_S_ORDER_STOPLOSS_TEXT, C_V_ORDER_STOPLOSS};
constexpr Option SL_MKT{C_S_ORDER_STOPLOSS_MARKET_TEXT, C_V_ORDER_STOPLOSS_MARKET};
constexpr Option CA{C_S_ORDER_CALLAUCTION_TEXT, C_V_ORDER_CALLAUCTION};
constexpr Option CB{C_S_ORDER_CALLAUCTION2_TEXT, C_V_ORDER_CALLAUCTION2};

constexpr Option DAY{C_S_VALUE_DAY, C_V_ORDER_VALID_TILL_DAY};
constexpr Option GTD{C_S_VALUE_GTD, C_V_ORDER_GTD};
constexpr Option GTC{C_S_VALUE_GTC, C_V_ORDER_GTC};
constexpr Option IOC{C_S_VALUE_IOC, C_V_ORDER_IOC};
constexpr Option EOS{C_S_VALUE_EOS, C_V_ORDER_EOS};
constexpr Option FOK{C_S_VALUE_FOK, C_V_ORDER_FOK};
// Has the code of FOK under another label, so a selection by label must use the one that the
// segment's list holds.
constexpr Option FILL_OR_KILL{C_S_VALUE_FOK_TEXT, C_V_ORDER_FOK};
constexpr Option GTT{C_S_VALUE_GTT, C_V_ORDER_GTT};
constexpr Option GTM{C_S_VALUE_GTM, C_V_ORDER_GTM};
constexpr Option GTW{C_S_VALUE_GTW, C_V_ORDER_GTW};
constexpr Option EOSESS{C_S_VALUE_EOSESS, C_V_ORDER_EOSESS};
constexpr Option EOTODY{C_S_VALUE_EOTODY, C_V_ORDER_EOTODY};
constexpr Option EOSTLM{C_S_VALUE_EOSTLM, C_V_ORDER_EOSTLM};

constexpr Option AON{C_S_VALUE_AON, C_V_ORDER_AON};
constexpr Option FAK{C_S_VALUE_FAK, C_V_ORDER_FAK};
constexpr Option AT_BEST{C_S_VALUE_ATBEST, C_V_ORDER_ATBEST};

// A `break` leads to the full list at the end. For MSX cash the normal pre-open is tested first,
// so it decides if both pre-open states hold.
PickList usualOrderTypes(const TicketContext& context)
{
    switch (context.segment()) {
    case C_V_NSE_CASH:
        if (context.isCallAuctionSeries())
            return {CA};
        break;
    case C_V_MSX_CASH:
        if (context.inNormalPreOpen())
            return {RL, RL_MKT};
        if (context.inSpecialPreOpen())
            return {RL};
        break;
    case C_V_DFM_CASH:
        return {RL, RL_MKT};
    case C_V_OFS_IPO_BONDS:
        return {RL};
    default:
        break;
    }
    return {RL, RL_MKT, SL, SL_MKT};
}

bool hasCashProducts(const TicketContext& context)
{
    // NSEL counts as cash here, although its segment is a derivatives one. It therefore shares the
    // equity default and the cash names for after-market products.
    return context.isIn({C_V_NSE_CASH, C_V_BSE_CASH, C_V_MSX_CASH, C_V_NSEL_DERIVATIVES});
}

// Returns the session's variable itself, not a copy, because getProductTypes assigns through it.
// The change then holds for later tickets of the same kind.
QString& sessionDefault(const TicketContext& context)
{
    return hasCashProducts(context) ? C_S_DEFAULT_EQUITY_PRODUCT_TYPE : C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE;
}

/// An after-market order is changed under the product that it will have once the market opens.
QString withoutAfterMarket(const TicketContext& context, const QString& product, const QString& code)
{
    // After-market margin becomes margin on NSE cash but intraday on NSE derivatives.
    if (code == C_S_PRODUCTTYPE_AMO_MARGIN_VALUE)
        return hasCashProducts(context) ? C_S_PRODUCTTYPE_MARGIN_TEXT : C_S_PRODUCTTYPE_INTRADAY_TEXT;
    if (code == C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE)
        return hasCashProducts(context) ? C_S_PRODUCTTYPE_DELIVERY_TEXT : C_S_PRODUCTTYPE_CARRYFORWARD_TEXT;
    return product;
}

/// A position may name its product by the code itself.
QString wireCodeOf(const QString& product)
{
    const QString code = getShortProductTypeValue(product);
    return code.isEmpty() ? product : code;
}

} // namespace

namespace TicketOptions {

PickList getSideOptions()
{
    return {Option{C_S_ORDER_BUY_TEXT, C_V_ORDER_BUY}, Option{C_S_ORDER_SELL_TEXT, C_V_ORDER_SELL}};
}

PickList getOrderTypeOptions(const TicketContext& context)
{
    PickList types = usualOrderTypes(context);
    // Added at the end, so it does not become the starting choice, and also added to the single
    // entry of a call-auction series.
    if (context.segment() == C_V_NSE_CASH && NSECALLAUCTION2_ALLOWED)
        types.append(CB);
    return types;
}

// An empty list makes loadScreen answer SegmentNotTraded. Auction instruments on NSEL and MCX get
// EOS alone, and a call-auction series in the first group of segments gets IOC alone.
PickList getValidityOptions(const TicketContext& context)
{
    const bool auction = isAuctionInstrument(context.scrip().getInstrumentId());
    switch (context.segment()) {
    case C_V_NSE_CASH:
    case C_V_NSE_DERIVATIVES:
    case C_V_NSX_DERIVATIVES:
        return context.isCallAuctionSeries() ? PickList{IOC} : PickList{DAY, IOC};
    case C_V_NSEL_DERIVATIVES:
        return auction ? PickList{EOS} : PickList{DAY, IOC, EOS, FOK};
    case C_V_MCX_DERIVATIVES:
        return auction ? PickList{EOS} : PickList{DAY, IOC, GTD, GTC, EOS};
    case C_V_MSX_CASH:
        return context.inMcxsxPreOpen() ? PickList{DAY, EOS} : PickList{DAY, EOS, IOC};
    case C_V_BSE_CASH:
        return {EOSESS, EOTODY, EOSTLM, IOC};
    case C_V_BSE_DERIVATIVES:
    case C_V_NMCE_DERIVATIVES:
        return {DAY, GTD, GTC};
    case C_V_DGCX_DERIVATIVES:
        return {DAY, IOC, GTD, GTC, GTT};
    case C_V_BFX_DERIVATIVES:
    case C_V_NCDEX_DERIVATIVES:
    case C_V_MSX_DERIVATIVES:
        return {DAY, IOC, GTD, GTC};
    case C_V_MSX_FAO:
        return {DAY, IOC, EOS};
    case C_V_ADX_CASH:
    case C_V_DFM_CASH:
        return {DAY, GTD, GTC, GTW, GTM};
    case C_V_OFS_IPO_BONDS:
        return {DAY};
    case C_V_GBOT_DERIVATIVES:
        return {DAY, IOC, EOS, FILL_OR_KILL};
    case C_V_BSECDX_DERIVATIVES:
        return {DAY, IOC};
    default:
        return {};
    }
}

PickList getFillType(const TicketContext& context, int orderType)
{
    // Heads each list, even where there are no fills, because layOutFill keeps the validity in
    // view by this label. A stop-loss with a limit on ADX gets nothing else, and layOutFill hides
    // its fill box.
    const PickItem none{C_S_VALUE_SELECT, C_S_VALUE_SELECT};
    if (context.segment() == C_V_DFM_CASH)
        return {none, FAK, FOK};
    if (context.segment() != C_V_ADX_CASH)
        return {none};
    switch (orderType) {
    case C_V_ORDER_REGULARLOT:
        return {none, AON, FAK};
    case C_V_ORDER_REGULARLOT_MARKET:
        return {none, AT_BEST, FAK};
    case C_V_ORDER_STOPLOSS_MARKET:
        return {none, AT_BEST};
    default:
        return {none};
    }
}

PickList getProductTypes(const TicketContext& context)
{
    const QStringList names = context.allowedProducts.split(C_S_RECORD_DELIMITER, Qt::SkipEmptyParts);
    // Has to happen before defaultProduct is asked. If A and B are allowed and the default is C,
    // the default becomes A; with no products it stays C.
    if (!names.isEmpty() && !names.contains(sessionDefault(context)))
        sessionDefault(context) = names.first();

    const bool barsMarginPlus =
        context.segment() == C_V_MSX_CASH && context.inNormalPreOpen() && context.inSpecialPreOpen();
    PickList products;
    for (const QString& name : names) {
        // A product without a code is still offered, with empty data.
        const QString code = getProductTypeValue(name);
        if (!barsMarginPlus || code != C_S_PRODUCTTYPE_MP_VALUE)
            products.append({code, name});
    }
    return products;
}

QString getProductTypeValue(const QString& name)
{
    return name == C_S_PRODUCTTYPE_OFS_TEXT ? QString() : getShortProductTypeValue(name);
}

QString defaultProduct(const TicketContext& context)
{
    QString product = sessionDefault(context);
    // Delivery is the one session default that NSEL keeps. The label returned may be missing from
    // the list, in which case selectLabel changes nothing.
    if (context.segment() == C_V_NSEL_DERIVATIVES && product != C_S_PRODUCTTYPE_DELIVERY_TEXT)
        return C_S_PRODUCTTYPE_MARGIN_TEXT;
    return product;
}

QString productOfOrder(const TicketContext& context, const PickList& products)
{
    const QString& held = context.order.sProductType;
    const QString wanted = withoutAfterMarket(context, held, wireCodeOf(held));
    // The exact label is tried first, so that it wins over an earlier product with the same code.
    // The second search works out codes from the labels, because `data` is empty for the OFS
    // product.
    auto match = std::ranges::find(products, wanted, &PickItem::label);
    if (match == products.end())
        match = std::ranges::find(products, wireCodeOf(wanted),
                                  [](const PickItem& item) { return wireCodeOf(item.label); });
    // An empty label matches no named product, and loadScreen then answers ProductNotAllowed.
    return match == products.end() ? QString() : match->label;
}

} // namespace TicketOptions
