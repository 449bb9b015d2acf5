/*
 * Follows the network through application events and keeps the indicator in step with it. While
 * the network is there it listens for loss only, and after a loss for return only; just the first
 * search listens for both. Each change clears the old listeners through stop(), sets up the next
 * and emits its signal last.
 */
#include "ui/login/NetworkWatch.h"

#include "communication/Communicator.h"
#include "ui/shell/ZunoCB.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto noticeLifetime = 2s;

} // namespace

NetworkWatch::NetworkWatch(ZunoCB& zuno)
    : m_zuno(zuno)
{
}

void NetworkWatch::start()
{
    if (Communicator::getHttpConnectivity()) {
        networkAvailable();
        return;
    }
    listenForReturn();
    listenForLoss();
    m_zuno.displayIndicator(u"Checking for network"_s);
}

void NetworkWatch::stop()
{
    m_zuno.session.application.removeEventListener(CustomEvent::NETWORK_AVAILABLE, this);
    m_zuno.session.application.removeEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this);
    oTimer.stop();
}

void NetworkWatch::listenForReturn()
{
    m_zuno.session.application.addEventListener(CustomEvent::NETWORK_AVAILABLE, this, [this](CustomEvent& event) {
        event.consume();
        networkAvailable();
    });
}

void NetworkWatch::listenForLoss()
{
    m_zuno.session.application.addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, this,
                                                &NetworkWatch::networkNotFound);
}

void NetworkWatch::networkAvailable()
{
    // Besides the listeners this ends a pending notice timer, which could otherwise close an
    // indicator shown later.
    stop();
    listenForLoss();
    m_zuno.closeIndicator();
    emit available();
}

void NetworkWatch::networkNotFound(CustomEvent& event)
{
    event.consume();
    stop();
    listenForReturn();
    m_zuno.displayIndicator(u"Network not available"_s);
    // The notice goes after two seconds, but the listener for the return stays.
    oTimer.once(noticeLifetime, [this] { m_zuno.closeIndicator(); });
    emit lost();
}
