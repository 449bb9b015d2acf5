#include "common/OrderVocabulary.h"

#include "common/CodeTable.h"
#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/WireValues.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto sides = std::to_array<CodeText>({
    {C_V_ORDER_BUY, C_S_ORDER_BUY_TEXT},
    {C_V_ORDER_SELL, C_S_ORDER_SELL_TEXT},
});

constexpr auto orderTypes = std::to_array<CodeText>({
    {C_V_ORDER_REGULARLOT, C_S_ORDER_REGULARLOT_TEXT},
    {C_V_ORDER_REGULARLOT_MARKET, C_S_ORDER_REGULARLOT_MARKET_TEXT},
    {C_V_ORDER_STOPLOSS, C_S_ORDER_STOPLOSS_TEXT},
    {C_V_ORDER_STOPLOSS_MARKET, C_S_ORDER_STOPLOSS_MARKET_TEXT},
    {C_V_ORDER_AUCBI, C_S_ORDER_REGULARLOT_TEXT},
    {C_V_ORDER_AUCSO, C_S_ORDER_REGULARLOT_TEXT},
    {C_V_ORDER_AUCTBI, C_S_ORDER_REGULARLOT_TEXT},
    {C_V_ORDER_CALLAUCTION, C_S_ORDER_CALLAUCTION_TEXT},
    {C_V_ORDER_CALLAUCTION2, C_S_ORDER_CALLAUCTION2_TEXT},
});

constexpr auto validities = std::to_array<CodeText>({
    {C_V_ORDER_VALID_TILL_DAY, C_S_VALUE_DAY},
    {C_V_ORDER_GTD, C_S_VALUE_GTD},
    {C_V_ORDER_GTC, C_S_VALUE_GTC},
    {C_V_ORDER_IOC, C_S_VALUE_IOC},
    {C_V_ORDER_EOS, C_S_VALUE_EOS},
    {C_V_ORDER_FOK, C_S_VALUE_FOK_TEXT},
    {C_V_ORDER_FOK, C_S_VALUE_FOK},
    {C_V_ORDER_GTT, C_S_VALUE_GTT},
    {C_V_ORDER_FAK, C_S_VALUE_FAK},
    {C_V_ORDER_GTM, C_S_VALUE_GTM},
    {C_V_ORDER_GTW, C_S_VALUE_GTW},
});

constexpr auto bseCashValidities = std::to_array<CodeText>({
    {C_V_ORDER_EOSESS, C_S_VALUE_EOSESS},
    {C_V_ORDER_EOTODY, C_S_VALUE_EOTODY},
    {C_V_ORDER_EOSTLM, C_S_VALUE_EOSTLM},
    {C_V_ORDER_IOC, C_S_VALUE_IOC},
});

constexpr auto fillChoices = std::to_array<CodeText>({
    {C_V_ORDER_AON, C_S_VALUE_AON},
    {C_V_ORDER_ATBEST, C_S_VALUE_ATBEST},
    {C_V_ORDER_FOK, C_S_VALUE_FOK},
    {C_V_ORDER_FAK, C_S_VALUE_FAK},
});

constexpr auto fillWireValues = std::to_array<CodeText>({
    {1, C_S_VALUE_AON},
    {2, C_S_VALUE_ATBEST},
    {C_V_ORDER_FOK, C_S_VALUE_FOK},
    {C_V_ORDER_FOK, C_S_VALUE_FOK_TEXT},
    {C_V_ORDER_FAK, C_S_VALUE_FAK},
});

struct Product {
    QLatin1StringView wireValue;
    QLatin1StringView text;
};

// The first row of a wire value holds its name in the cash segments.
constexpr auto products = std::to_array<Product>({
    {C_S_PRODUCTTYPE_MARGIN_VALUE, C_S_PRODUCTTYPE_MARGIN_TEXT},
    {C_S_PRODUCTTYPE_MARGIN_VALUE, C_S_PRODUCTTYPE_INTRADAY_TEXT},
    {C_S_PRODUCTTYPE_OFS_VALUE, C_S_PRODUCTTYPE_OFS_TEXT},
    {C_S_PRODUCTTYPE_DELIVERY_VALUE, C_S_PRODUCTTYPE_DELIVERY_TEXT},
    {C_S_PRODUCTTYPE_DELIVERY_VALUE, C_S_PRODUCTTYPE_CARRYFORWARD_TEXT},
    {C_S_PRODUCTTYPE_MTF_VALUE, C_S_PRODUCTTYPE_MTF_TEXT},
    {C_S_PRODUCTTYPE_MP_VALUE, C_S_PRODUCTTYPE_MP_TEXT},
    {C_S_PRODUCTTYPE_PTST_VALUE, C_S_PRODUCTTYPE_PTST_TEXT},
    {C_S_PRODUCTTYPE_AMO_MARGIN_VALUE, C_S_PRODUCTTYPE_AMO_MARGIN_TEXT},
    {C_S_PRODUCTTYPE_AMO_MARGIN_VALUE, C_S_PRODUCTTYPE_AMO_INTRADAY_TEXT},
    {C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE, C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT},
    {C_S_PRODUCTTYPE_AMO_DELIVERY_VALUE, C_S_PRODUCTTYPE_AMO_CARRYFORWARD_TEXT},
});

