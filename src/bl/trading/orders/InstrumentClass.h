#pragma once

/// The families of instruments whose orders are checked alike. Currency options count as `Currency`.
enum class InstrumentClass { Untraded, Equity, Spot, Future, Option, Commodity, Currency };

InstrumentClass instrumentClass(int instrumentId);
/// The buy-in and sell-out auctions, which are commodities.
bool isAuctionInstrument(int instrumentId);
