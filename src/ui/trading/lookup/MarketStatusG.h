#pragma once

#include "ui/trading/lookup/MarketStatusGCB.h"

/// The layout of the market status panel: one line for each trading session.
class MarketStatusG : public MarketStatusGCB {
    Q_OBJECT

public:
    MarketStatusG();
};
