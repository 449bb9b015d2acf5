/*
 * Feeds market status texts to Market and checks what they leave in the session: the display rows
 * in session.alMarketStatus and the answers that four query functions draw from
 * session.hMarketStatus. The fixture listens for the change event and stores the rows as they
 * stand at that moment, so each entry in announced stands for one event. The last test starts from
 * the web request instead and ends at the same event.
 */
#include "bl/trading/instruments/Market.h"
#include "support/SessionFixture.h"

namespace {

class MarketStatus : public SessionFixture {
protected:
    MarketStatus()
    {
        // The rows are copied when the event fires, so an event raised before they are rebuilt
        // would record the old ones.
        session.root.addEventListener(CustomEventBL::MARKET_STATUS_CHANGE, &session, [this] { announced << rows(); });
    }

    void report(const QString& text) { Market::setMarketStatusData(session, text); }

    QString rows() const
    {
        QStringList lines;
        for (const MarketStatusRow& row : session.alMarketStatus)
            lines << row.marketType + ':' + row.status;
        return lines.join(", ");
    }

    // An empty answer leaves nothing between its commas, so "Open,,,Open" means that only the
    // first and the last query had something to say.
    QString queries(int segment) const
    {
        const MarketStatusTable& table = session.hMarketStatus;
        return QStringList{Market::getMarketStatus(table, segment), Market::getSPMarketStatus(table, segment),
                           Market::getPCAMarketStatus(table, segment), Market::getP0MarketStatus(table, segment)}
            .join(u',');
    }

    QStringList announced;
};

TEST_F(MarketStatus, RowsShowTheSessionThatMatters)
{
    // Segment 1 shows a single row, chosen between types 1 and 7. With 38=7$85=2 present,
    // 38=1$85=5 still gives "Normal:Close", but 38=1$85=4 hands the row to "AMO:Close".
    const std::pair<const char*, const char*> cases[] = {
        {"1=1|38=1$85=0", "Normal:Pre-Open"},
        {"1=5|38=1$85=0", "Normal:Unavailable"},
        {"1=3|38=1$85=3", "Normal:Pre-Open-Ended"},
        {"1=1|38=1$85=-1", "Normal:Unavailable"},
        {"1=1|38=1$85=5|38=7$85=2", "Normal:Close"},
        {"1=1|38=1$85=4|38=7$85=2", "AMO:Close"},
        {"1=1|38=7$85=1|38=1$85=2", "AMO:Open"},
        {"1=1|38=1$85=1|38=7$85=0", "AMO:Unavailable"},
        {"1=1|38=7$85=2", ""},
        {"1=1|38=2$85=1|38=10$85=1|x$85=1", ""},
        {"38=1$85=1", ""},
        {"1=33|38=1$85=2|38=7$85=1", "Normal:Close"},
        {"1=2|38=1$85=2|38=7$85=1|38=2$85=1", "Extended Market:Open"},
        {"1=2|38=1$85=2|38=7$85=1|38=2$85=2", "AMO:Open"},
        {"1=2|38=1$85=1|38=7$85=2|38=2$85=2", "Normal:Open"},
        {"1=2|38=7$85=2", "AMO:Close"},
        {"1=3|38=1$85=1|38=10$85=2|38=10$85=1$453=200|38=12$85=1|38=12$85=2$453=202|38=13$85=2",
         "Normal:Open, SPOS Matching:Open, PCA:Close"},
        {"1=3|38=10$85=1|38=12$85=2|38=12$85=1$453=202", "SPOS PreOpen:Close, PCA Matching:Open"},
        {"1=3|38=10$85=1|38=12$85=0", "SPOS PreOpen:Open"},
        {"1=15|38=12$85=2|38=13$85=1", "SPOS Continuos:Open"},
        {"1=15|38=10$85=1$453=200", "SPOS PreOpen:Open"},
    };
    for (const auto& [text, shown] : cases) {
        // Without this, segments stored by earlier cases would add their rows to the next one.
        session.hMarketStatus.clear();
        report(text);
        EXPECT_EQ(rows(), shown) << text;
    }
}

TEST_F(MarketStatus, ATextReplacesOnlyTheAllowedSegmentsItNames)
{
    user().iExchangeAllowed = {1, 8};
    report("1=3|38=1$85=1|38=10$85=1|1=1|38=1$85=1");
    report("1=3|38=1$85=2|1=5|38=1$85=4|38=7$85=1");

    // Each text raises one event however many segments it names. The rows follow segment order,
    // not text order: segment 1 comes before segment 3 although the text names 3 first.
    EXPECT_EQ(announced, (QStringList{"Normal:Open, Normal:Open, SPOS PreOpen:Open", "Normal:Open, Normal:Close"}));
    EXPECT_EQ(session.alMarketStatus.last().segment, "BSE EQUITY");
    // Segment 5 is not allowed, so its part of the text is not stored and these are the answers
    // for an unknown segment. Had it been stored, 38=7$85=1 would show up as "AMO".
    EXPECT_EQ(queries(5), "Open,Close,Close,Close");
}

TEST_F(MarketStatus, TheTicketsQuestionsAreAnswered)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1=3", "Open,,,"},
        {"1=3|38=1$85=2|38=7$85=2", "Open,,,"},
        {"1=3|38=7$85=1", "AMO,,,"},
        {"1=3|38=1$85=0", "Open,,,Open"},
        {"1=3|38=10$85=1|38=12$85=2", "Open,Open,,"},
        {"1=3|38=10$85=2|38=13$85=1", "Open,Close,,"},
        {"1=3|38=10$85=1$453=200|38=12$85=2$453=202", "Open,,Open,"},
        {"1=3|38=10$85=2$453=200|38=12$85=1$453=202", "Open,,Close,"},
    };
    for (const auto& [text, answers] : cases) {
        // No clearing is needed here, because a new text replaces everything held for segment 3.
        report(text);
        EXPECT_EQ(queries(3), answers) << text;
    }
}

TEST_F(MarketStatus, IsFetchedFromTheWebServer)
{
    for (const auto* answer : {"1", "-100", "1=1|38=1$85=1"})
        broker.next(-13).answer(answer);
    for (int i = 0; i < 3; ++i)
        Market::getMarketStatusServer(session);

    // All three replies must be handled before the counts are read. Of them, "-100" accounts for
    // the expiry and the third for the announcement.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(host.expiries, 1);
    EXPECT_EQ(broker.last(-13).text, "64=-13|4=TOKEN|-100=PROFILE|-105=FEED");
    EXPECT_EQ(announced, QStringList{"Normal:Open"});
}

} // namespace
