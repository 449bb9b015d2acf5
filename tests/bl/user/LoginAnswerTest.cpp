/*
 * Feeds whole and damaged login answers to the reader and checks the outcome, the user's data and
 * the global settings that result. An answer is a list of rows joined by ^^: fixed rows first,
 * then counted groups such as the watch lists, then numbered feature rows. Because the counts move
 * everything behind them, one test goes through a real login and the others build short answers by
 * hand. Index lists and tool settings also survive in local storage, so some tests apply several
 * answers in turn and depend on that order.
 */
#include "bl/trading/orders/OrderListManager.h"
#include "bl/user/FeatureRows.h"
#include "bl/user/LoginAnswer.h"
#include "bl/user/SessionIndices.h"
#include "bl/user/ToolSettings.h"
#include "common/LocalStore.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "support/SessionFixture.h"

using namespace Constants;
using LoginAnswer::Outcome;

namespace {

// Offers two ways in: apply runs a complete answer through the login reader, while applyFeatures
// hands only the feature rows to a new user.
class ReadingTheLoginAnswer : public SessionFixture {
protected:
    /// The shortest answer that is whole, with some rows replaced or added.
    static QStringList answer(const QMap<int, QString>& changes = {})
    {
        // Fourteen rows, numbered from 0; the last is the count of watch lists. In row 1 most
        // fields hold their own position, and letters mark some of those that a test looks up.
        QStringList rows{"64=102|70=10000|19=Hello|4=T1",
                         "1|p|t|m|f|c|6|7|8|9|10|11|q|13|r|15|16|17|18|19|20",
                         "Name",
                         "GC",
                         "EQ",
                         "DERV",
                         "BSE",
                         "1",
                         "1|8",
                         "",
                         "ON",
                         "9.1.0.5",
                         "MARGIN",
                         "0"};
        for (const auto [row, text] : changes.asKeyValueRange()) {
            // Grows the answer when a change lies beyond its end; the rows in between stay empty.
            rows.resize(std::max<qsizetype>(rows.size(), row + 1));
            rows[row] = text;
        }
        return rows;
    }

    // Clears the session and the constants first, so that a value found afterwards comes from this
    // answer or from storage. The mode matters because some answers are accepted in lite mode and
    // refused in streaming mode.
    Outcome apply(const QStringList& rows, int mode = VAL_MODE_LITE)
    {
        session.clear();
        resetConstants();
        session.user = makeOwned<User>("TRADER", "secret", "", "TYPED", "", mode, 0, false);
        return LoginAnswer::processLoginResponse(session, rows.join("^^"));
    }

    /// Applies feature rows, numbered from 1, up to the last one given.
    void applyFeatures(const QMap<int, QString>& given)
    {
        // Feature row n lies at index n - 1, and the list ends at the highest number given. The
        // map must not be empty, as it would have no last key.
        QStringList rows(given.lastKey());
        for (const auto [row, text] : given.asKeyValueRange())
            rows[row - 1] = text;
        session.user = makeOwned<User>();
        FeatureRows::apply(user(), rows);
    }

