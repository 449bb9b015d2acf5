#include "bl/trading/requests/RequestLife.h"

#include "bl/trading/instruments/Scrip.h"
#include "common/OrderVocabulary.h"

using namespace Constants;

namespace {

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

RequestLife::RequestLife(int serial, const IOrder& sent, Turns turns)
    : RequestLife(serial, kindOf(sent), sent.getClientOrderId(),
                  sent.fields().changesPlacedOrder() ? sent.getGatewayOrderId() : QString(), sent.clone(),
                  std::move(turns))
{
    if (m_kind == Kind::SquareOff && m_order->getScripDetails()) {
        const Scrip& scrip = *m_order->getScripDetails();
        // The ticket names the product as it shows it; the position goes by the wire value.
        const QString product = Utilities::getShortProductTypeValue(m_order->getProductType());
        m_position = Position{scrip.getMarketSegmentId(), scrip.getTokenNo(),
                              product.isEmpty() ? m_order->getProductType() : product};
    }
}

RequestLife::RequestLife(int serial, const ConversionSent& sent, Turns turns)
    : RequestLife(serial, Kind::Conversion, sent.clientOrderId, {}, {}, std::move(turns))
{
    m_position = sent.position;
    m_conversionQuantity = sent.quantity;
    m_conversionSide = sent.side;
}

RequestLife::RequestLife(int serial, Kind kind, int clientOrderId, QString gatewayOrderId, OrderPtr order, Turns turns)
    : m_serial(serial)
    , m_kind(kind)
    , m_clientOrderId(clientOrderId)
    , m_gatewayOrderId(std::move(gatewayOrderId))
    , m_order(std::move(order))
    , m_sentAt(Clock::current().now())
    , m_turns(std::move(turns))
{
    m_notice.once(answerTimeLimit, [this] {
        if (m_stage == Stage::Awaited)
            m_turns.overdue(*this);
    });
    scheduleLookUp(0);
}

// One timer walks the look-up times, as a timer holds one run at a time. Once the window has closed, a request that is
// still unknown, because no whole book has come back since, is looked up again each `lookUpAfterWindow`.
void RequestLife::scheduleLookUp(std::size_t next)
{
    const std::chrono::seconds at = next < lookUpTimes.size() ? lookUpTimes.at(next) : m_elapsed + lookUpAfterWindow;
    if (next >= lookUpTimes.size() && m_stage != Stage::Unknown)
        return;
    m_lookUp.once(at - m_elapsed, [this, next, at] {
        m_elapsed = at;
        m_windowClosed = next + 1 >= lookUpTimes.size();
        scheduleLookUp(next + 1);
        if (m_stage == Stage::Unknown || m_awaitsListing)
            m_turns.lookUp(*this);
    });
}

bool RequestLife::markUnknown(Doubt why)
{
    if (m_stage != Stage::Awaited)
        return false;
    m_stage = Stage::Unknown;
    m_doubt = why;
    m_notice.stop();
    changed();
    return true;
}

bool RequestLife::settle()
{
    if (!isOpen())
        return false;
    end(Stage::Settled);
    return true;
}

bool RequestLife::withdraw()
{
    if (!isOpen())
        return false;
    end(Stage::Withdrawn);
    return true;
}

bool RequestLife::accept()
{
    if (!isOpen())
        return false;
    m_stage = Stage::Settled;
    m_awaitsListing = true;
    m_notice.stop();
    changed();
    return true;
}

void RequestLife::stopFollowing()
{
    if (std::exchange(m_awaitsListing, false))
        m_lookUp.stop();
}

bool RequestLife::hearFromStream()
{
    m_heardFromStream = true;
    return settle();
}

void RequestLife::markNotPlaced()
{
    end(Stage::NotPlaced);
}

void RequestLife::end(Stage stage)
{
    m_stage = stage;
    m_awaitsListing = false;
    m_notice.stop();
    m_lookUp.stop();
    changed();
}

void RequestLife::changed() const
{
    if (m_turns.changed)
        m_turns.changed(*this);
}
