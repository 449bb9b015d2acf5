#include "bl/trading/orders/RequestNotices.h"

#include "bl/trading/orders/RequestTexts.h"
#include "common/AppHost.h"

using namespace Constants;

RequestNotices::RequestNotices(AppHost& host)
    : m_host(host)
{
}

void RequestNotices::unknown(const RequestLife& life)
{
    m_host.displayPopup(RequestTexts::unknown(life), ALERTYPE_INFO);
}

void RequestNotices::notPlaced(const RequestLife& life)
{
    m_host.displayPopup(RequestTexts::notPlaced(life), ALERTYPE_INFO);
}

void RequestNotices::placedAfterAll(const IOrder& order)
{
    m_host.displayPopup(RequestTexts::placedAfterAll(order), ALERTYPE_INFO);
}

void RequestNotices::settled(const RequestLife& /*life*/)
{
    // The host cannot take a message box down yet; the notice stays until the user closes it.
}
