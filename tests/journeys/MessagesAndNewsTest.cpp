/*
 * Drives the terminal's screens against a test broker to check the message tabs, the news and two
 * calculators. A test arranges the broker's data or its next answer, logs in, brings a panel on
 * show and taps or types, then compares the visible texts and the requests that the broker
 * received. The message tests read panels through helpers that first wait for the web to be idle,
 * so that an answer still on its way isn't taken for a missing one. A special answer has to be
 * arranged before the tap that asks for it.
 */
#include "support/ui/Terminal.h"
#include "ui/components/Label.h"
#include "ui/components/PopUp.h"
#include "ui/components/RowList.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/renderers/MessageRenderer.h"

#include <QTabBar>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* newsPage = "NewsHistoryData.aspx";
constexpr const char* useRefresh = "No data found. Kindly use refresh to try again";

class MessagesAndNews : public Terminal {
protected:
    /// Waits for the answers, and gives the panel's list if it is on show.
    RowList* list(const QWidget* panel)
    {
        // The wait comes first because the answer decides whether the list is on show. It is an
        // EXPECT since an ASSERT returns no value and can't be used in a function that gives one.
        EXPECT_TRUE(webIsIdle());
        auto* rows = panel->findChild<RowList*>();
        return rows->isVisible() ? rows : nullptr;
    }

    QStringList texts(const QWidget* panel)
    {
        const RowList* rows = list(panel);
        // A hidden list and a visible empty one both give no texts, so a test that must tell a
        // failure from an empty list reads the panel through `says` too.
        return rows ? rowTexts(rows) : QStringList();
    }

    QStringList says(const QWidget* panel)
    {
        EXPECT_TRUE(webIsIdle());
        return visibleTexts(panel);
    }

    PopUp* openNewsOfFirstRow()
    {
        auto* quotes = named<RowList>(revealWatchList(), "lstScrips");
        tap(quotes->viewport(), quotes->areaRect(0, MarketWatchRendererAS::marksArea).center());
        tapButton(zuno, "News");
        return topPopUp(zuno);
    }
};

TEST_F(MessagesAndNews, EachTabShowsItsMessages)
{
    // Placed before the login, with the price in hundredths: 10000 reads as 100.00 in the order
    // message below.
    broker.orders.place(broker.market.instrument("ALPHA"), standin::Buy, 10, 10000);
    logIn();
    EXPECT_EQ(texts(reveal(Holder::BrokerMessages)).size(), 3);
    EXPECT_EQ(broker.count(-30), 1);

    const HostedPanel* orders = reveal(Holder::OrderMessages);
    ASSERT_EQ(texts(orders).size(), 1);
    EXPECT_EQ(list(orders)->model()->index(0, 0).data(MessageRenderer::HeadingRole), rows()[0]->oScrip->description());
    EXPECT_TRUE(texts(orders)[0].contains("Buy 10 at 100.00"));
    EXPECT_EQ(broker.count(-25), 2);

    HostedPanel* exchange = reveal(Holder::ExchangeMessages);
    EXPECT_TRUE(says(exchange).contains("Kindly select desired options."));
    pick(named(exchange, "ddlExch"), "BSE CASH");
    // The x and the 7 don't reach the request: of 0x57, the hours sent are 05.
    typeInto(named(exchange, "txtHours"), "0x57");
    tapButton(exchange, "Retrieve");
    ASSERT_EQ(texts(exchange).size(), 5);
    EXPECT_EQ(texts(exchange)[0], "Price bands are unchanged | no action is needed");
    EXPECT_EQ(broker.last(-29).value(1), "8");
    EXPECT_EQ(broker.last(-29).value("Hours"), "05");

    // Coming back asks for the broker's messages again, so -30 counts 2, while the exchange's five
    // rows stay without a second -29.
    reveal(Holder::BrokerMessages);
    EXPECT_EQ(texts(reveal(Holder::ExchangeMessages)).size(), 5);
    EXPECT_EQ(broker.count(-30), 2);
    EXPECT_EQ(broker.count(-29), 1);

    // The 9 is erased before Return sends the request, and the emptied box goes out as 1 hour.
    typeInto(named(exchange, "txtHours"), "9");
    pressKey(zuno, Qt::Key_Backspace);
    pressKey(zuno, Qt::Key_Return);
    ASSERT_TRUE(received(-29, 2));
    EXPECT_EQ(broker.last(-29).value("Hours"), "1");
}

