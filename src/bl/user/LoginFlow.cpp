/*
 * Drives one login attempt through its stages: a second-factor status request for a password
 * change, the web login, the socket login of a streaming user, a second-factor prompt where the
 * user needs one, and the hand-over. m_stage tells what the attempt is waiting for, and
 * ownsSession() whether the session still holds the user that this attempt created. Every way out
 * passes through endAttempt() before its closing signal or report to the host. Where the server
 * may already have logged the user in, logOff() has to come before that.
 */
#include "bl/user/LoginFlow.h"

#include "bl/user/AccountRequests.h"
#include "bl/user/LoginAnswer.h"
#include "bl/user/Logoff.h"
#include "bl/user/RememberedIds.h"
#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/Parser.h"
#include "common/bus/WebAnswer.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr auto sendingText = "Sending request to server"_L1;
constexpr auto connectingText = "Establishing server socket connect"_L1;
constexpr auto connectedText = "Established server socket connect"_L1;
constexpr auto socketRefusedText = "Fail to established server socket connect"_L1;
constexpr auto liteModeText = "Fail to established server socket connect, login in Lite mode."_L1;
constexpr auto statusFailedText = "Failed to regenerate chiper."_L1;

/// The positions in the answer to the second-factor status request.
enum StatusField { Vendor = 0, Required = 1, CipherLink = 8, CipherValidity = 9, CipherMessage = 10 };

SecondFactorPrompt promptBeforeLogin(const LoginDetails& details, const QStringList& status)
{
    // An answer of 8 fields or fewer has no link field, and the link then counts as enabled; with
    // 9 or more the field must be 1. The message carries record delimiters in place of field
    // delimiters, which would have split it, and they are turned back here.
    return {.userId = details.userId,
            .memberId = details.memberId,
            .mode = SecondLevelAuth_ChangePwd,
            .vendor = toInt(status.value(Vendor)),
            .cipherLinkEnabled = status.size() <= CipherLink || toInt(status[CipherLink]) == 1,
            .cipherValidity = toInt(status.value(CipherValidity)),
            .cipherMessage = status.value(CipherMessage).replace(C_S_RECORD_DELIMITER, C_S_FIELD_DELIMITER)};
}

// Here the member id is the group id from the server's answer, not what was typed into the form.
SecondFactorPrompt promptAfterLogin(const User& user)
{
    return {.userId = user.sUserId,
            .memberId = user.sGroupId,
            .mode = SecondLevelAuth_Login,
            .vendor = user.iVendorID,
            .cipherLinkEnabled = user.bIsCipherLnkEnabled,
            .cipherValidity = user.iClipherValidity,
            .cipherMessage = user.strCipherLoginMessage};
}

/// For the whole login: a socket that the server has closed no longer counts as logged in.
void trackSockets(User& user, Communicator& channels)
{
    // With the user as context the connection ends when the user is destroyed, so the captured
    // reference is not used after that. It does not depend on the flow, which may go away at the
    // hand-over.
    QObject::connect(&channels, &Communicator::socketLost, &user, [&user, &channels] {
        if (!channels.isInteractiveConnected())
            user.bIntractivePortConnect = false;
    });
}

} // namespace

LoginFlow::LoginFlow(Session& session, Purpose purpose, int deviceOS)
    : m_session(session)
    , m_purpose(purpose)
    , m_deviceOS(deviceOS)
    , m_sockets(session)
{
    connect(&m_sockets, &SocketLogin::awaitingBroadcast, this, [this] { emit progress(connectingText); });
    connect(&m_sockets, &SocketLogin::loggedIn, this, &LoginFlow::onSocketsLoggedIn);
    connect(&m_sockets, &SocketLogin::refused, this, &LoginFlow::onSocketRefused);
    connect(&m_sockets, &SocketLogin::unreachable, this, &LoginFlow::fallBackToLite);
}

