#pragma once

#include "standin/Market.h"
#include "standin/Server.h"

namespace standin {

/// Ranks the market's instruments: gainers and losers (157), and the most active (159).
class StatisticsDesk final {
public:
    StatisticsDesk(Server& server, const Market& market);
    Q_DISABLE_COPY_MOVE(StatisticsDesk)

private:
    using Score = std::function<double(const Instrument&)>;

    /// Answers with those that score above 0, the highest first.
    void answer(const Request& request, const Score& score) const;

    const Server& m_server;
    const Market& m_market;
};

} // namespace standin