TEST_F(MessagesAndNews, ALateAnswerNeverPassesForAnotherExchanges)
{
    logIn(Mode::Lite);
    HostedPanel* exchange = reveal(Holder::ExchangeMessages);
    // Keeps back the first answer, so that the request for the other exchange is answered before
    // it.
    broker.next(-29).withhold();
    tapButton(exchange, "Retrieve");
    ASSERT_TRUE(received(-29, 1));

    broker.next(-29).answer("10:00$From the BSE|");
    pick(named(exchange, "ddlExch"), "BSE CASH");
    tapButton(exchange, "Retrieve");
    // The first request is still unanswered, so the list itself is watched instead of waiting for
    // an idle web.
    ASSERT_TRUE(eventually([&] { return exchange->findChild<RowList*>()->isVisible(); }));
    broker.release();
    // `texts` waits for the web to be idle, so the released answer has had its chance to overwrite
    // the list. The row's text is the part between $ and |.
    EXPECT_EQ(texts(exchange), QStringList{"From the BSE"});
}

TEST_F(MessagesAndNews, AFailureNeverLooksLikeAnEmptyList)
{
    logIn(Mode::Lite);
    HostedPanel* panel = reveal(Holder::BrokerMessages);
    const auto refreshWith = [&](const QString& answer) {
        broker.next(-30).answer(answer);
        tapButton(panel, "Refresh");
        return says(panel);
    };
    const QStringList failed{useRefresh};
    EXPECT_EQ(refreshWith(""), failed);
    EXPECT_EQ(refreshWith("500"), failed);
    EXPECT_EQ(refreshWith("-102"), failed);
    // Checked before -101 is sent, because that code brings a box as well as the text in the
    // panel.
    EXPECT_FALSE(topPopUp(zuno));
    EXPECT_EQ(refreshWith("-101"), failed);
    EXPECT_TRUE(acknowledge("Failed to process request at server. Please try after sometime."));
    // A number followed by $ and a text is a message, not an error code: 404 here gives one row,
    // and the failure text goes away.
    EXPECT_EQ(refreshWith("404$text|"), QStringList{});
    EXPECT_EQ(texts(panel), QStringList{"text"});

    broker.stop();
    EXPECT_EQ(says(reveal(Holder::OrderMessages)), failed);
    EXPECT_EQ(says(reveal(Holder::BrokerMessages)), failed);
    EXPECT_EQ(says(reveal(Holder::News)), failed);
    // This tab asks on Retrieve and has its own wording for a failure, so it is checked apart from
    // the other three.
    tapButton(reveal(Holder::ExchangeMessages), "Retrieve");
    EXPECT_TRUE(says(reveal(Holder::ExchangeMessages)).contains("No data found. Kindly Try again"));

    ASSERT_TRUE(broker.start());
    // The broker runs again but no longer knows the session, and the next request has to end it in
    // the terminal too.
    broker.accounts.expire("TRADER");
    tapButton(zuno, "Retrieve");
    EXPECT_TRUE(eventually([&] { return !session().user; }));
}

TEST_F(MessagesAndNews, ANoticeMarksItsRowUntilTheNewsIsOpened)
{
    logIn();
    const standin::Instrument& alpha = broker.market.instrument("ALPHA");
    broker.news.publish(alpha, "<b>Alpha</b> & Co merge");
    ASSERT_TRUE(eventually([&] { return rows()[0]->sNewsCondition == u"GREEN"; }));
    EXPECT_EQ(rows()[1]->sNewsCondition, "WHITE");

    PopUp* news = openNewsOfFirstRow();
    ASSERT_TRUE(news);
    EXPECT_EQ(rows()[0]->sNewsCondition, "RED");
    ASSERT_EQ(texts(news).size(), 5);
    // The markup is shown as it was written, not rendered as bold text.
    EXPECT_EQ(texts(news)[0], "<b>Alpha</b> & Co merge");
    EXPECT_EQ(broker.last(newsPage).number("Tkn"), alpha.token);

    // The row opens its story and More opens the history, which makes the two addresses below, in
    // that order.
    tapRow(list(news), 1);
    tapButton(news, "More");
    ASSERT_EQ(openedAddresses.size(), 2);
    EXPECT_TRUE(openedAddresses[0].startsWith(broker.url("News/Story.aspx?Id=")));
    EXPECT_TRUE(openedAddresses[1].startsWith(broker.url("News/NewsHistory.aspx?MemberId=3&")));
    EXPECT_EQ(QUrlQuery(QUrl(openedAddresses[1])).queryItemValue("ISIN"), alpha.isin);
    tap(named(news, "btnClose"));

    // An answer for a pop-up that has closed goes nowhere.
    broker.next(newsPage).withhold();
    // Counted beforehand, so that the wait below is for the request of this pop-up and not for an
    // earlier one.
    const qsizetype asked = broker.count(newsPage);
    tap(named(openNewsOfFirstRow(), "btnClose"));
    ASSERT_TRUE(received(newsPage, asked + 1));
    broker.release();
    // An answer with the heading alone holds no items, and the pop-up says so.
    broker.next(newsPage).answer("News Datetime");
    EXPECT_TRUE(says(openNewsOfFirstRow()).contains("No data found."));
}

