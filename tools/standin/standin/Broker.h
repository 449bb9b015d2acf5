#pragma once

#include "standin/AccountDesk.h"
#include "standin/AlertDesk.h"
#include "standin/ChartDesk.h"
#include "standin/FeedDesk.h"
#include "standin/InstrumentDesk.h"
#include "standin/LoginDesk.h"
#include "standin/Market.h"
#include "standin/MessageDesk.h"
#include "standin/NewsDesk.h"
#include "standin/OrderDesk.h"
#include "standin/PositionDesk.h"
#include "standin/ReportsDesk.h"
#include "standin/ScannerDesk.h"
#include "standin/Server.h"
#include "standin/SettingsDesk.h"
#include "standin/StatisticsDesk.h"
#include "standin/WatchListDesk.h"

namespace standin {

/// Plays a broker's web server and trading servers. Each member is a desk: it is given the `Server`, and any desk
/// above it that it needs, and calls `serve` for its topics.
class Broker final : public Server {
public:
    using Server::Server;

    Market market{[this] { return now(); }};
    Accounts accounts{*this, market};
    OrderDesk orders{*this, market, accounts};
    PositionDesk positions{*this, market, accounts, orders};
    ReportsDesk reports{*this, market, accounts, positions};
    FeedDesk feeds{*this, market};
    ChartDesk charts{*this, market};
    InstrumentDesk instruments{*this, market};
    StatusDesk status{*this, market};
    MessageDesk messages{*this, accounts, orders};
    NewsDesk news{*this, market};
    SettingsDesk settings{*this};
    LoginAnswer loginAnswer{*this, market, status, orders};
    LoginDesk logins{*this, accounts, loginAnswer};
    AccountDesk accountDesk{*this, accounts};
    StatisticsDesk statistics{*this, market};
    AlertDesk alerts{*this, market, accounts};
    ScannerDesk scanner{*this, market, accounts, alerts};
    WatchListDesk watchLists{*this, market, accounts};

    /// The text of a deployment file that points a terminal at this broker, once it has started.
    QString deployment() const;
};

} // namespace standin
