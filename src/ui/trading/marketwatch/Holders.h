#pragma once

class HostedPanel;

/// The places of the market-watch screen, each of which holds one panel.
enum class Holder {
    // The market page, made with the screen.
    IndexBar,
    BestFive,
    ScripChart,
    IndexChart,
    OrderMessages,
    BrokerMessages,
    ExchangeMessages,
    News,
    OrderBook,
    TradeBook,

    // The reports page, made at the first switch to it.
    NetPositions,
    Holdings,
    Funds,
    PurchasePower,
    StockView,
    TopGainers,
    TopLosers,
    MostActiveByVolume,
    MostActiveByValue,
    SecurityInformation,
    MarketStatus,
    Membership,
    ExchangeMaster,
    UserSettings,
    FairValueCalculator,
    OptionCalculator,
};

/// Makes the holder's panel with `new`.
HostedPanel* createPanel(Holder holder);
