#pragma once

#include "standin/Accounts.h"

namespace standin {

/// Checks and changes an account's second factor, and keeps its choice of the warning about banned instruments.
class AccountDesk final {
public:
    AccountDesk(Server& server, Accounts& accounts);
};

} // namespace standin
