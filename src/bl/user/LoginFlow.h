#pragma once

#include "bl/user/LoginRequests.h"
#include "bl/user/SecondFactorPrompt.h"
#include "bl/user/SocketLogin.h"
#include "common/bus/LatestRequest.h"

class User;

/// What a login form holds, checked, the ids trimmed and in upper case.
struct LoginDetails {
    QString memberId{};
    QString userId{};
    QString password{};
    /// Empty unless the password is being changed.
    QString newPassword{};
    bool streaming = true;
    bool termsAccepted = false;
    bool rememberIds = false;
};

/// Takes a login from the filled-in form to a session that is ready for the market watch, and says in signals what
/// the user is to see meanwhile. A web server that cannot be reached or fails is reported to the host instead.
class LoginFlow final : public QObject, public ResponseListener {
    Q_OBJECT

public:
    /// A password change asks for the second factor before the login, and never ends a session held elsewhere.
    enum class Purpose { Login, PasswordChange };

    /// `deviceOS` goes into the usage report.
    LoginFlow(Session& session, Purpose purpose, int deviceOS = 0);

    /// Begins an attempt, in place of any earlier one.
    void start(const LoginDetails& details);
    /// Goes on after `secondFactorNeeded`; does nothing at any other time.
    void confirmSecondFactor();
    /// Gives up the attempt under way, if any, and logs off if it had come that far.
    void cancel();

    void processMessage(const QString& message) override;

signals:
    /// The text for the busy indicator.
    void progress(const QString& text);
    /// The busy indicator closes. It comes before each of the signals below.
    void progressEnded();

    /// The attempt is over; the text is for an information box. `code` is the login result, or 0 for a socket's
    /// refusal.
    void refused(const QString& text, int code);
    /// The attempt is over; the text is for an error box.
    void failed(const QString& text);
    /// Comes just before its `refused`, and never in a password change.
    void passwordExpired(const QString& memberId, const QString& userId);
    void secondFactorNeeded(const SecondFactorPrompt& prompt);
    /// Comes just before `done`; the text is for an information box.
    void fellBackToLite(const QString& text);
    void done();

private:
    enum class Stage { Idle, FactorStatus, FactorBeforeLogin, WebLogin, SocketLogins, FactorAfterLogin };

    bool ownsSession() const;
    void onFactorStatus(const QString& answer);
    void onFactorStatusFailed();
    void sendLoginRequest();
    void post(decltype(LoginRequests::sendLoginRequest)& send);
    void onWebAnswer(const QString& answer);
    void onLoginAnswer(const QString& answer);
    void onLoginAccepted();
    void onLoginRefused();
    void onSocketsLoggedIn();
    void onSocketRefused();
    void onSocketLost();
    void fallBackToLite();
    void completeLogin();
    void handOver();
    void failAttempt(const QString& text);
    void failAttemptWith(int code);
    void logOff();
    void endAttempt();

    Session& m_session;
    const Purpose m_purpose;
    const int m_deviceOS;
    SocketLogin m_sockets;
    LatestRequest m_webRequest;

    Stage m_stage = Stage::Idle;
    LoginDetails m_details;
    QPointer<User> m_user;
    bool m_forced = false;
    bool m_factorConfirmed = false;
    bool bSocketConnectionFailed = false;
};
