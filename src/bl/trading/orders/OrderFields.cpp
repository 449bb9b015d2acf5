/*
 * Answers yes-or-no questions about an order by comparing its shown texts and its request type
 * with the shared constants, so that callers need not know the spellings.
 */
#include "bl/trading/orders/OrderFields.h"

#include "common/Instruments.h"
#include "common/OrderVocabulary.h"
#include "common/Texts.h"

using namespace Constants;

bool OrderFields::isStopLoss() const
{
    return sOrderType == C_S_ORDER_STOPLOSS_TEXT;
}

bool OrderFields::isIOC() const
{
    return sValidity == C_S_VALUE_IOC;
}

bool OrderFields::isMarginPlus() const
{
    return sProductType == C_S_PRODUCTTYPE_MP_TEXT;
}

bool OrderFields::isAfterMarket() const
{
    return sMarketStatus == C_S_AMO_TEXT;
}

bool OrderFields::isCOLOn() const
{
    return sCOL == colOn || sCOL == C_S_ON;
}

bool OrderFields::hasKnownRequestType() const
{
    // A range test, so it relies on the request codes from entry to square-off being consecutive.
    return iOrderReqType >= C_V_ORDER_REQUEST_ENTRY && iOrderReqType <= C_V_ORDER_REQUEST_SQUAREOFF;
}

bool OrderFields::changesPlacedOrder() const
{
    return iOrderReqType == C_V_ORDER_REQUEST_MODIFY || iOrderReqType == C_V_ORDER_REQUEST_CANCEL;
}
