#pragma once

#include "standin/Accounts.h"
#include "standin/LoginAnswer.h"

namespace standin {

/// Logs clients in, at the web server and then on each socket, and out again; and changes their passwords.
class LoginDesk final {
public:
    LoginDesk(Server& server, Accounts& accounts, const LoginAnswer& answer);
    Q_DISABLE_COPY_MOVE(LoginDesk)

private:
    QString logIn(const Request& request, bool byForce);
    void logInSocket(const Request& request);
    QString changePassword(const Request& request);

    const Server& m_server;
    Accounts& m_accounts;
    const LoginAnswer& m_answer;
};

} // namespace standin
