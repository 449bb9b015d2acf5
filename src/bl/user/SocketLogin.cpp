/*
 * Takes a web session on to its sockets, one run at a time. A run closes the old sockets, starts
 * the timer, asks for the connections, logs in on the interactive socket and, when `bMultiOC` is
 * set, sends a second login for broadcast. Both answers arrive through `processMessage`, and
 * `bIntractivePortConnect` tells them apart. The active timer is what marks a run: `fail` reports
 * nothing without it, so it must start before callbacks can come and stop before an outcome is
 * emitted.
 */
#include "bl/user/SocketLogin.h"

#include "bl/user/LoginRequests.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Utilities;
using namespace std::chrono_literals;

namespace {

// Applied anew to the connection and to each login request, so it limits one step and not the
// whole run.
constexpr auto answerTimeLimit = 30s;
// A minimum, counted after trimming: 15 characters turn an accepting answer into a refusal, while
// a longer key passes.
constexpr int sessionKeyLength = 16;

/// The session key of an accepting answer, which is empty while the socket cipher is off.
std::optional<QString> grantedKey(const QString& answer)
{
    const int status = toInt(FindValueInString(answer, C_V_TAG_LOGONSTATUS));
    if (status != C_V_LOGIN_SUCCESS && status != C_V_LOGIN_PWD_EXP_IN_DAYS
        && status != C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS && status != C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS)
        return std::nullopt;
    // An empty key still means accepted; `nullopt` alone means refused.
    if (!bEncryption)
        return QString();
    const QString key = FindValueInString(answer, C_V_TAG_ENCRYPTKEY).trimmed();
    return key.size() >= sessionKeyLength ? std::optional(key) : std::nullopt;
}

} // namespace

SocketLogin::SocketLogin(Session& session)
    : m_session(session)
{
}

void SocketLogin::connectSocket()
{
    open(false);
}

void SocketLogin::reconnectSocket()
{
    open(true);
}

void SocketLogin::changeSocketToDisconnect()
{
    // Comes before the checks, so that a run ends even when there is no socket to close.
    stopWaiting();
    if (!m_session.user || !m_session.Comm || !m_session.user->isStreaming())
        return;
    m_session.user->bIntractivePortConnect = false;
    m_session.user->bBroadcastPortConnect = false;
    m_session.Comm->closeSocket();
}

void SocketLogin::open(bool reconnecting)
{
    // Also clears the login flags. With `bIntractivePortConnect` left set, the next interactive
    // answer would be taken for the broadcast one.
    changeSocketToDisconnect();
    if (!m_session.isLoggedOn() || !m_session.user->isStreaming())
        return;

    const UserInfo& servers = m_session.user->oUserInfo;
    // In a first login the error is passed over and the run goes on; in a reconnection it ends the
    // run.
    const auto onBroadcastError = [this, reconnecting] {
        if (reconnecting)
            fail(&SocketLogin::broadcastUnreachable);
    };
    startWaiting();
    m_session.comm().initiateSocketCH({
        .mode = m_session.user->iLoginMode,
        .multiOC = servers.bMultiOC,
        .reinitiate = true,
        .interactive = {.host = servers.sOCInteractiveIPAddress,
                        .port = servers.iOCInteractivePort,
                        .onConnect = {this, [this] { sendSocketLoginRequest(false); }},
                        .onError = {this, [this] { fail(&SocketLogin::unreachable); }}},
        .broadcast = {.host = servers.sOCBroadcastIPAddress,
                      .port = servers.iOCBroadcastPort,
                      .onError = {this, onBroadcastError}},
    });
}

void SocketLogin::sendSocketLoginRequest(bool broadcast)
{
    // No sooner, or the web server's login answer, which has the same code, could be taken for a socket's.
    DataManager::subscribe(this, C_V_MSGCODES_LOGON_RESPONSE);
    startWaiting();
    const QString request = LoginRequests::createSocketLoginRequest(*m_session.user, broadcast);
    if (broadcast) {
        // The login then goes by the interactive socket; one that connected later would never be logged in.
        m_session.comm().abortBroadcastConnect();
        m_session.comm().sendBroadcastRequest(request);
    } else if (!m_session.comm().sendInteractiveRequest(request)) {
        // Ends the run at once instead of letting the time limit pass.
        fail(&SocketLogin::unreachable);
    }
}

void SocketLogin::processMessage(const QString& message)
{
    // The flag is still false at the first answer and true at the second, which is therefore the
    // broadcast one.
    if (m_session.isLoggedOn())
        processSocketLoginResponse(message, m_session.user->bIntractivePortConnect);
}

void SocketLogin::processSocketLoginResponse(const QString& answer, bool broadcast)
{
    const auto key = grantedKey(answer);
    if (!key) {
        fail(&SocketLogin::refused);
        return;
    }

    User& user = *m_session.user;
    if (broadcast) {
        user.bBroadcastPortConnect = true;
        m_session.comm().setBroadCastLogin(true, *key);
    } else {
        user.bIntractivePortConnect = true;
        user.sLastLoginDateTime = FindValueInString(answer, C_V_TAG_LAST_LOGON_TIME);
        m_session.comm().setInteractiveLogin(true, *key);
    }

    if (user.oUserInfo.bMultiOC && !user.bBroadcastPortConnect) {
        sendSocketLoginRequest(true);
        // Sending may itself have ended the run through `fail`, and then no progress may be
        // announced after the outcome.
        if (m_patience.isActive())
            emit awaitingBroadcast();
    } else {
        // Stops first, so that a listener can begin a new run from `loggedIn` without having it
        // stopped here.
        stopWaiting();
        emit loggedIn();
    }
}

void SocketLogin::startWaiting()
{
    // It repeats so as to be active still when it strikes. Tied to the user, it cannot strike a later login.
    const FailureCallback giveUp{m_session.user.get(), [this] { fail(&SocketLogin::unreachable); }};
    m_patience.repeat(answerTimeLimit, giveUp);
}

void SocketLogin::stopWaiting()
{
    m_patience.stop();
    DataManager::unsubscribeAll(this);
}

void SocketLogin::fail(Outcome outcome)
{
    // One run can meet several errors. The first stops the timer, so later ones, even those raised
    // while the sockets close, end here.
    if (!m_patience.isActive())
        return;
    changeSocketToDisconnect();
    emit(this->*outcome)();
}
