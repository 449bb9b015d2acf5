#pragma once

#include "standin/Market.h"
#include "standin/Server.h"

namespace standin {

/// Answers the questions about instruments: lookups, reference data, bans and margin-plus ranges.
class InstrumentDesk final {
public:
    InstrumentDesk(Server& server, const Market& market);
    Q_DISABLE_COPY_MOVE(InstrumentDesk)

    int pageSize = 10;
    /// What a second leg may be: 1 no market order, 2 anything, 3 no limit order.
    int marginPlusKind = 2;

private:
    QString lookUp(const Request& request) const;
    QString contractInformation(const Request& request) const;
    QString marginPlusRanges(const Request& request) const;

    const Market& m_market;
};

} // namespace standin
