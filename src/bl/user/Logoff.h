#pragma once

#include <QString>

class Session;
class User;

/// Logging off, in both directions.
namespace Logoff {

QString createLogoutRequest(const User& user);
/// Tells the web server that the user has left, if there is a user and a channel. Nothing else changes, and the answer
/// is not read.
void sendLogoutRequest(Session& session);

/// What to tell a user whom the server has logged off with this message.
QString noticeText(const User& user, const QString& message);

} // namespace Logoff
