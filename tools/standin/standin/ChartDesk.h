#pragma once

#include "standin/Market.h"
#include "standin/Server.h"

namespace standin {

/// The chart server. It invents a history that ends at the instrument's last trade.
class ChartDesk {
public:
    static constexpr const char* page = "Charts.aspx";
    static constexpr int minutes = 180;
    static constexpr int days = 260;

    ChartDesk(Server& server, const Market& market);
};

} // namespace standin
