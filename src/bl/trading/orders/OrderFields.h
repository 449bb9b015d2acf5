#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QString>

/// Everything that an order says. Sides, types, products and validities are held as they are shown ("BUY", "RL").
struct OrderFields {
    static constexpr QLatin1StringView colOff{"1"};
    static constexpr QLatin1StringView colOn{"2"};

    int iOrderReqType = 0;
    QString sOrderSide{};
    /// A market order is "RL" or "SL" at the price "0"; only book rows hold "RL MKT" and "SL MKT".
    QString sOrderType{};
    qint64 iQuantity = 0;
    /// In hundredths of a percent.
    QString sProtPercentage{};
    /// As typed until the exchange's check has passed, in wire units afterwards and on book rows.
    QString sPrice{};
    /// In the same form as the price.
    QString sTriggerPrice{};
    QString sProductType{};
    QString sValidity{};
    QString sDays{};
    /// "hhmmss" from the ticket; "hh:mm:ss" or "-" on book rows.
    QString sGTTtime{};
    ScripPtr oScrip{};
    qint64 iDiscQty = 0;
    /// The exchange's time stamp, in seconds since 1980 began.
    QString sOrderTime{};
    QString sGatewayOrderId{};
    QString sExchangeOrderId{};
    int iClientOrderId = 0;
    QString sAMOId{};
    /// "AMO" while the segment takes after-market orders, else "Open".
    QString sMarketStatus{};
    QString sParticipantId{};
    /// On ADX and DFM: "5" or "7" for private, "6" for no longer private.
    QString sPrivateOrder{};
    /// On ADX and DFM: the ticket's choice until the request is built, the wire value afterwards.
    QString iFillType{};
    /// The leg of a margin-plus order, counted from 1.
    int iLegIndicator = 0;
    /// `colOff` or `colOn`; book rows may hold "OFF" or "ON" instead.
    QString sCOL{};

    bool isStopLoss() const;
    bool isIOC() const;
    bool isMarginPlus() const;
    bool isAfterMarket() const;
    bool isCOLOn() const;
    bool hasKnownRequestType() const;
    /// A modification or a cancellation.
    bool changesPlacedOrder() const;

    bool operator==(const OrderFields&) const = default;
};