    QStringList indices()
    {
        QStringList names;
        for (const IndexObject& index : user().aIndexList)
            names << index.MarketSegmentId + "/" + index.Token + "/" + index.Description;
        return names;
    }
};

TEST_F(ReadingTheLoginAnswer, TheCountsDecideWhereTheLaterRowsLie)
{
    const standin::Instrument& share = *broker.market.find(standin::NseCash, 1001);
    // Filling 4 of 10 makes one trade and keeps the order, so together with the next order the
    // lists should show two orders and one trade.
    broker.orders.fill(broker.orders.place(share, standin::Side::Buy, 10, 100), 4);
    broker.orders.place(share, standin::Side::Buy, 20, 100);
    logIn(Mode::Lite);

    EXPECT_EQ(user().alProfileList.all().size(), 3);
    EXPECT_EQ(user().alProfileList.sDefaultProfileId, "1");
    EXPECT_EQ(session.oOrderList->getOrderList().rowCount(), 2);
    EXPECT_EQ(session.oOrderList->getTradeList().rowCount(), 1);
    EXPECT_FALSE(session.alMarketStatus.isEmpty());
    EXPECT_TRUE(session.validateLoginAllowed(standin::NseCash));
    // This text comes from the last feature row, so it is right only if all the counted groups
    // before it were stepped over correctly.
    EXPECT_EQ(user().strOrderDetailsMessage, "See the order book for details.");
    EXPECT_TRUE(host.popups.isEmpty());
}

TEST_F(ReadingTheLoginAnswer, MayEndAfterTheWatchLists)
{
    ASSERT_EQ(apply(answer({{8, "1|x|8"}})), Outcome::Accepted);

    const UserInfo& servers = user().oUserInfo;
    EXPECT_EQ((QStringList{servers.sOCProfileDBConString, servers.sOCTransactionDBConString, servers.sVMConString,
                           servers.sVFConString, servers.sOCInteractiveIPAddress, servers.sOCBroadcastIPAddress,
                           servers.sOCMsmqpath, servers.sRMSMsmqpath, user().sGroupCode, user().sNSEEQParticipantID,
                           user().sNSEDERVParticipantID, user().sBSEPartType}),
              (QStringList{"p", "t", "m", "f", "8", "9", "q", "r", "GC", "EQ", "DERV", "BSE"}));
    // An unreadable exchange becomes 0 but keeps its place, so the positions of the others do not
    // shift.
    EXPECT_EQ(user().iExchangeAllowed, (QList{1, 0, 8}));
    EXPECT_EQ(user().sGroupId, "");
    EXPECT_TRUE(bNSE_OrderAllowed && session.oOrderList && session.MessageMgr);
    EXPECT_FALSE(isIntialOrdDN || user().bBannedScripSettings || bORDER_VIA_SOCKET_FOR_ZUNO || servers.bSBS);
}

TEST_F(ReadingTheLoginAnswer, IsAcceptedRefusedOrUnreadable)
{
    for (const int code : {10000, 10004, 10006, 10019, 10020})
        EXPECT_EQ(apply(answer({{0, QString("70=%1").arg(code)}})), Outcome::Accepted) << code;
    // Row 7 with 0 is accepted here in lite mode; the same answer is refused with code 5 in
    // streaming mode below.
    EXPECT_EQ(apply(answer({{7, "0"}})), Outcome::Accepted);

    // Pairs each answer with the code the user must end up with: the broker's own, 0 for an empty
    // answer, or one set by the reader. The last answer stops after row 8, so that refusal is
    // decided before the later rows are needed.
    const QList<std::pair<QStringList, int>> refusals{
        {{"70=10005"}, 10005}, {{""}, 0}, {answer({{7, "0"}}), 5}, {answer({{8, "0"}}).first(9), 3}};
    for (const auto& [rows, code] : refusals) {
        EXPECT_EQ(apply(rows, VAL_MODE_STREAMING), Outcome::Refused) << code;
        EXPECT_EQ(user().iAuthCode, code);
        EXPECT_FALSE(session.isLoggedOn());
    }

    // Covers answers cut short, a row with too few fields, a negative count, counts larger than
    // what follows them, and a number too big for a 32-bit integer. Such an answer must be told
    // apart from a refusal by the broker.
    for (const QStringList& rows : {answer().first(1), answer().first(7), answer().first(13), answer({{1, "1|p"}}),
                                    answer({{13, "1"}}), answer({{13, "-1"}}), answer({{13, "1"}, {14, "83=1|36=9"}}),
                                    answer({{14, "2"}, {15, "10=1|"}}), answer({{14, "0"}, {15, "99999999999"}})})
        EXPECT_EQ(apply(rows, VAL_MODE_STREAMING), Outcome::Unreadable) << qPrintable(rows.join("^^"));
}

TEST_F(ReadingTheLoginAnswer, InstrumentsAndManagerVersionSetTheirSwitches)
{
    // Spaces around the names are ignored. FUTINT appears only under NSE, and that does not turn
    // on bFUTINTAllowed.
    apply(answer({{9, " MCXSX :FUTCUR$ OPTCUR|NSE:FUTINT"}}));
    EXPECT_TRUE(bOPTCURAllowed);
    EXPECT_FALSE(bFUTINTAllowed);

    // The plus signs count as part of the version: one leaves all three switches off and two turn
    // on the first two. A missing version turns on all three.
    const QMap<QString, QString> switches{
        {"9.1.0.5+", "OFF OFF OFF"}, {" 9.1.0.5++ ", "ON ON OFF"}, {"10.0.0.2", "ON ON ON"}, {"", "ON ON ON"}};
    for (const auto [version, expected] : switches.asKeyValueRange()) {
        apply(answer({{11, version}}));
        EXPECT_EQ((QStringList{C_S_NSEL_AUCTION, C_S_MCX_AUCTION, C_S_NSX_CDS}).join(' '), expected);
    }
}

TEST_F(ReadingTheLoginAnswer, EachFeatureRowReachesItsOwnSetting)
{
    QMap<int, QString> numbered;
    // Every row holds its own number between spaces, so an expected value tells which row it came
    // from and whether it was trimmed. Rows 6 and 11 keep their spaces.
    for (int row = 1; row <= 39; ++row)
        numbered[row] = QString(" %1 ").arg(row);
    applyFeatures(numbered);

    EXPECT_EQ(
        (QList{user().iVendorID, iAdminSquareOffAllowed, user().iLoginAllowed.value(0), C_V_INDEXSUBSCRIPTION_MODE,
               C_V_MCXSX_EQ_DQPERC, C_V_MCXSX_FAO_DQPERC, ZAVIZADOR_NOS_OF_INDEX_DISPLAY, C_V_ADXQTY_FORDQ,
               C_V_ADX_MAXDQ, C_V_ADX_MINDQ, C_V_BSECDSDQ_ALLOWED}),
        (QList{3, 4, 5, 9, 14, 15, 31, 32, 33, 34, 37}));
    EXPECT_EQ((QStringList{user().saProductAllowedForUser.value(0), user().sNSXDERVParticipantID,
                           user().saCRPProductTypeAllowedForUser.value(0), user().sNewsVendorId.value(0),
                           user().sNewsCategories.value(0), user().sIISSessionId, user().sDGCXDERVParticipantID,
                           user().sBrokerageDetails, user().strCOLToolTipMessage, user().sBSECDXParticipantID,
                           user().strOrderDetailsMessage}),
              (QStringList{" 6 ", "10", " 11 ", "17", "18", "19", "26", "27", "35", "36", "39"}));
    EXPECT_TRUE(bShowChangePTN.value() && user().bBannedScripSettings && user().bBannedScripUserStatus);

    const QMap<int, bool*> switches{{12, &STOPLOSS_ENHANCEMENT_ALLOWED}, {13, &NSECALLAUCTION2_ALLOWED},
                                    {16, &C_V_ALERTS_ALLOWED},           {20, &MCXSX_FUTINT_ACTIVE},
                                    {21, &MCXSX_OPTCUR_ACTIVE},          {22, &INTEGRATED_MANAGER_B2}};
    for (const int row : switches.keys()) {
        // One switch is turned on at a time and all are checked, so two rows read in each other's
        // place would show. The empty row 39 brings the list to its full length.
        applyFeatures({{row, " ON "}, {39, ""}});
        for (const auto [other, setting] : switches.asKeyValueRange())
            EXPECT_EQ(*setting, other == row) << row << " and " << other;
    }
}

TEST_F(ReadingTheLoginAnswer, FeatureRowsWithRulesOfTheirOwn)
{
    applyFeatures({{1, "1|1"}, {2, " N "}});
    EXPECT_FALSE(user().b2FALoginEnabled || bORDER_VIA_SOCKET_FOR_ZUNO);
    applyFeatures({{1, "1"}, {3, "1"}});
    EXPECT_TRUE(user().b2FALoginEnabled && bORDER_VIA_SOCKET_FOR_ZUNO);
    EXPECT_FALSE(user().b2FATransEnabled);

    // Row 28 maps a key to its protection, here 1 to 500. An index entry with three parts instead
    // of five gives an empty list, and a negative number of indices falls back to 8.
    applyFeatures({{28, "1=500"}, {29, " 0 "}, {30, " 1,2,3 "}, {31, "-2"}});
    EXPECT_EQ(user().getMarketProtection(1), 500);
    EXPECT_FALSE(user().bBannedScripUserStatus);
    EXPECT_EQ(user().bIndexListString, "");
    EXPECT_EQ(ZAVIZADOR_NOS_OF_INDEX_DISPLAY, 8);

    // The broker's clock, as its date and time of day tell it, whatever the device's zone.
    const qint64 brokers = QDateTime(QDate(2024, 3, 5), QTime(10, 7, 1, 500), Qt::UTC).toMSecsSinceEpoch();
    // One has six parts instead of seven, one has month 13 and one has hour 25.
    for (const char* unusable : {"2024@3@5@10@7@1", "2024@13@5@10@7@1@0", "2024@3@5@25@7@1@0"}) {
        // A good clock is set in every round, so the unusable one has to clear both values and
        // cannot pass by finding them empty.
        applyFeatures({{25, "2024@3@5@10@7@1@500"}});
        EXPECT_EQ(iServerTimeDifference, 1500);
        ASSERT_TRUE(iServerTimeReading);
        EXPECT_EQ(iServerTimeReading->serverMsecs, brokers);
        applyFeatures({{25, unusable}});
        EXPECT_FALSE(iServerTimeDifference) << unusable;
        EXPECT_FALSE(iServerTimeReading) << unusable;
    }
    // An answer without the broker's clock leaves the day to the device.
    applyFeatures({{25, "2024@3@5@10@7@1@500"}});
    // The rows end before number 25, so there is no clock row at all, and the reading from the
    // previous login must still go.
    applyFeatures({{24, ""}});
    EXPECT_FALSE(iServerTimeReading);
}

TEST_F(ReadingTheLoginAnswer, IndicesStartFromTheDefaultsAndLoseWhatTheBrokerNoLongerOffers)
{
    // Feature row 30 holds the index list; in an answer without watch lists, feature row n lies at
    // index 16 + n.
    const int indexRow = 16 + 30;
    const QStringList defaults{"1/26000/NIFTY", "8/19000/SENSEX", "128/5001/DHAANYA", "512/399001/FSX40"};
    apply(answer({{8, "4096|64|8|1"}}));
    // The defaults follow an order of their own and not that of the exchanges in row 8.
    EXPECT_EQ(indices(), defaults);

    // Entries are matched by segment and token, so the X texts do not replace the stored name.
    // DHAANYA is absent and the SENSEX entry begins with a space, and neither index is kept.
    apply(answer({{indexRow, "512,399001,X,X,1#1,26000,NSE,NIFTY,1# 8,19000,BSE,SENSEX,1"}}));
    const QStringList offered{"1/26000/NIFTY", "512/399001/FSX40"};
    EXPECT_EQ(indices(), offered);
    // The exchange is now 16 and the offer comes in another order, but the saved list wins over
    // both.
    apply(answer({{8, "16"}, {indexRow, "1,26000,NSE,NIFTY,1#512,399001,X,X,1"}}));
    EXPECT_EQ(indices(), offered) << "kept in the saved order";

    apply(answer());
    EXPECT_EQ(indices(), QStringList()) << "a login answer without a list offers none";
    EXPECT_TRUE(SessionIndices::saved().isEmpty());

    // With nothing saved the defaults are taken whole, although this answer offers no list either.
    // The five are the earlier four and one for exchange 16, because the exchanges of former
    // logins are remembered.
    apply(answer());
    EXPECT_EQ(indices().size(), 5) << "the defaults again, for the exchanges of every login of this run";
    // Saving an empty list counts as having none, so the next login starts from the defaults
    // again.
    SessionIndices::setIndexListArray(user(), {});
    apply(answer());
    EXPECT_EQ(indices().size(), 5);
}

TEST_F(ReadingTheLoginAnswer, ToolSettingsComeBackAtTheNextLogin)
{
    // Reads the globals at each call, so the same check serves before and after a login.
    const auto inForce = [] {
        return QStringList{C_S_DEFAULT_EQUITY_PRODUCT_TYPE, C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE,
                           DISABLE_ADMIN_MSG_POPUP};
    };
    apply(answer());
    EXPECT_EQ(inForce(), (QStringList{"MARGIN", "CARRYFORWARD", "Off"}));

    ToolSettings::setEquityProductType("DELIVERY");
    ToolSettings::setDerivativeProductType("INTRADAY");
    ToolSettings::setAdminMsgPopup(ToolSettings::on);
    const QStringList chosen{"DELIVERY", "INTRADAY", "On"};
    // The setters take effect at once, without waiting for another login.
    EXPECT_EQ(inForce(), chosen);
    // The stored record has seven entries although three settings were changed, so it is written
    // as a whole.
    EXPECT_EQ(LocalStore::read(TOOLS_SETTING_RMS).size(), 7);

    // Puts the globals back first, so that the chosen values can only return from local storage
    // during the login.
    resetAllSettings();
    apply(answer());
    EXPECT_EQ(inForce(), chosen);
}

} // namespace
