/*
 * Checks the marks that news, alerts and scanner notices leave on the rows of a quote list, and
 * the text that each returns for display. RowNotices changes the rows in place, so marks build up
 * from one message to the next until the list is loaded again. News is also filtered by the
 * vendors and categories of the user.
 */
#include "bl/trading/watch/QuoteList.h"
#include "bl/trading/watch/RowNotices.h"
#include "bl/user/User.h"
#include "support/FreshEnvironment.h"

namespace {

ScripPtr scrip(int segment, int token, const QString& isin = {}, int assetToken = -1)
{
    ScripPtr made = Scrip::createScripFromDetails(segment, token, "X", {}, {}, {}, {}, {});
    made->setISIN(isin);
    made->setAssetTokenNo(assetToken);
    return made;
}

class RowMarks : public testing::Test {
protected:
    // The message in news() carries the vendors 9 and 1 and category 5, so it passes these
    // settings unless a case overrides them.
    RowMarks()
    {
        user.sNewsVendorId = {"1"};
        user.sNewsCategories = {"4", "5"};
        reload();
    }

    /// NSE 22, BSE 22, BSE 30 and a future on NSE 22.
    void reload()
    {
        list.load({scrip(1, 22, "IN22"), scrip(3, 22), scrip(3, 30, "IN30"), scrip(2, 900, {}, 22)}, true);
    }

    /// The first of two equal tags counts, so `fields` overrides the rest.
    std::optional<QString> news(const QString& fields)
    {
        return RowNotices::processNewsMessage(list, user,
                                              "64=301|" + fields + "|427=Y|1=9,1|424=5|432=1|429=a/~^b/~^c|");
    }

    /// The first letter of each row's news colour.
    QString newsMarks() const
    {
        QString marks;
        for (const MWRObjectPtr& row : list.rows())
            marks += row->sNewsCondition.left(1);
        return marks;
    }

    QString alertMarks() const
    {
        QString marks;
        for (const MWRObjectPtr& row : list.rows())
            marks += QString::number(row->sAlertCondition);
        return marks;
    }

    // Declared first, so it is set up before the user and the list are made and outlives them.
    FreshEnvironment environment;
    User user;
    QuoteList list;
};

TEST_F(RowMarks, NewsMarksTheRowsThatItsEntriesName)
{
    // Without field 422 the entries are ISINs, and the empty one after a trailing comma doesn't
    // match the rows that have none. With 02, 1$2$22 marks token 22 in segment 1 and also the
    // future in segment 2 whose asset token is 22. With 03, 1$22 marks the share alone. An entry's
    // 8 stands for segment 3. The mark and the headline are separate: 432=2 or an empty 429 still
    // marks the row but returns no text.
    const struct {
        const char* fields;
        const char* marks;
        bool headline;
    } cases[] = {
        {"426=IN22,IN30", "GWGW", true},
        {"426=IN22,|431=H", "BWWW", true},
        {"426=", "WWWW", false},
        {"422=02|426=1$2$22", "GWWG", true},
        {"422=02|426=1$2$30,8$4$22", "WGWW", true},
        {"422=03|426=1$22,8$30", "GWGW", true},
        {"426=IN22|432=3", "GWWW", true},
        {"426=IN22|432=2", "GWWW", false},
        {"426=IN22|429=", "GWWW", false},
        {"426=IN22|427=N", "WWWW", false},
        {"426=IN22|1=2", "WWWW", false},
        {"426=IN22|424=6,7", "WWWW", false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.fields);
        // Fresh rows for each case, since a mark from the last one would otherwise remain.
        reload();
        EXPECT_EQ(news(item.fields), item.headline ? std::optional<QString>("a|b|c") : std::nullopt);
        EXPECT_EQ(newsMarks(), item.marks);
    }
}

TEST_F(RowMarks, ATriggeredMarkOutlastsThePendingList)
{
    const auto pendingOn = [](const ScripPtr& instrument) {
        PendingAlert alert;
        alert.oScrip = instrument;
        return alert;
    };
    RowNotices::updateAlertsIndicator(list, {pendingOn(scrip(1, 22)), pendingOn(scrip(3, 30))});
    EXPECT_EQ(alertMarks(), "1010");
    // The mark lands on token 30 in segment 3, whose digits are split in the message: the 3 ends
    // field 325 and the 0 begins field 19.
    EXPECT_FALSE(RowNotices::processAdminMessage(list, "64=907|451=33|325=x@8@3#|19=0@rest"));
    EXPECT_EQ(alertMarks(), "1020");
    // An empty pending list clears the 1 on the first row but leaves the 2 of the triggered alert.
    RowNotices::updateAlertsIndicator(list, {});
    EXPECT_EQ(alertMarks(), "0020");
}

TEST_F(RowMarks, AScannerNoticeShowsOnlyWithItsMessageBoxBit)
{
    const auto notice = [&](const QString& fields) {
        return RowNotices::processAdminMessage(list, "64=907|" + fields);
    };
    // The number after the last "@" is a set of bits: 9 is 8 + 1 and contains the 8 that is
    // needed, while 1 does not. The name matches in any letter case, and the text keeps its "/~^",
    // unlike a news headline.
    EXPECT_EQ(notice("325=VarovoRezoz|19=a/~^b@9"), "a/~^b");
    for (const char* fields : {"325=VAROVOREZOZ|19=a@1", "325=VAROVOREZOZ|19=a", "325=VAROVOREZOZ", "325=other|19=a@8"})
        EXPECT_FALSE(notice(fields)) << fields;
}

} // namespace
