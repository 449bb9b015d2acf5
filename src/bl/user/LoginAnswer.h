#pragma once

#include <QString>

class Session;

/// The web server's answer to a login: rows joined by "^^" that hold all a session starts with.
namespace LoginAnswer {

enum class Outcome {
    Accepted,
    /// By the server, or because the user lacks a right. The user's `iAuthCode` and `sAuthMsg` say why.
    Refused,
    /// The server has logged the user in, but the answer breaks off or is garbled. The caller must log off.
    Unreadable,
};

/// Applies an answer to the session's user, the session and the settings. It opens no channel.
Outcome processLoginResponse(Session& session, const QString& answer);

} // namespace LoginAnswer
