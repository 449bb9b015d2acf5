/*
 * Holds the state of one request to the broker: what was sent, the stage it has reached, and how
 * long it has been followed. The constructors fix its identity, with a fresh UUID as key and the
 * sending date as its day. Later calls only record what they are given; which stage comes next is
 * decided by the caller.
 */
#include "bl/trading/requests/RequestLife.h"

#include "bl/trading/instruments/Scrip.h"
#include "common/Clock.h"
#include "common/OrderVocabulary.h"

#include <QUuid>

#include <algorithm>

using namespace Constants;

namespace {

// Any request type other than the three named counts as an entry.
RequestLife::Kind kindOf(const IOrder& order)
{
    switch (order.getOrderRequestType()) {
    case C_V_ORDER_REQUEST_MODIFY:
        return RequestLife::Kind::Modification;
    case C_V_ORDER_REQUEST_CANCEL:
        return RequestLife::Kind::Cancellation;
    case C_V_ORDER_REQUEST_SQUAREOFF:
        return RequestLife::Kind::SquareOff;
    default:
        return RequestLife::Kind::Entry;
    }
}

} // namespace

RequestLife::RequestLife(int serial, const IOrder& sent, QDateTime sentAt)
    : m_serial(serial)
    , m_kind(kindOf(sent))
    , m_clientOrderId(sent.getClientOrderId())
    , m_gatewayOrderId(sent.fields().changesPlacedOrder() ? sent.getGatewayOrderId() : QString())
    , m_order(sent.clone())
    , m_sentAt(std::move(sentAt))
    , m_key(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_day(m_sentAt.date())
    , m_followedSince(Clock::current().steady())
{
    // Without scrip details a square-off gets no position here.
    if (m_kind == Kind::SquareOff && m_order->getScripDetails()) {
        const Scrip& scrip = *m_order->getScripDetails();
        // The ticket names the product as it shows it; the position goes by the wire value.
        const QString product = Utilities::getShortProductTypeValue(m_order->getProductType());
        m_position = Position{scrip.getMarketSegmentId(), scrip.getTokenNo(),
                              product.isEmpty() ? m_order->getProductType() : product};
    }
}

RequestLife::RequestLife(int serial, const ConversionSent& sent, QDateTime sentAt)
    : m_serial(serial)
    , m_kind(Kind::Conversion)
    , m_clientOrderId(sent.clientOrderId)
    , m_position(sent.position)
    , m_conversionQuantity(sent.quantity)
    , m_conversionSide(sent.side)
    , m_sentAt(std::move(sentAt))
    , m_key(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_day(m_sentAt.date())
    , m_followedSince(Clock::current().steady())
{
}

std::chrono::milliseconds RequestLife::followed() const
{
    // Time followed earlier is added to this run's steady-clock time, which counts as zero rather
    // than negative.
    return m_followedBefore + std::max(Clock::current().steady() - m_followedSince, std::chrono::milliseconds(0));
}

void RequestLife::moveTo(Stage stage, Doubt doubt)
{
    // Both are set together, so no doubt from an earlier stage lingers.
    m_stage = stage;
    m_doubt = doubt;
}

void RequestLife::judgeBy(int type, std::optional<qint64> from)
{
    m_positionsType = type;
    m_convertedFrom = from;
}

void RequestLife::countConverted(qint64 quantity)
{
    // Moves the starting quantity down by what was converted: from 100, a conversion of 30 leaves
    // 70. Without a starting quantity nothing is counted.
    if (m_convertedFrom)
        *m_convertedFrom -= quantity;
}
