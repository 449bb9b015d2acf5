#pragma once

#include "common/Callback.h"

#include <QString>

class Session;
class User;

/// The requests that open a session. What sends needs the session to have a user.
namespace LoginRequests {

QString transactionId(const User& user);
QString createSocketLoginRequest(const User& user, bool broadcast);

/// Whether it was handed to the web server. If not, for want of a network, neither callback is called.
bool sendLoginRequest(Session& session, const SuccessCallback& onAnswer, const FailureCallback& onFailure);
/// Ends the user's session elsewhere; it is answered like the login request.
bool sendForceLogoutRequest(Session& session, const SuccessCallback& onAnswer, const FailureCallback& onFailure);

} // namespace LoginRequests
