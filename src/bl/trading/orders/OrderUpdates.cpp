/*
 * Keeps a book row in step with its order, from the placeholder made on sending through requests,
 * acknowledgements, responses, fills and triggers. showRequest saves the row's state before it
 * shows unconfirmed values, partly as a snapshot in the row's old values and partly in
 * oBeforeRequest. A refusal goes back to that state through revert, and applyResponse clears
 * oBeforeRequest and takes a new snapshot. While oBeforeRequest is set, the row may show what was
 * asked for and not what the server holds. applyFill relies on canTakeFill having been asked
 * first.
 */
#include "bl/trading/orders/OrderUpdates.h"

#include "bl/trading/orders/OrderTerms.h"
#include "common/Clock.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Prices.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/WireValues.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

void setEmptyValues(IOrder& order)
{
    OrderTerms::dropZeroStrike(*order.getScripDetails());
    if (order.getDays() == C_S_ZERO)
        order.setDays({});
    // The trigger is read as a number, so 0, 0.00 and negative values all become empty, while the
    // days above must match the zero text exactly.
    if (const auto trigger = leadingReal(order.getTriggerPrice()); trigger && *trigger <= 0)
        order.setTriggerPrice({});
}

qint64 plainQuantity(const BookRecord& response, int tag)
{
    // A field holding anything but digits, such as a sign, counts as zero.
    return response.holdsOnlyDigits(tag) ? response.quantity(tag) : 0;
}

qint64 totalQuantity(const BookRecord& response)
{
    // The order's quantity is rebuilt from its parts: 30 traded and 70 pending make 100.
    return plainQuantity(response, C_V_TAG_TRADEDQTY) + plainQuantity(response, C_V_TAG_PENDINGQTY);
}

int statusOf(const BookRecord& response)
{
    return response.holdsOnlyDigits(C_V_TAG_ORDSTATUS) ? response.number(C_V_TAG_ORDSTATUS) : 0;
}

QString colText(const QString& flag)
{
    if (flag == OrderFields::colOn)
        return C_S_ON;
    // Any other flag gives a null string, so an unknown state is not shown as off.
    return flag == OrderFields::colOff ? C_S_OFF : QString();
}

/// What every response says of its order, even one that refuses a change.
void takeCommonValues(OrderDetails& row, const BookRecord& response)
{
    IOrder& order = *row.oIOrder;
    order.setPrivateOrder(response.text(C_V_TAG_PRIVATEORDER));
    order.setCOL(colText(response.text(C_V_TAG_COL)));
    // The fill type survives a response that leaves it out, whereas the private flag and COL above
    // are overwritten even by an empty value.
    if (!response.isEmpty(C_V_TAG_FILLTYPE))
        order.setFillType(response.text(C_V_TAG_FILLTYPE));
    order.setOrderSide(response.side());
    order.setParticipantId(response.text(C_V_TAG_PARTICIPANT_ID));
    order.setExchangeOrderId(response.exchangeOrderId());
    order.setOrderTime(response.text(C_V_TAG_ORDERTIME));
    order.setAMOId(response.text(C_V_TAG_AMOID));
    order.setGTTtime(OrderDetails::goodTillTime(response.validity(), response.text(C_V_TAG_GTT_TIME)));
    row.sTime = response.displayTime();
    row.sReason = response.text(C_V_TAG_ERRSTRING);
}

void takeTerms(OrderDetails& row, const BookRecord& response)
{
    row.iTradedQty = plainQuantity(response, C_V_TAG_TRADEDQTY);
    row.iPendingQty = plainQuantity(response, C_V_TAG_PENDINGQTY);
    row.iOrderStatus = statusOf(response);

    IOrder& order = *row.oIOrder;
    order.setOrderType(response.orderType());
    order.setValidity(response.validity());
    order.setProductType(response.productType());
    order.setPrice(response.text(C_V_TAG_ORDPRICE));
    order.setTriggerPrice(response.text(C_V_TAG_TRIGPRICE));
    order.setQuantity(totalQuantity(response));
    // Needs the pending quantity set above. If 50 are disclosed but only 40 are still pending, the
    // row shows 40.
    order.setDisclosedQty(std::min(response.quantity(C_V_TAG_DISCLOSEDQTY), row.iPendingQty));
    order.setDays(response.text(C_V_TAG_ORDGTD));
}

