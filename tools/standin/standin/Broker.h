#pragma once

#include "standin/Market.h"
#include "standin/OrderDesk.h"
#include "standin/Server.h"

namespace standin {

/// Plays a broker's web server and trading servers. Each member is a desk: it is given the `Server`, and any desk
/// above it that it needs, and calls `serve` for its topics.
class Broker final : public Server {
public:
    Market market;
    OrderDesk orders{*this, market};

    /// The text of a deployment file that points a terminal at this broker, once it has started.
    QString deployment() const;
};

} // namespace standin
