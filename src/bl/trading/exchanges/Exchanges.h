#pragma once

#include "bl/trading/exchanges/Exchange.h"

#include <memory>

/// The rules of a segment's exchange; null for a segment that has none.
std::unique_ptr<Exchange> exchangeFor(int segmentId);

/// NSE cash and derivatives.
struct NSE final : Exchange {
    NSE();
};

/// BSE cash and derivatives.
struct BSE final : Exchange {
    BSE();
};

/// MCX commodities.
struct MCX final : Exchange {
    MCX();
};

/// NCDEX commodities.
struct NCDEX final : Exchange {
    NCDEX();
};

/// MCXSX cash, F&O and currencies.
struct MCXSX final : Exchange {
    MCXSX();
};

/// NSEL spot commodities and their auctions.
struct NSEL final : Exchange {
    NSEL();
};

/// NSE's currency segment.
struct NSX final : Exchange {
    NSX();
};

/// NMCE commodities.
struct NMCE final : Exchange {
    NMCE();
};

/// DGCX derivatives.
struct DGCX final : Exchange {
    DGCX();
};

/// BFX derivatives.
struct BFX final : Exchange {
    BFX();
};

/// ADX cash.
struct ADX final : Exchange {
    ADX();
};

/// DFM cash.
struct DFM final : Exchange {
    DFM();
};

/// Offers for sale, IPOs and bonds.
struct NSEOTS final : Exchange {
    NSEOTS();
};

/// GBOT derivatives.
struct GBOT final : Exchange {
    GBOT();
};

/// BSE's currency segment.
struct BSX final : Exchange {
    BSX();
};