void takeOrigin(OrderDetails& row, const BookRecord& response)
{
    if (response.holdsOnlyDigits(C_V_TAG_PRE_ORDER))
        row.iPreOrderStatus = response.number(C_V_TAG_PRE_ORDER);
    // Without remarks in the response, the row keeps the origins it already has.
    if (!response.isEmpty(C_V_TAG_USER_REMARKS)) {
        row.sInitiatedFrom = response.initiatedFromRemarks();
        row.sModifiedFrom = response.modifiedFromRemarks();
    }
}

// The segment is a parameter because a response's text takes it from the message and a trade's
// text from the instrument.
QString shownPrice(const IOrder& order, int segmentId)
{
    const ScripPtr scrip = order.getScripDetails();
    return ConvertToDecimal(order.getPrice(),
                            getExchangeDecimalDetails(segmentId, scrip->getInstrumentId(), scrip->getDecimalLocator()));
}

} // namespace

namespace OrderUpdates {

OrderDetailsPtr placeholderFor(const IOrder& order)
{
    OrderFields fields = order.fields();
    // An order that is sent again may still hold the ids and time of its earlier sending, which
    // must not pass to the new row.
    fields.sOrderTime = fields.sGatewayOrderId = fields.sExchangeOrderId = fields.sAMOId = QString();
    OrderDetailsPtr row = OrderDetails::createOrderDetails(
        {.order = fields, .pendingQty = fields.iQuantity, .status = C_V_ORDERSTATUS_DEVICEXMITTED});
    // A null row is handed on, so the caller must test the result.
    if (!row)
        return row;
    setEmptyValues(*row->oIOrder);
    // By the broker's clock, so that the row compares with the order times of the others.
    const QDateTime brokersNow = Clock::current().now().addMSecs(-iServerTimeDifference.value_or(0));
    // A difference of 2000 takes two seconds off the local time. Until the difference is known,
    // the local time stands.
    row->sSentTime = brokersNow.toString(u"yyyy-MM-dd HHmmss");
    return row;
}

void showRequest(OrderDetails& row, const IOrder& order)
{
    // Behind an unanswered request the row's values are not the server's.
    if (!row.oBeforeRequest) {
        // Both are needed: the snapshot holds the traded and pending quantities and the status,
        // which lie outside the order's fields, and oBeforeRequest holds the fields that have no
        // old value of their own. A second request before the answer leaves both alone.
        row.takeSnapshot();
        row.oBeforeRequest = row.oIOrder->fields();
    }
    // Otherwise acknowledgeChange would take the acknowledgement of this request for a repeat of
    // one already answered.
    row.iAnsweredChange = 0;
    // A cancellation asks for no new terms, so the row keeps its own.
    if (order.getOrderRequestType() != C_V_ORDER_REQUEST_MODIFY)
        return;
    // A copy, because the sender may go on to change its order and send it again.
    row.oIOrder->setFields(order.fields());
    // This figure is provisional: the response replaces it, or revert puts back the old one.
    row.iPendingQty = order.getQuantity();
    setEmptyValues(*row.oIOrder);
}

void revert(OrderDetails& row)
{
    IOrder& order = *row.oIOrder;
    // The full set of fields goes back first, and the snapshot then overwrites those it also
    // holds. The exchange empties oBeforeRequest, so the row no longer counts as waiting, and a
    // further revert works from the snapshot alone.
    if (const auto before = std::exchange(row.oBeforeRequest, std::nullopt))
        order.setFields(*before);
    order.setOrderType(row.sOldOrderType);
    order.setQuantity(row.iOldQuantity);
    order.setDisclosedQty(row.iOldDiscQty);
    order.setPrice(row.sOldPrice);
    order.setTriggerPrice(row.sOldTrigPrice);
    order.setValidity(row.sOldValidity);
    order.setDays(row.sOldDays);
    order.setProductType(row.sOldProductType);
    row.iTradedQty = row.iOldTradedQty;
    row.iPendingQty = row.iOldPendingQty;
    row.iOrderStatus = row.iOldOrderStatus;
}

void acknowledgeChange(OrderDetails& row, const BookRecord& acknowledgement)
{
    // A repeated or overtaken acknowledgement would show a settled order as still being changed.
    if (row.iAnsweredChange == acknowledgement.number(C_V_TAG_ORDRESPONSE_TYPE)
        && acknowledgement.isEmpty(C_V_TAG_ERRSTRING))
        return;
    row.sReason = acknowledgement.text(C_V_TAG_ERRSTRING);
    // Only an error text ends the request here. Otherwise just the status changes, and
    // oBeforeRequest stays set until applyResponse settles the row.
    if (!row.sReason.isEmpty())
        revert(row);
    else if (acknowledgement.number(C_V_TAG_ORDRESPONSE_TYPE) == C_V_ORDER_REQUEST_CANCEL)
        row.iOrderStatus = C_V_ORDERSTATUS_OMSCANCELXMITTED;
    else
        row.iOrderStatus = C_V_ORDERSTATUS_OMSMODIFYXMITTED;
}

bool applyResponse(OrderDetails& row, const BookRecord& response)
{
    const int type = response.number(C_V_TAG_ORDRESPONSE_TYPE);
    // The range test depends on the numeric order of the request codes, from entry to cancel
    // error. A response outside it, or one marked as a modify or cancel reject, does not count as
    // an answer.
    const bool answers = type >= C_V_ORDER_REQUEST_ENTRY && type <= C_V_ORDER_REQUEST_CANCEL_ERROR
                         && response.number(C_V_TAG_MODIFY_CANCEL_REJECT) != C_V_MODIFY_CANCEL_REJECT_VAL;
    // Here the error status is the request's; the order itself lives on.
    const bool changeRefused = statusOf(response) == C_V_ORDERSTATUS_ORDERERROR
                               && (type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_MODIFY_ERROR
                                   || type == C_V_ORDER_REQUEST_CANCEL_ERROR);

    // A refused new order is no refused change: it takes its terms, error status included, from
    // the response. Refused changes and responses that are no answer restore the saved terms.
    if (answers && !changeRefused)
        takeTerms(row, response);
    else
        revert(row);
    // Must follow revert, which would otherwise put the old ids, times and side back over the ones
    // taken here.
    takeCommonValues(row, response);
    if (answers)
        takeOrigin(row, response);
    // Set for success and error alike, so that an acknowledgement arriving after its response is
    // ignored by acknowledgeChange.
    if (type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_MODIFY_ERROR)
        row.iAnsweredChange = C_V_ORDER_REQUEST_MODIFY;
    else if (type == C_V_ORDER_REQUEST_CANCEL || type == C_V_ORDER_REQUEST_CANCEL_ERROR)
        row.iAnsweredChange = C_V_ORDER_REQUEST_CANCEL;
    row.oBeforeRequest.reset();
    // The settled values become the state to which a later refusal returns.
    row.takeSnapshot();
    return answers;
}

bool hasEnded(const OrderDetails& row)
{
    static constexpr std::array ended{C_V_ORDERSTATUS_CANCELLED,     C_V_ORDERSTATUS_EXECUTED,
                                      C_V_ORDERSTATUS_GATEWAYREJECT, C_V_ORDERSTATUS_OMSREJECT,
                                      C_V_ORDERSTATUS_ORDERERROR,    C_V_ORDERSTATUS_ADMINREJECT,
                                      C_V_ORDERSTATUS_AMOCANCELLED};
    return std::ranges::find(ended, row.iOrderStatus) != ended.end();
}

bool wasRejected(const OrderDetails& row)
{
    // An acknowledge error is listed here but not in hasEnded, so such a row counts as rejected
    // without having ended.
    static constexpr std::array rejected{C_V_ORDERSTATUS_GATEWAYREJECT, C_V_ORDERSTATUS_OMSREJECT,
                                         C_V_ORDERSTATUS_ORDERERROR, C_V_ORDERSTATUS_ADMINREJECT,
                                         C_V_ORDERSTATUS_ACKNOWLEDGEERROR};
    return std::ranges::find(rejected, row.iOrderStatus) != rejected.end();
}

bool canTakeFill(const OrderDetails& row, qint64 quantity)
{
    // During a request the pending quantity may be the requested one, and the coming response sets
    // traded and pending outright, so a fill added now would rest on a provisional figure. With 40
    // pending and nothing in flight, a fill of 40 is taken and one of 41 is not.
    const bool inFlight = row.oBeforeRequest || row.iOrderStatus == C_V_ORDERSTATUS_OMSMODIFYXMITTED
                          || row.iOrderStatus == C_V_ORDERSTATUS_OMSCANCELXMITTED;
    return !inFlight && quantity > 0 && quantity <= row.iPendingQty;
}

void applyFill(OrderDetails& row, const BookRecord& trade)
{
    const qint64 quantity = trade.quantity(C_V_TAG_ORIGQTY);
    row.iTradedQty += quantity;
    row.iPendingQty -= quantity;
    // With 100 pending, a fill of 30 leaves 70 and the status as it was; another of 70 ends the
    // order. A fill larger than the pending quantity would go below zero and miss this test.
    if (row.iPendingQty == 0)
        row.iOrderStatus = C_V_ORDERSTATUS_EXECUTED;

    IOrder& order = *row.oIOrder;
    // The disclosed part cannot exceed what is left, so it drops to zero with the last fill.
    order.setDisclosedQty(std::min(order.getDisclosedQty(), row.iPendingQty));
    order.setOrderTime(trade.text(C_V_TAG_ORDERTIME));
    // Without a new snapshot, a later revert would bring back the quantities from before the fill.
    row.takeSnapshot();
}

void applyTrigger(OrderDetails& row, const BookRecord& trigger)
{
    // Takes its fields by value and returns them, so the same change can be made to the shown
    // order and to the saved one.
    const auto triggered = [&trigger](OrderFields order) {
        order.sOrderType = C_S_ORDER_REGULARLOT_TEXT;
        order.sTriggerPrice = C_S_ZERO;
        order.sPrice = trigger.text(C_V_TAG_ORDPRICE);
        order.sExchangeOrderId = trigger.exchangeOrderId();
        order.sOrderTime = trigger.text(C_V_TAG_ORDERTIME);
        order.sProductType = trigger.productType();
        return order;
    };
    IOrder& order = *row.oIOrder;
    order.setFields(triggered(order.fields()));

    // The trigger stands even if a request in flight is refused.
    if (row.oBeforeRequest)
        row.oBeforeRequest = triggered(*row.oBeforeRequest);
    // Only what the trigger changed is saved. A full snapshot could store the unconfirmed quantity
    // of a request in flight as the one to go back to.
    row.sOldOrderType = order.getOrderType();
    row.sOldTrigPrice = order.getTriggerPrice();
    row.sOldPrice = order.getPrice();
    row.sOldProductType = order.getProductType();
}

QString responseText(const OrderDetails& row, const BookRecord& response, const QString& closingText)
{
    const IOrder& order = *row.oIOrder;
    const ScripPtr scrip = order.getScripDetails();
    // Side, product, price and validity come from the row, so they match the response only once
    // applyResponse has run. All values go into one arg call, so a percent sign inside a
    // description is not taken for a place marker.
    return u" %1 %2 %3 %4 %5 %6@%7 %8 %9, %10"_s.arg(
        scrip->getScripDesc(), scrip->getSeries(), order.getOrderSide(), order.getProductType(), order.getOrderType(),
        QString::number(totalQuantity(response)), shownPrice(order, response.number(C_V_TAG_MKTSEGID)),
        order.getValidity(), getOrderResponseType(response.number(C_V_TAG_ORDRESPONSE_TYPE)), closingText);
}

QString tradeText(const OrderDetails& trade)
{
    const IOrder& order = *trade.oIOrder;
    const ScripPtr scrip = order.getScripDetails();
    // The last word is the name of the executed status, whatever status the trade's row holds.
    return u"TRADE: NO %1 %2 %3 %4 %5@%6 %7"_s.arg(trade.sTradeNo, order.getOrderSide(), scrip->getScripDesc(),
                                                   scrip->getSeries(), QString::number(trade.iTradedQty),
                                                   shownPrice(order, scrip->getMarketSegmentId()),
                                                   getOrderStatus(C_V_ORDERSTATUS_EXECUTED));
}

} // namespace OrderUpdates
