#include "communication/Communicator.h"

#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/DataManager.h"
#include "communication/HttpHandler.h"
#include "communication/ReachabilityMonitor.h"
#include "communication/SocketHandler.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

QPointer<ReachabilityMonitor> monitorHTTP;

void announceOnBus(int code)
{
    DataManager::addResponse(u"%1=%2"_s.arg(C_V_TAG_MSGCODE).arg(code));
    DataManager::handleResponse();
}

void socketConnectFailed()
{
    announceOnBus(C_V_SOCKET_CONNECT_EXCEPTION);
}

bool sendOn(ConnectHandler& channel, const QString& message)
{
    return channel.sendRequest(channel.doCompressionEncryption(message));
}

} // namespace

Communicator::Communicator(const QString& webServerUrl)
    : sHTTPURL(webServerUrl)
    , oHTTP(std::make_shared<HttpHandler>(webServerUrl))
{
}

Communicator::~Communicator() = default;

void Communicator::initiateSocketCH(const ChannelPlan& plan)
{
    iMode = plan.mode;
    if (!oHTTP)
        oHTTP = std::make_shared<HttpHandler>(sHTTPURL);
    const bool streaming = iMode == VAL_MODE_STREAMING;
    if (!oInteractive || plan.reinitiate)
        oInteractive = streaming ? openSocket(plan.interactive) : oHTTP;
    if (streaming && plan.multiOC && !oBroadCast) {
        bMultiOC = true;
        oBroadCast = openSocket(plan.broadcast);
    }
}

/// The socket is closed the moment it is let go, which may be from inside one of its own handlers.
std::shared_ptr<ConnectHandler> Communicator::openSocket(SocketTarget target)
{
    if (!target.onError)
        target.onError = {this, socketConnectFailed};
    const auto release = [](SocketHandler* socket) {
        socket->close();
        socket->deleteLater();
    };
    const std::shared_ptr<SocketHandler> socket(
        new SocketHandler(target.host, target.port, target.onConnect, target.onError), release);
    connect(socket.get(), &SocketHandler::lost, this, &Communicator::socketLost);
    socket->connect();
    return socket;
}

void Communicator::sendHTTPRequest(const QString& request, const SuccessCallback& onSuccess,
                                   const FailureCallback& onFailure)
{
    if (!getHttpConnectivity())
        onSuccess(QString::number(C_V_HTTP_CONNECT_EXCEPTION));
    else if (oHTTP)
        oHTTP->sendHTTPRequest(HttpHandler::forWebServer(request), onSuccess, onFailure, u"POST");
}

void Communicator::postRequest(const QString& request, const PostCallback& onOutcome, std::chrono::seconds timeLimit)
{
    if (!getHttpConnectivity() || !oHTTP)
        onOutcome({.kind = PostOutcome::Kind::NotSent});
    else
        oHTTP->post(HttpHandler::forWebServer(request), onOutcome, timeLimit);
}

void Communicator::sendQuery(const QString& query, const SuccessCallback& onSuccess, const FailureCallback& onFailure)
{
    if (!getHttpConnectivity())
        onSuccess(QString::number(C_V_HTTP_CONNECT_EXCEPTION));
    else if (oHTTP)
        oHTTP->sendHTTPRequest(query, onSuccess, onFailure);
}

bool Communicator::sendInteractiveRequest(const QString& message)
{
    if (!oInteractive)
        return false;
    if (isInteractiveHttp() ? getHttpConnectivity() : oInteractive->isConnected())
        return sendOn(*oInteractive, message);
    announceOnBus(isInteractiveHttp() ? C_V_HTTP_CONNECT_EXCEPTION : C_V_SOCKET_CONNECT_EXCEPTION);
    return false;
}

void Communicator::sendBroadcastRequest(const QString& message)
{
    if (iMode != VAL_MODE_STREAMING) {
        if (oInteractive)
            sendOn(*oInteractive, message);
    } else if (isBroadcastConnected()) {
        sendOn(*oBroadCast, message);
    } else if (!bMultiOC || oBroadCast) {
        sendInteractiveRequest(message);
    }
}

void Communicator::setInteractiveLogin(bool loggedIn, const QString& key)
{
    if (oInteractive)
        oInteractive->setLoginDetails(loggedIn, key);
}

void Communicator::setBroadCastLogin(bool loggedIn, const QString& key)
{
    if (oBroadCast)
        oBroadCast->setLoginDetails(loggedIn, key);
}

bool Communicator::isInteractiveConnected() const
{
    return oInteractive && oInteractive->isConnected();
}

bool Communicator::isBroadcastConnected() const
{
    return oBroadCast && oBroadCast->isConnected();
}

bool Communicator::isInteractiveHttp() const
{
    return oInteractive == oHTTP;
}

void Communicator::abortBroadcastConnect()
{
    if (oBroadCast && !oBroadCast->isConnected())
        oBroadCast->close();
}

void Communicator::closeSocket()
{
    if (!isInteractiveHttp())
        oInteractive.reset();
    oBroadCast.reset();
}

void Communicator::closeConnection()
{
    if (oHTTP)
        oHTTP->discardAnswers();
    oHTTP.reset();
    oInteractive.reset();
    oBroadCast.reset();
}

void Communicator::startHttpMonitor(EventTarget& application, std::function<QString()> address)
{
    stopHttpMonitor();
    if (!address)
        address = ReachabilityMonitor::configuredAddress;
    monitorHTTP = new ReachabilityMonitor(application, std::move(address));
    monitorHTTP->start();
}

void Communicator::stopHttpMonitor()
{
    delete monitorHTTP;
}

bool Communicator::getHttpConnectivity()
{
    return monitorHTTP && monitorHTTP->available();
}

void Communicator::lookForNetworkAt(const QString& address, const Callback<>& then)
{
    if (monitorHTTP && !monitorHTTP->available() && C_V_HTTP_MONITOR_URL.isEmpty())
        monitorHTTP->probeOnce(address, then);
    else
        then();
}
