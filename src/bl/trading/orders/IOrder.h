/*
 * Holds one order as a single OrderFields value and leaves checking and copying to the derived
 * classes. Orders are handed around as shared pointers, so a change made through one holder is
 * seen by the others; clone() gives an order that can change on its own. isValidOrder() is not
 * const, so a check may alter the fields, and a caller should read them again afterwards.
 */
#pragma once

#include "bl/trading/orders/CheckResult.h"
#include "bl/trading/orders/OrderFields.h"

#include <memory>
#include <optional>

// Declared ahead so that OrderPtr exists before the class body, where clone() returns one.
class IOrder;
using OrderPtr = std::shared_ptr<IOrder>;

/// One order, on its way from the ticket through the checks and the request into the order book. Setters neither check
/// nor convert; `OrderFields` says what each value means. `OrderManager` makes the right class for an instrument.
class IOrder {
public:
    virtual ~IOrder() = default;
    // Assigning through this base could put the fields of a future into an option order while the
    // object kept its own class and checks. setFields() is the explicit way to take over values.
    IOrder& operator=(const IOrder&) = delete;

    // The reference leads into this order, so later setter calls show through it. Copy the value
    // to keep an earlier state.
    const OrderFields& fields() const { return m_fields; }
    // Replaces every field at once, the instrument included. A caller that wants to keep some must
    // carry them over first, as OrderDetails::updateOrderDetails does with the request type and
    // the market status.
    void setFields(OrderFields fields) { m_fields = std::move(fields); }

    int getOrderRequestType() const { return m_fields.iOrderReqType; }
    void setOrderRequestType(int type) { m_fields.iOrderReqType = type; }
    QString getOrderSide() const { return m_fields.sOrderSide; }
    void setOrderSide(const QString& side) { m_fields.sOrderSide = side; }
    QString getOrderType() const { return m_fields.sOrderType; }
    void setOrderType(const QString& type) { m_fields.sOrderType = type; }
    qint64 getQuantity() const { return m_fields.iQuantity; }
    void setQuantity(qint64 quantity) { m_fields.iQuantity = quantity; }
    QString getProtPercentage() const { return m_fields.sProtPercentage; }
    void setProtPercentage(const QString& hundredths) { m_fields.sProtPercentage = hundredths; }
    QString getPrice() const { return m_fields.sPrice; }
    void setPrice(const QString& price) { m_fields.sPrice = price; }
    QString getTriggerPrice() const { return m_fields.sTriggerPrice; }
    void setTriggerPrice(const QString& price) { m_fields.sTriggerPrice = price; }
    QString getProductType() const { return m_fields.sProductType; }
    void setProductType(const QString& product) { m_fields.sProductType = product; }
    QString getValidity() const { return m_fields.sValidity; }
    void setValidity(const QString& validity) { m_fields.sValidity = validity; }
    QString getDays() const { return m_fields.sDays; }
    void setDays(const QString& days) { m_fields.sDays = days; }
    QString getGTTtime() const { return m_fields.sGTTtime; }
    void setGTTtime(const QString& time) { m_fields.sGTTtime = time; }
    // May be null. DerivativeOrder::isValidOrder and ExchangeManager::SubmitOrder test it before
    // they go on.
    ScripPtr getScripDetails() const { return m_fields.oScrip; }
    void setScripDetails(const ScripPtr& scrip) { m_fields.oScrip = scrip; }
    qint64 getDisclosedQty() const { return m_fields.iDiscQty; }
    void setDisclosedQty(qint64 quantity) { m_fields.iDiscQty = quantity; }
    QString getOrderTime() const { return m_fields.sOrderTime; }
    void setOrderTime(const QString& time) { m_fields.sOrderTime = time; }
    // For a posted modification or cancellation, an answer is matched on this number; for a new
    // order it is matched on the client order number.
    QString getGatewayOrderId() const { return m_fields.sGatewayOrderId; }
    void setGatewayOrderId(const QString& id) { m_fields.sGatewayOrderId = id; }
    QString getExchangeOrderId() const { return m_fields.sExchangeOrderId; }
    void setExchangeOrderId(const QString& id) { m_fields.sExchangeOrderId = id; }
    int getClientOrderId() const { return m_fields.iClientOrderId; }
    // SubmitOrder sets this once the exchange's rules have passed, and only when the order does
    // not change a placed one; a modification or cancellation keeps the number it came with.
    void setClientOrderId(int id) { m_fields.iClientOrderId = id; }
    QString getAMOId() const { return m_fields.sAMOId; }
    void setAMOId(const QString& id) { m_fields.sAMOId = id; }
    QString getMarketStatus() const { return m_fields.sMarketStatus; }
    void setMarketStatus(const QString& status) { m_fields.sMarketStatus = status; }
    QString getParticipantId() const { return m_fields.sParticipantId; }
    void setParticipantId(const QString& id) { m_fields.sParticipantId = id; }
    QString getPrivateOrder() const { return m_fields.sPrivateOrder; }
    void setPrivateOrder(const QString& code) { m_fields.sPrivateOrder = code; }
    QString getFillType() const { return m_fields.iFillType; }
    void setFillType(const QString& code) { m_fields.iFillType = code; }
    int getLegIndicator() const { return m_fields.iLegIndicator; }
    void setLegIndicator(int leg) { m_fields.iLegIndicator = leg; }
    QString getCOL() const { return m_fields.sCOL; }
    void setCOL(const QString& flag) { m_fields.sCOL = flag; }

    /// Checks the typed values against the instrument, before the exchange's rules do. Nothing when this class has no
    /// check for the instrument: such an order must not go on.
    virtual std::optional<CheckResult> isValidOrder() = 0;
    /// A copy of the same class that shares the instrument.
    virtual OrderPtr clone() const = 0;

protected:
    IOrder() = default;
    // Protected, so that the derived classes can copy themselves in clone() while outside code
    // cannot copy an order through this base.
    IOrder(const IOrder&) = default;

private:
    // Private, so derived checks read through fields() and write through the setters.
    OrderFields m_fields;
};