void LoginFlow::start(const LoginDetails& details)
{
    // Must run while the session still holds the earlier attempt's user, or that login could not
    // be logged off.
    cancel();
    // What was asked before any login, such as the broker's links, belongs to no session and must still arrive.
    if (!m_session.user)
        m_session.Comm.reset();
    m_session.clear();
    resetConstants();
    // Stored only after cancel(), because endAttempt() empties m_details.
    m_details = details;
    m_forced = m_factorConfirmed = bSocketConnectionFailed = false;

    if (m_purpose == Purpose::Login) {
        sendLoginRequest();
        return;
    }
    m_stage = Stage::FactorStatus;
    emit progress(sendingText);
    const auto reply = m_webRequest.start({this, &LoginFlow::onFactorStatus}, {this, &LoginFlow::onFactorStatusFailed});
    AccountRequests::GetSecondLevelAuthStatus(m_session, m_details.userId, m_details.memberId, true, reply.onSuccess,
                                              reply.onFailure);
}

void LoginFlow::confirmSecondFactor()
{
    if (m_stage == Stage::FactorBeforeLogin) {
        // Remembered so that completeLogin() does not ask for the second factor again after the
        // web login.
        m_factorConfirmed = true;
        sendLoginRequest();
    } else if (m_stage == Stage::FactorAfterLogin && ownsSession()) {
        handOver();
    }
}

void LoginFlow::cancel()
{
    if (m_stage == Stage::Idle)
        return;
    // If the session has passed to somebody else, logging off would end their login, so then only
    // the attempt itself is dropped.
    if (ownsSession())
        logOff();
    endAttempt();
}

void LoginFlow::processMessage(const QString& message)
{
    if (!ownsSession())
        return;
    switch (toInt(FindValueInString(message, C_V_TAG_MSGCODE))) {
    case C_V_HTTP_CONNECT_EXCEPTION:
        m_session.host.handleHTTPException(C_V_HTTP_CONNECT_EXCEPTION);
        break;
    case C_V_SOCKET_CONNECT_EXCEPTION:
        fallBackToLite();
        break;
    default:
        break;
    }
}

/// False once a logout, or another screen's attempt, has taken this attempt's user away.
bool LoginFlow::ownsSession() const
{
    // The QPointer turns null when the user is destroyed, and the comparison catches a session
    // that has been given another user.
    return m_user && m_user == m_session.user.get();
}

void LoginFlow::onFactorStatus(const QString& answer)
{
    const WebAnswer::Kind kind = WebAnswer::classify(answer);
    const QStringList status = answer.split(C_S_FIELD_DELIMITER);
    if (kind == WebAnswer::Kind::ServerFailure || kind == WebAnswer::Kind::NoNetwork) {
        // For these two kinds the answer itself is the numeric code that the host is to report.
        failAttemptWith(toInt(answer));
    } else if (kind != WebAnswer::Kind::Data) {
        onFactorStatusFailed();
    } else if (toInt(status.value(Required)) == 1) {
        // Set before the signals, because a slot may call confirmSecondFactor() at once, and that
        // looks at the stage.
        m_stage = Stage::FactorBeforeLogin;
        emit progressEnded();
        emit secondFactorNeeded(promptBeforeLogin(m_details, status));
    } else {
        sendLoginRequest();
    }
}

void LoginFlow::onFactorStatusFailed()
{
    failAttempt(statusFailedText);
}

void LoginFlow::sendLoginRequest()
{
    m_stage = Stage::WebLogin;
    // Routes these two codes to processMessage() until endAttempt() unsubscribes.
    for (const int code : {C_V_HTTP_CONNECT_EXCEPTION, C_V_SOCKET_CONNECT_EXCEPTION})
        DataManager::subscribe(this, code);

    const bool streaming = m_details.streaming;
    m_session.user =
        makeOwned<User>(m_details.userId, m_details.password, m_details.newPassword, m_details.memberId, QString(),
                        streaming ? VAL_MODE_STREAMING : VAL_MODE_LITE,
                        streaming ? C_S_LOGIN_VEVAZU_STREAMING : C_S_LOGIN_VEVAZU_REFRESH, m_details.termsAccepted);
    // From here on ownsSession() is true, until the session's user is cleared or replaced.
    m_user = m_session.user.get();
    post(LoginRequests::sendLoginRequest);
}