TEST_F(MessagesAndNews, TheNewsTabOffersMoreFromTwentyItems)
{
    logIn(Mode::Lite);
    HostedPanel* tab = reveal(Holder::News);
    EXPECT_EQ(texts(tab).size(), 20);
    EXPECT_EQ(says(tab), QStringList{"More"});

    // Items start with |~| and their fields are parted by |^|. Nineteen is one short of the twenty
    // at which More appears.
    broker.next(newsPage).answer("News Datetime" + u"|~|t|^|s|^|h|^|file:///etc/passwd"_s.repeated(19));
    tapButton(tab, "Refresh");
    ASSERT_EQ(texts(tab).size(), 19);
    EXPECT_EQ(says(tab), QStringList{});
    // The items carry a file address, and tapping one must open nothing.
    tapRow(list(tab), 0);
    EXPECT_EQ(openedAddresses, QStringList{});
}

TEST_F(MessagesAndNews, WithNewsSwitchedOffThereIsNoTabAndNoRequest)
{
    constexpr int newsSwitch = 30;
    // Set before the login, after which the tab bar is built without the news tab and no news is
    // asked for.
    broker.settings.set(newsSwitch, "0");
    logIn(Mode::Lite);
    EXPECT_EQ(named<QTabBar>(zuno, "btnBarMessages")->count(), 3);
    EXPECT_EQ(broker.count(newsPage), 0);
}

class Calculators : public Terminal {
protected:
    QString shown(const QString& label) const { return named<Label>(zuno, label)->text(); }

    HostedPanel* fillInOption()
    {
        HostedPanel* panel = reveal(Holder::OptionCalculator);
        tapButton(panel, "Clear");
        typeInto(named(panel, "txtSpotPrice"), "100");
        // The minus and the e are dropped while typing, leaving 100. The prices expected below
        // hold for a strike of 100 alone.
        typeInto(named(panel, "txtStrikePrice"), "1-0e0");
        typeInto(named(panel, "txtVolatility"), "20");
        typeInto(named(panel, "txtInterestRate"), "10");
        typeInto(named(panel, "txtDaysUntilExpiration"), "365");
        return panel;
    }

    HostedPanel* fillInFuture()
    {
        HostedPanel* panel = reveal(Holder::FairValueCalculator);
        tapButton(panel, "Clear");
        typeInto(named(panel, "txtIndexPrice"), "100");
        typeInto(named(panel, "txtInterestRate"), "10");
        typeInto(named(panel, "txtContractDays"), "365");
        return panel;
    }
};

TEST_F(Calculators, PriceAnOptionByEitherMethod)
{
    logIn(Mode::Lite);
    HostedPanel* panel = fillInOption();
    tapButton(panel, "Calculate");
    // These are the Black-Scholes values for spot and strike 100, 20% volatility, 10% interest and
    // one year: the call is 13.2697, and the put is 13.2697 - 100 + 90.4837 = 3.7534.
    const QString results = visibleTexts(panel).join(u' ');
    EXPECT_TRUE(results.contains("13.2697 3.7534 Delta 0.7257 -0.2742 Gamma 0.0166 0.0166 Theta -0.0253 -0.0005 "
                                 "Vega 0.3331 0.3331 Rho 0.593 -0.3117"))
        << results.toStdString();
    EXPECT_EQ(shown("lblMarketValueResult"), "13.2697");

    tapButton(panel, "Done");
    // Put turns the market value from the call's price to the put's, and the binomial method moves
    // the theoretical call slightly, from 13.2697 to 13.2668.
    tapButton(panel, "Put");
    tapButton(panel, "Cox-Ross-Rubinstein");
    tapButton(panel, "Calculate");
    EXPECT_EQ(shown("lblTheroticalCall"), "13.2668");
    EXPECT_EQ(shown("lblMarketValueResult"), "3.7534");

    tapButton(panel, "Done");
    tapButton(panel, "Clear");
    tapButton(panel, "Calculate");
    EXPECT_TRUE(acknowledge("Please enter Spot Price greater than 0 and less than or equal to 99999.9999"));
    EXPECT_TRUE(named(panel, "txtSpotPrice")->isVisible());
}

TEST_F(Calculators, AFairValueStaysUntilTheNextOneOrClear)
{
    logIn(Mode::Lite);
    HostedPanel* panel = fillInFuture();
    // Return calculates as the button does: 100 grown at 10% compounded continuously over 365 days
    // is 100 * e^0.1 = 110.5170.
    pressKey(zuno, Qt::Key_Return);
    EXPECT_EQ(shown("lblFairValue"), "110.5170");

    // The box takes the decimal point, but the calculation refuses it and leaves the earlier
    // result on show.
    typeInto(named(panel, "txtContractDays"), "30.5");
    tapButton(panel, "Calculate");
    EXPECT_TRUE(acknowledge("Only Numeric value allowed in Contract Days"));
    EXPECT_EQ(shown("lblFairValue"), "110.5170");
    tapButton(panel, "Clear");
    EXPECT_EQ(shown("lblFairValue"), "00.0000");
}

} // namespace
