#include "bl/trading/watch/ConnectionKeeper.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/watch/WatchListLoader.h"
#include "bl/user/Logoff.h"
#include "bl/user/Session.h"
#include "common/Settings.h"
#include "communication/Communicator.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto quotePatience = 17s;
constexpr int quotesOfAFlowingStream = 2;
/// A lost socket is often the first sign of a lost network. The check then has to outlast the half minute that the
/// monitor may take to say so, or the user would be logged out instead of waiting for the network.
constexpr int retriesAfterSocketLoss = 20;
/// A server that keeps closing the sockets it has just let in is given more time in each round, and then given up.
constexpr auto probationTime = 10s;
constexpr auto pausePerRelapse = 2s;
constexpr int relapsesToBear = 4;

} // namespace

ConnectionKeeper::ConnectionKeeper(Session& session, WatchListLoader& watch, int& dataReceived)
    : m_session(session)
    , m_watch(watch)
    , m_dataReceived(dataReceived)
    , m_check(session)
    , m_sockets(session)
{
    connect(&m_check, &WebServerCheck::answered, this, &ConnectionKeeper::onWebServerAnswered);
    connect(&m_check, &WebServerCheck::unreachable, this, &ConnectionKeeper::broken);
    connect(&m_check, &WebServerCheck::serverFailed, this, &ConnectionKeeper::serverFailed);
    connect(&m_check, &WebServerCheck::sessionExpired, this, [this] { m_session.host.sessionExpired(); });
    connect(&m_check, &WebServerCheck::noNetwork, this, &ConnectionKeeper::networkNotFound);

    connect(&m_sockets, &SocketLogin::loggedIn, this, &ConnectionKeeper::onSocketsLoggedIn);
    connect(&m_sockets, &SocketLogin::refused, this, &ConnectionKeeper::onSocketRefused);
    connect(&m_sockets, &SocketLogin::unreachable, this, &ConnectionKeeper::onSocketUnreachable);
    connect(&m_sockets, &SocketLogin::broadcastUnreachable, this, &ConnectionKeeper::onSocketUnreachable);
}

void ConnectionKeeper::watchConnection()
{
    m_network = Network::Unknown;
    m_session.application.addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this,
                                           &ConnectionKeeper::networkNotFound);
    m_session.application.addEventListener(CustomEvent::NETWORK_AVAILABLE, this, &ConnectionKeeper::networkAvailable);
    if (m_session.Comm)
        connect(m_session.Comm.get(), &Communicator::socketLost, this, &ConnectionKeeper::onSocketLost,
                Qt::UniqueConnection);
}

void ConnectionKeeper::stop()
{
    m_network = Network::Unwatched;
    m_session.application.removeEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this);
    m_session.application.removeEventListener(CustomEvent::NETWORK_AVAILABLE, this);
    m_check.cancel();
    for (Timer* timer : {&m_probation, &m_pause, &reConnectTimer})
        timer->stop();
    iAttempts = 0;
    bReconnectStarted = m_lossAnnounced = false;
}

void ConnectionKeeper::activationStarted()
{
    bReconnectStarted = true;
    m_pause.stop();
    if (iAttempts == 0 && !reConnectTimer.isActive())
        reConnectTimer.once(quotePatience, [this] { reconnectTimer(); });
}

void ConnectionKeeper::quoteReceived()
{
    m_dataReceived = std::min(m_dataReceived + 1, quotesOfAFlowingStream);
}

void ConnectionKeeper::reconnectTimer()
{
    if (!m_session.user || !m_session.user->isStreaming() || m_dataReceived >= quotesOfAFlowingStream)
        return;
    iAttempts = 1;
    m_watch.startQuotes();
    if (!Communicator::getHttpConnectivity() && !bReconnectStarted)
        emit activationNeeded();
}

void ConnectionKeeper::networkNotFound()
{
    bReconnectStarted = false;
    if (std::exchange(m_network, Network::Down) == Network::Down)
        return;
    m_check.cancel();
    m_pause.stop();
    socketDisconnect();
    announceLoss();
}

void ConnectionKeeper::networkAvailable()
{
    if (std::exchange(m_network, Network::Up) == Network::Up)
        return;
    announceReturn();
    if (!bReconnectStarted)
        emit activationNeeded();
}

void ConnectionKeeper::onSocketLost()
{
    // Even after a log-off, so that no order is taken for sent on a dead socket.
    socketDisconnect();
    if (m_network == Network::Unwatched)
        return;
    m_relapses = m_probation.isActive() ? m_relapses + 1 : 0;
    if (m_relapses > relapsesToBear) {
        emit broken();
        return;
    }
    announceLoss();
    if (m_relapses == 0)
        emit activationNeeded();
    else
        m_pause.once(m_relapses * pausePerRelapse, [this] { emit activationNeeded(); });
}

void ConnectionKeeper::announceLoss()
{
    if (!std::exchange(m_lossAnnounced, true))
        emit notice(u"Connection lost."_s);
}

void ConnectionKeeper::announceReturn()
{
    m_lossAnnounced = false;
    emit notice(u"Connection available. Re-establishing connection."_s);
}

void ConnectionKeeper::checkWebServer()
{
    m_check.onActivateCallToWebSite(m_lossAnnounced ? retriesAfterSocketLoss : 1);
}

void ConnectionKeeper::onWebServerAnswered(bool afterFailure)
{
    // The outage was too short for the monitor to have noticed it.
    if (std::exchange(m_lossAnnounced, false) && afterFailure)
        announceReturn();
    m_probation.once(probationTime, [] {});
    m_sockets.reconnectSocket();
    downloadBooks();
    // Only now, so that a request still on its way has until the second download to show up.
    if (m_session.oOrderList && Constants::bORDER_VIA_SOCKET_FOR_ZUNO)
        m_session.requests.loseConnection();
    emit webServerAnswered();
}

void ConnectionKeeper::onSocketsLoggedIn()
{
    if (m_network == Network::Unwatched)
        return;
    // Whatever happened since the first download was told to no socket.
    downloadBooks();
    emit socketsLoggedIn();
}

void ConnectionKeeper::onSocketRefused()
{
    Logoff::sendLogoutRequest(m_session);
    onSocketUnreachable();
}

void ConnectionKeeper::onSocketUnreachable()
{
    if (m_network != Network::Unwatched)
        emit broken();
}

void ConnectionKeeper::downloadBooks()
{
    if (m_session.oOrderList)
        m_session.oOrderList->downloadOrderDetails();
    if (m_session.oOrderList)
        m_session.oOrderList->downloadTradeDetails();
}
