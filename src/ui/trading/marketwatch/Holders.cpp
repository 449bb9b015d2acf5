/*
 * Turns a `Holder` value into a newly made panel, so that the pages can ask for a place on the
 * screen without including the panels' own headers. `HostedPanels::create` calls it and keeps the
 * pointer for later hooks.
 */
#include "ui/trading/marketwatch/Holders.h"

#include "ui/charts/ChartPanels.h"
#include "ui/login/UserSettingsG.h"
#include "ui/trading/books/OrderBookGCB.h"
#include "ui/trading/calculators/FairValueG.h"
#include "ui/trading/calculators/OptionCalculatorG.h"
#include "ui/trading/depth/BestFiveGroupG.h"
#include "ui/trading/indices/IndexBarG.h"
#include "ui/trading/lookup/MarketStatusG.h"
#include "ui/trading/marketwatch/HostedPanel.h"
#include "ui/trading/news/MessagePanels.h"
#include "ui/trading/news/NewsMsgG.h"
#include "ui/trading/news/SecurityNContractInfoG.h"
#include "ui/trading/reports/ExchangeMasterG.h"
#include "ui/trading/reports/FundsViewG.h"
#include "ui/trading/reports/HoldingsG.h"
#include "ui/trading/reports/MembershipDetailsG.h"
#include "ui/trading/reports/NetPositionG.h"
#include "ui/trading/reports/PurchasePowerG.h"
#include "ui/trading/reports/StockViewG.h"
#include "ui/trading/statistics/StatisticsPanel.h"

// Nothing is cached here: two calls with the same value make two panels. The panel is built
// without a parent, so the caller has to place it in a page that will own it.
HostedPanel* createPanel(Holder holder)
{
    switch (holder) {
    case Holder::IndexBar:
        return new IndexBarG;
    case Holder::BestFive:
        return new BestFiveGroupG;
    case Holder::ScripChart:
        return new ChartScripG;
    case Holder::IndexChart:
        return new IndexInfo;
    case Holder::OrderMessages:
        return new MessagesOrderMsgG;
    case Holder::BrokerMessages:
        return new MessagesBrokerMsgG;
    case Holder::ExchangeMessages:
        return new MessagesExchangeMsgG;
    case Holder::News:
        return new NewsMsgG;
    case Holder::OrderBook:
        return new OrderBookGCB;
    case Holder::TradeBook:
        return new TradeBookGCB;
    case Holder::NetPositions:
        return new NetPositionG;
    case Holder::Holdings:
        return new HoldingsG;
    case Holder::Funds:
        return new FundsViewG;
    case Holder::PurchasePower:
        return new PurchasePowerG;
    case Holder::StockView:
        return new StockViewG;
    // The four rankings share one class and differ only in the argument, so `TopLosers` and
    // `TopGainers` are separate objects that can show at the same time.
    case Holder::TopGainers:
        return new StatisticsPanel(Ranking::Gainers);
    case Holder::TopLosers:
        return new StatisticsPanel(Ranking::Losers);
    case Holder::MostActiveByVolume:
        return new StatisticsPanel(Ranking::Volume);
    case Holder::MostActiveByValue:
        return new StatisticsPanel(Ranking::Value);
    case Holder::SecurityInformation:
        return new SecurityNContractInfoG;
    case Holder::MarketStatus:
        return new MarketStatusG;
    case Holder::Membership:
        return new MembershipDetailsG;
    case Holder::ExchangeMaster:
        return new ExchangeMasterG;
    case Holder::UserSettings:
        return new UserSettingsG;
    case Holder::FairValueCalculator:
        return new FairValueG;
    case Holder::OptionCalculator:
        return new OptionCalculatorG;
    }
    // Reached only by a value that has no case above, which is undefined behaviour. A new
    // enumerator therefore needs its case here; with no `default`, the compiler can warn when one
    // is left out.
    Q_UNREACHABLE();
}
