#pragma once

#include <QString>

class Session;
class User;

/// The requests that open a session. What sends needs the session to have a user.
namespace LoginRequests {

QString transactionId(const User& user);
QString createSocketLoginRequest(const User& user, bool broadcast);

/// Whether it was handed to the web server. Its answer comes on the bus.
bool sendLoginRequest(Session& session);
/// Ends the user's session elsewhere; it is answered like the login request.
bool sendForceLogoutRequest(Session& session);

} // namespace LoginRequests