// Shared by the login and the forced logout, whose answers both arrive in onWebAnswer(). When the
// send function returns false the attempt ends at once instead of waiting for an answer.
void LoginFlow::post(decltype(LoginRequests::sendLoginRequest)& send)
{
    emit progress(sendingText);
    const auto reply =
        m_webRequest.start({this, &LoginFlow::onWebAnswer}, {this, [this] { failAttemptWith(C_V_SERVER_NOT_FOUND); }});
    m_user->bSendLoginRequest = send(m_session, reply.onSuccess, reply.onFailure);
    if (!m_user->bSendLoginRequest)
        failAttemptWith(C_V_HTTP_CONNECT_EXCEPTION);
}

// Whatever comes ends the waiting, be it the sign-in page of a public network.
void LoginFlow::onWebAnswer(const QString& answer)
{
    if (!ownsSession())
        return;
    const WebAnswer::Kind kind = WebAnswer::classify(answer);
    // The message code is looked at first, so a proper login response is handled as one whatever
    // its kind. Of the bare status codes only C_V_SERVER_NOT_FOUND keeps its own number; the
    // others are reported as C_V_WEBSERVER_EXCEPTION.
    if (toInt(FindValueInString(answer, C_V_TAG_MSGCODE)) == C_V_MSGCODES_LOGON_RESPONSE)
        onLoginAnswer(answer);
    else if (kind == WebAnswer::Kind::HttpStatus || kind == WebAnswer::Kind::ServerFailure)
        failAttemptWith(toInt(answer) == C_V_SERVER_NOT_FOUND ? C_V_SERVER_NOT_FOUND : C_V_WEBSERVER_EXCEPTION);
    else
        failAttempt(C_S_LOGIN_FAILED);
}

void LoginFlow::onLoginAnswer(const QString& answer)
{
    switch (LoginAnswer::processLoginResponse(m_session, answer)) {
    case LoginAnswer::Outcome::Accepted:
        onLoginAccepted();
        break;
    case LoginAnswer::Outcome::Refused:
        onLoginRefused();
        break;
    case LoginAnswer::Outcome::Unreadable:
        // The server counts the user as logged in although the answer could not be used, so it has
        // to be told before the attempt ends.
        logOff();
        failAttempt(C_S_LOGIN_FAILED);
        break;
    }
}

void LoginFlow::onLoginAccepted()
{
    User& user = *m_session.user;
    // Reads m_details, so it must come before the hand-over, where endAttempt() empties them.
    RememberedIds::write(user, m_details.rememberIds);
    emit progress(user.sAuthMsg);
    if (!user.isStreaming()) {
        m_session.comm().initiateSocketCH({.mode = VAL_MODE_LITE, .reinitiate = true});
        completeLogin();
        return;
    }
    // Set before connecting, because fallBackToLite() ignores failures that arrive while the stage
    // is still WebLogin.
    m_stage = Stage::SocketLogins;
    // Connected ahead of onSocketLost(), so bIntractivePortConnect is already up to date when that
    // slot runs.
    trackSockets(user, m_session.comm());
    connect(&m_session.comm(), &Communicator::socketLost, this, &LoginFlow::onSocketLost);
    m_sockets.connectSocket();
    emit progress(connectingText);
}

void LoginFlow::onLoginRefused()
{
    const User& user = *m_session.user;
    const bool plainLogin = m_purpose == Purpose::Login;
    // m_forced allows one forced logout per attempt. If the server still answers that the user is
    // logged in, the second answer goes out as an ordinary refusal instead of looping.
    if (plainLogin && user.iAuthCode == C_V_LOGIN_ALREADY_LOGGED && C_V_FORCE_LOGIN_ALLOWED && !m_forced) {
        m_forced = true;
        post(LoginRequests::sendForceLogoutRequest);
        return;
    }
    // Ends the attempt but leaves the user in the session, since both signals below take their
    // values from it.
    endAttempt();
    if (plainLogin && user.iAuthCode == C_V_LOGIN_PWD_EXPIRED)
        emit passwordExpired(user.sGroupId, user.sUserId);
    emit refused(user.sAuthMsg, user.iAuthCode);
}

