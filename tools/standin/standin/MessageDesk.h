#pragma once

#include "standin/OrderDesk.h"

namespace standin {

/// Serves the message lists, newest first: a line for each of the day's orders, and invented notices of the broker
/// and of the exchanges.
class MessageDesk final {
public:
    MessageDesk(Server& server, const Accounts& accounts, const OrderDesk& orders);
};

} // namespace standin
