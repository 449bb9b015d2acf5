#include "bl/user/Session.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/user/MessageManager.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "communication/Communicator.h"

Session::Session(AppHost& appHost)
    : host(appHost)
    , requests(appHost)
{
    application.setEventParent(&root);
}

Session::~Session()
{
    // The event loop may never turn again, so the roots go with this object and not by deferred deletion.
    for (QObject* object :
         std::initializer_list<QObject*>{user.get(), Comm.get(), oOrderList.get(), MessageMgr.get()}) {
        if (object)
            object->setParent(this);
    }
    clear();
}

Communicator& Session::comm()
{
    if (!Comm)
        Comm = makeOwned<Communicator>(Constants::C_S_WEBSERVER_URL);
    return *Comm;
}

bool Session::isOrderChannelUsable(bool bySocket) const
{
    if (!user || !Comm || !Communicator::getHttpConnectivity())
        return false;
    return !user->isStreaming() || (user->bIntractivePortConnect && (!bySocket || Comm->isInteractiveConnected()));
}

bool Session::validateExchangeAllowed(int mappedSegmentId) const
{
    return user && Utilities::validateExchangeAllowed(QString::number(mappedSegmentId), user->iExchangeAllowed);
}

bool Session::validateLoginAllowed(int segmentId) const
{
    return user && Utilities::validateLoginAllowed(QString::number(segmentId), user->iLoginAllowed);
}

void Session::setPendingAlerts(QList<PendingAlert> alerts)
{
    m_pendingAlerts = std::move(alerts);
    application.dispatchEvent({.type = CustomEvent::PENDING_ALERTS_DATA_CHANGED});
}

void Session::clear()
{
    // Before the channels close, so that no answer that they discard can settle a request.
    requests.leave();
    if (Comm)
        Comm->closeConnection();
    Comm.reset();
    oOrderList.reset();
    MessageMgr.reset();
    user.reset();
    hMarketStatus.clear();
    alMarketStatus.clear();
    m_pendingAlerts.clear();
}