constexpr std::array cashLikeSegments{
    C_V_NSE_CASH, C_V_BSE_CASH, C_V_ADX_CASH, C_V_DFM_CASH, C_V_MSX_CASH, C_V_NSEL_DERIVATIVES,
};

constexpr auto responseTypes = std::to_array<CodeText>({
    {C_V_ORDER_REQUEST_ENTRY, C_V_ORDER_REQUEST_ENTRY_TEXT},
    {C_V_ORDER_REQUEST_MODIFY, C_V_ORDER_REQUEST_MODIFY_TEXT},
    {C_V_ORDER_REQUEST_CANCEL, C_V_ORDER_REQUEST_CANCEL_TEXT},
    {C_V_ORDER_RESPONSE_ERROR, C_V_ORDER_REQUEST_REJECTED_TEXT},
    {C_V_ORDER_REQUEST_MODIFY_ERROR, C_V_ORDER_REQUEST_REJECTED_TEXT},
    {C_V_ORDER_REQUEST_CANCEL_ERROR, C_V_ORDER_REQUEST_REJECTED_TEXT},
});

constexpr auto statuses = std::to_array<CodeText>({
    {C_V_ORDERSTATUS_DEVICEXMITTED, C_S_ORDERSTATUS_DEVICEXMITTE_TEXT},
    {C_V_ORDERSTATUS_GATEWAYXMITTED, C_S_ORDERSTATUS_GATEWAYXMITTED_TEXT},
    {C_V_ORDERSTATUS_OMSXMITTED, C_S_ORDERSTATUS_OMSXMITTED_TEXT},
    {C_V_ORDERSTATUS_EXCHANGEXMITTED, C_S_ORDERSTATUS_EXCHANGEXMITTED_TEXT},
    {C_V_ORDERSTATUS_PENDING, C_S_ORDERSTATUS_PENDING_TEXT},
    {C_V_ORDERSTATUS_CANCELLED, C_S_ORDERSTATUS_CANCEL_TEXT},
    {C_V_ORDERSTATUS_EXECUTED, C_S_ORDERSTATUS_EXECUTED_TEXT},
    {C_V_ORDERSTATUS_ADMINPENDING, C_S_ORDERSTATUS_ADMINPENDING_TEXT},
    {C_V_ORDERSTATUS_GATEWAYREJECT, C_S_ORDERSTATUS_GATEWAYREJECT_TEXT},
    {C_V_ORDERSTATUS_OMSREJECT, C_S_ORDERSTATUS_OMSREJECT_TEXT},
    {C_V_ORDERSTATUS_ORDERERROR, C_S_ORDERSTATUS_ORDERERROR_TEXT},
    {C_V_ORDERSTATUS_FROZEN, C_S_ORDERSTATUS_FROZEN_TEXT},
    {C_V_ORDERSTATUS_MINIADMINPENDING, C_S_ORDERSTATUS_MINIADMINPENDING_TEXT},
    {C_V_ORDERSTATUS_ADMINACCEPT, C_S_ORDERSTATUS_ADMINACCEPT_TEXT},
    {C_V_ORDERSTATUS_ADMINREJECT, C_S_ORDERSTATUS_ADMINREJECT_TEXT},
    {C_V_ORDERSTATUS_ADMINMODIFY, C_S_ORDERSTATUS_ADMINMODIFY_TEXT},
    {C_V_ORDERSTATUS_ADMINCANCEL, C_S_ORDERSTATUS_ADMINCANCEL_TEXT},
    {C_V_ORDERSTATUS_AMOSUBMITTED, C_S_ORDERSTATUS_AMOSUBMITTED_TEXT},
    {C_V_ORDERSTATUS_AMOCANCELLED, C_S_ORDERSTATUS_AMOCANCELLED_TEXT},
    {C_V_ORDERSTATUS_OMSMODIFYXMITTED, C_S_ORDERSTATUS_OMS_MODIFY_XMITTED},
    {C_V_ORDERSTATUS_OMSCANCELXMITTED, C_S_ORDERSTATUS_OMS_CANCEL_XMITTED},
    {C_V_ORDERSTATUS_ACKNOWLEDGEERROR, C_S_ORDERSTATUS_ACKNOWLEDGEERROR_TEXT},
});

