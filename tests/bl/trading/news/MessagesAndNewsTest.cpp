/*
 * Checks how raw broker text becomes message rows and news items, and how news addresses are built
 * from the user, the scrip and a configured history address. The message tests call static parsers
 * directly. The news tests fill the session's user and the global settings first, because the
 * queries read both; one of them also sends a real request to the test broker.
 */
#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/news/Messages.h"
#include "bl/trading/news/News.h"
#include "common/Settings.h"
#include "support/SessionFixture.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

using MessageReading = Fixture;
using NewsPages = SessionFixture;
using Rows = QList<QStringList>;

TEST_F(MessageReading, OnlyClosedRecordsAreRowsAndOnlyAnExchangesTextHidesBars)
{
    // The bar closes a record, so "f$g", which has none after it, gives no row.
    EXPECT_EQ(Messages::brokerRows("a$b~$ c|d$e|f$g"), (Rows{{"a", "b~", " c"}, {"d", "e"}}));
    // Only the second field has its tildes turned into bars. The two closing bars leave an empty
    // record, which still counts as a row of one empty text.
    EXPECT_EQ(Messages::exchangeRows("a~$b~c~d$~||"), (Rows{{"a~", "b|c|d", "~"}, {""}}));
}

TEST_F(MessageReading, AnOrderMessageHasALocatorOnlyInThirteenFields)
{
    // This record has 12 fields. Adding "$10000" makes 13, the one count at which the last field
    // is read as locator; 12 and 14 fall back to "100".
    const QString record = "21$OPTCOM$GOLD$XX$7$26JUN2014$150000$CE$a$b$c$d";
    const auto described = [](const QString& locator) {
        const ScripPtr scrip =
            Scrip::createScripFromDetails(21, 7, "GOLD", "", "26JUN2014", "150000", "CE", "OPTCOM", locator);
        return QStringList{scrip->description(), "a", "b", "c", "d"};
    };
    // If both locators gave the same description, the comparison below could not tell them apart.
    ASSERT_NE(described("100"), described("10000"));
    EXPECT_EQ(Messages::orderRows(record + "|" + record + "$10000|" + record + "$10000$x|"),
              (Rows{described("100"), described("10000"), described("100")}));
    EXPECT_EQ(Messages::orderRows("1$EQUITIES||").size(), 2);
}

TEST_F(MessageReading, ExchangesAreOfferedByTheUsersSegments)
{
    const auto offered = [](const QList<int>& allowed) {
        QStringList names;
        for (const PickItem& item : Messages::exchangeList(allowed))
            names << u"%1=%2"_s.arg(item.label).arg(Messages::mappedSegmentId(item.label));
        return names.join(u',');
    };
    C_S_NSX_CDS = "ON";
    // The offers come in a fixed order, whatever the order of the ids. 512 alone brings both MCXSX
    // FUTURES=1024 and MCXSX CASH=512.
    EXPECT_EQ(offered({268435456, 2097152, 536870912, 524288, 1048576, 65536, 262144, 2048, 16384, 4096, 512, 256, 64,
                       16, 4, 2}),
              "NSE CASH=1,NSE DERIVATIVES=2,BSE CASH=8,BSE DERIVATIVES=4,MCX FUTURES=16,NCDEX FUTURES=64,"
              "NSEL FUTURES=256,MCXSX FUTURES=1024,MCXSX CASH=512,MCXSX DERIVATIVES=4096,NMCE DERIVATIVES=16384,"
              "NSECDS FUTURES=2048,BFX=262144,DGCX=65536,ADX=1048576,DFM=524288,NSE-OTS=536870912,BA=2097152,"
              "BSECDS FUTURES=268435456");
    EXPECT_EQ(offered({1, 512}), "NSE CASH=1,MCXSX FUTURES=1024,MCXSX CASH=512");
    // With the switch off, 2048 offers nothing.
    C_S_NSX_CDS = "OFF";
    EXPECT_EQ(offered({2048, 262144}), "BFX=262144");
    EXPECT_EQ(offered({}), "");
    EXPECT_EQ(Messages::mappedSegmentId({}), -1);
}

TEST_F(NewsPages, AddressesEscapeEveryValue)
{
    C_S_NEWS_HISTORY_URL = "http://host/News.aspx/Old.aspx?lang=en";
    user().sIISSessionId = "a&b#c%2";
    user().iExchangeAllowed = {8, 1};
    const ScripPtr scrip = Scrip::createScrip("1=3|7=500|426=I N|5049=0", "|");
    const NewsQuery query = NewsQuery::about(*scrip, user());
    const QString who = "MemberId=3&GroupId=HO&ClientId=TRADER&Token=a%26b%23c%252&ISIN=";

    // The data address is cut at the first ".aspx", so "/Old.aspx?lang=en" falls away. An asset
    // token of 0 is written as empty, while -1 is written out.
    EXPECT_EQ(query.dataAddress(),
              "http://host/NewsData.aspx?" + who + "I%20N&MA=8,1&Records=5&MktSeg=8&Tkn=500&AssTkn=");
    EXPECT_EQ(query.historyAddress(), C_S_NEWS_HISTORY_URL + "&" + who + "I%20N&MA=8,1&MktSeg=&Tkn=&AssTkn=");
    scrip->setAssetTokenNo(-1);
    EXPECT_TRUE(NewsQuery::about(*scrip, user()).dataAddress().endsWith("&AssTkn=-1"));

    C_S_NEWS_HISTORY_URL = "http://host/News.ASPX";
    // The search for ".aspx" minds the case, so ".ASPX" leaves nothing before "Data.aspx".
    EXPECT_EQ(NewsQuery::latest(user()).dataAddress(), "Data.aspx?" + who + "&MA=8,1&Records=20&MktSeg=&Tkn=&AssTkn=");
    EXPECT_TRUE(NewsQuery::latest(user()).historyAddress().startsWith("http://host/News.ASPX?MemberId=3&"));

    C_S_NEWS_HISTORY_URL = broker.url("NewsHistory.aspx");
    News::getNewsHistoryData(NewsQuery::latest(user()), {}, {});
    ASSERT_TRUE(received("NewsHistoryData.aspx", 1));
    EXPECT_EQ(broker.last("NewsHistoryData.aspx").value("Token"), "a&b#c%2");
}

TEST_F(NewsPages, OnlyATableHasItems)
{
    // The first row is the heading. Fields after the fourth are dropped, absent ones stay empty,
    // and the closing row mark leaves one blank item.
    EXPECT_EQ(News::processNewsResponse("News Datetime|^|x|~|t|^| s|^|h|^|l|^|more|~|t|^|s|^|a|b|~|"),
              (QList<News>{{"t", " s", "h", "l"}, {"t", "s", "a|b", ""}, {}}));
    for (const char* answer : {"", "500", "News Datetime", " News Datetime|~|t|^|s|^|h|^|l"})
        EXPECT_TRUE(News::processNewsResponse(answer).isEmpty()) << answer;
}

TEST_F(NewsPages, OnlyWebLinksReachTheBrowser)
{
    for (const char* link :
         {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "story.html", "HTTPS://host/a?b", "http://host"})
        News::openNewsDetail(host, link);
    EXPECT_EQ(host.addresses, (QStringList{"HTTPS://host/a?b", "http://host"}));
}

} // namespace