void LoginFlow::onSocketsLoggedIn()
{
    if (m_purpose == Purpose::Login)
        emit progress(connectedText);
    completeLogin();
}

// Unlike an unreachable socket, a refusal does not lead to Lite mode: it ends the whole login.
void LoginFlow::onSocketRefused()
{
    logOff();
    endAttempt();
    emit refused(socketRefusedText, 0);
}

// Until the hand-over nobody else would notice, and the market watch would open on a dead socket.
void LoginFlow::onSocketLost()
{
    // Only the interactive channel matters; losing another one while this is still connected
    // changes nothing.
    if (m_session.Comm && !m_session.Comm->isInteractiveConnected())
        fallBackToLite();
}

// Reached from an unreachable socket, a lost one and a connect exception message, at times when
// there may be nothing to fall back from. The guards let it act only for a streaming user of this
// attempt who is past the web login.
void LoginFlow::fallBackToLite()
{
    const bool pastWebLogin = m_stage == Stage::SocketLogins || m_stage == Stage::FactorAfterLogin;
    if (!pastWebLogin || !ownsSession() || !m_session.user->isStreaming())
        return;
    m_sockets.changeSocketToDisconnect();
    m_session.user->iLoginMode = VAL_MODE_LITE;
    m_session.comm().initiateSocketCH({.mode = VAL_MODE_LITE, .reinitiate = true});
    bSocketConnectionFailed = true;
    // In FactorAfterLogin the prompt is already open, so the flow goes on waiting for its
    // confirmation; handOver() reports the fallback later.
    if (m_stage == Stage::SocketLogins)
        completeLogin();
}

void LoginFlow::completeLogin()
{
    if (!m_session.user->b2FALoginEnabled || m_factorConfirmed) {
        handOver();
        return;
    }
    m_stage = Stage::FactorAfterLogin;
    emit progressEnded();
    emit secondFactorNeeded(promptAfterLogin(*m_session.user));
}

void LoginFlow::handOver()
{
    // Leaves bSocketConnectionFailed as it is, so the test below still sees whether this attempt
    // fell back.
    endAttempt();
    if (bSocketConnectionFailed)
        emit fellBackToLite(liteModeText);
    // Copied because a slot on done() may destroy this object; no member may be used after that
    // signal.
    Session& session = m_session;
    const int deviceOS = m_deviceOS;
    // The screen that owns this flow leaves now.
    emit done();
    AccountRequests::sendAnalyticsRequest(session, ZUNO_VEVAZU_APP, deviceOS);
}

// Does not touch the session, so a caller that is past the server's acceptance must call logOff()
// first.
void LoginFlow::failAttempt(const QString& text)
{
    endAttempt();
    emit failed(text);
}

void LoginFlow::failAttemptWith(int code)
{
    endAttempt();
    m_session.host.handleHTTPException(code);
}

/// Drops the attempt's session, telling the server if that has logged the user in.
void LoginFlow::logOff()
{
    m_sockets.changeSocketToDisconnect();
    // The request must go out before clear(), which takes away the user it is about.
    if (m_session.isLoggedOn())
        Logoff::sendLogoutRequest(m_session);
    m_session.clear();
}

// The flags m_forced, m_factorConfirmed and bSocketConnectionFailed stay as they are until the
// next start().
void LoginFlow::endAttempt()
{
    m_stage = Stage::Idle;
    // The passwords are in here, and are not kept in the flow beyond the attempt.
    m_details = {};
    m_webRequest.cancel();
    DataManager::unsubscribeAll(this);
    emit progressEnded();
}