constexpr auto loginSources = std::to_array<CodeText>({
    {'A', C_S_ADMIN_TEXT},
    {'I', C_S_ZUNO_TEXT},
    {'D', C_S_ZUNO_DMA_TEXT},
    {'N', C_S_TESSAN_TEXT},
    {'L', C_S_TESSAN_TEXT},
    {'S', C_S_KVR_TEXT},
    {'Z', C_S_DMQ_TEXT},
    {'C', C_S_CALL_N_TRADE_TEXT},
    {'Y', C_S_MIVO_TEXT},
    {'R', C_S_NRI_TEXT},
    {'F', C_S_ZAVIZADOR_TEXT},
    {'H', C_S_ZAVIZADOR_DMA_TEXT},
    {'E', C_S_TESSANPLUS_WEB_TEXT},
    {'B', C_S_TESSANPLUS_EXE_TEXT},
    {'V', C_S_MEMBER_TEXT},
    {'P', C_S_BO_ENGINE_TEXT},
    {'p', C_S_API_MOBILE_TEXT},
});

/// The oldest servers know margin and delivery by their cash names in every segment.
bool usesCashProductNames(int segmentId)
{
    return std::ranges::count(cashLikeSegments, segmentId) > 0 || strManagerVersion == C_S_MANAGER_VER_9105;
}

bool isSwitchedOff(int orderType)
{
    return orderType == C_V_ORDER_CALLAUCTION2 && !NSECALLAUCTION2_ALLOWED;
}

} // namespace

namespace Utilities {

QString getOrderSideText(int side)
{
    return textOfCode(sides, side);
}

QString getOrderTypeText(int orderType, int segmentId)
{
    // Outside NSE cash 11 is the trading sell-out auction, and MCXSX cash has a use of its own for 12.
    if ((orderType == C_V_ORDER_AUCTSI && segmentId != C_V_NSE_CASH)
        || (orderType == C_V_ORDER_CALLAUCTION2 && segmentId == C_V_MSX_CASH))
        return C_S_ORDER_REGULARLOT_TEXT;
    return isSwitchedOff(orderType) ? QString() : textOfCode(orderTypes, orderType);
}

int getOrderType(const QString& text)
{
    const int orderType = codeOfText(orderTypes, text).value_or(0);
    return isSwitchedOff(orderType) ? 0 : orderType;
}

QString GetValidityName(int validity, int segmentId)
{
    return segmentId == C_V_BSE_CASH ? textOfCode(bseCashValidities, validity) : textOfCode(validities, validity);
}

int GetValidityValue(const QString& text)
{
    return codeOfText(validities, text).value_or(codeOfText(bseCashValidities, text).value_or(-1));
}

QString getFillTypeTextFromValue(const QString& code, bool longForm)
{
    const int choice = toInt(code);
    return longForm && choice == C_V_ORDER_FOK ? C_S_VALUE_FOK_TEXT : textOfCode(fillChoices, choice);
}

QString getFillTypeValueFromText(const QString& text)
{
    const auto value = codeOfText(fillWireValues, text);
    return value ? QString::number(*value) : QString();
}

QString getProductTypeText(const QString& wireValue, int segmentId)
{
    if (wireValue == C_S_PRODUCTTYPE_OFS_VALUE && segmentId == C_V_OFS_IPO_BONDS)
        return C_S_PRODUCTTYPE_OFS_TEXT;
    if (!usesCashProductNames(segmentId)) {
        if (wireValue == C_S_PRODUCTTYPE_MARGIN_VALUE)
            return C_S_PRODUCTTYPE_INTRADAY_TEXT;
        if (wireValue == C_S_PRODUCTTYPE_DELIVERY_VALUE)
            return C_S_PRODUCTTYPE_CARRYFORWARD_TEXT;
    }
    const auto row = std::ranges::find_if(products, [&](const Product& each) { return each.wireValue == wireValue; });
    return row == products.end() ? QString() : row->text;
}

QString getShortProductTypeValue(const QString& text)
{
    const auto row = std::ranges::find_if(products, [&](const Product& each) { return each.text == text; });
    return row == products.end() ? QString() : row->wireValue;
}

QString getAllowedProductType(const std::optional<QStringList>& allowedProducts, int segmentId)
{
    if (!allowedProducts || segmentId == 0)
        return u"-1"_s;
    for (const QString& entry : *allowedProducts) {
        const QStringList pieces = entry.split(C_S_EXCHANGE_DELIMITER);
        if (pieces.size() < 2 || toInt(pieces[0]) != segmentId)
            continue;
        QStringList texts;
        for (const QString& record : pieces[1].split(C_S_RECORD_DELIMITER))
            texts.append(record.section(C_S_NAMEVALUE_DELIMITER, 0, 0));
        return texts.join(C_S_RECORD_DELIMITER);
    }
    return {};
}

QString getOrderStatus(int status)
{
    return textOfCode(statuses, status);
}

QString getOrderResponseType(int responseType)
{
    return textOfCode(responseTypes, responseType);
}

QString getUserRemarks(const QString& source)
{
    return source.isEmpty() ? QString() : textOfCode(loginSources, source.front().unicode());
}

} // namespace Utilities
