/*
 * Checks how a broker's settings page is fetched, taken apart and applied. The page is a list of
 * fields known by position alone, so the tests put values at chosen positions and look at the
 * settings, the local store and the number of link downloads. The settings are shared by the whole
 * program, and several tests apply one page after another to see which values survive the second.
 */
#include "bl/user/Registration.h"
#include "bl/user/StoredSettings.h"
#include "common/LocalStore.h"
#include "common/Settings.h"
#include "communication/Communicator.h"
#include "communication/WebCipher.h"
#include "standin/Deployment.h"
#include "support/SessionFixture.h"
#include "support/WebOutcome.h"

using namespace Constants;

namespace {

class BrokerSettingsPage : public SessionFixture {
protected:
    BrokerSettingsPage() { session.clear(); }

    /// A page of `count` fields, empty but for the status, the address and `given`.
    bool apply(int count, const QMap<int, QString>& given = {})
    {
        // The status and address go in first and the resize then fills up or cuts off, so a count
        // of 1 loses the address. A given position must be below the count.
        QStringList fields{"0", "https://broker.test/web"};
        fields.resize(count);
        for (const auto [position, text] : given.asKeyValueRange())
            fields[position] = text;
        return Registration::processRegistrationResponse(session, fields, {&session, [this] { ++linkDownloads; }});
    }

    // Counts the calls of the callback, which has to run once for an accepted page and not at all
    // for a rejected one.
    int linkDownloads = 0;
};

TEST_F(BrokerSettingsPage, IsAskedForWithTheCodeInCipherWhileThatIsOn)
{
    WebOutcome page;
    Registration::downloadBrokerSetting(broker.settingsUrl(), standin::brokerCode, 3, page.onSuccess);
    ASSERT_TRUE(page.arrives());
    // The code travels enciphered while the switch is on. Further down, with the switch off, the
    // same parameter is readable in the target.
    EXPECT_EQ(broker.last("BrokerSettings.aspx").value("BrokerCode"), AES::encryptString(QString(standin::brokerCode)));
    EXPECT_EQ(Registration::acceptedFields(page.answers[0]).size(), 68);

    IS_ENCRYPTION_ON = false;
    Registration::downloadBrokerSetting(broker.settingsUrl(), "77", 3, page.onSuccess);
    ASSERT_TRUE(page.arrives(2));
    EXPECT_EQ(broker.last("BrokerSettings.aspx").target, "/BrokerSettings.aspx?BrokerCode=77&ver=15&app=3");
    // The page for the code 77, an empty answer and a bare status all have to give an empty list,
    // which callers can tell from an accepted page.
    for (const QString& refusal : {page.answers[1], QString(), QString("404")})
        EXPECT_TRUE(Registration::acceptedFields(refusal).isEmpty());
}

TEST_F(BrokerSettingsPage, EachPositionEndsUpUnderItsOwnKey)
{
    // Every position holds its own number, so a value stored under a neighbour's key shows at
    // once.
    QMap<int, QString> numbered;
    for (int position = 5; position < 68; ++position)
        numbered[position] = QString::number(position);
    ASSERT_TRUE(apply(68, numbered));

    // From position 5 on; "-" stands for one that is unused or is no plain value.
    const QStringList keys =
        QString("sNoOfProfiles sNoOfScrips - - sPasswordLength sPTNLength sLiteMode sStreamMode aZunoAppVersion "
                "aProductName - - aVendorName aAbout aCipherLabelValue aCipherTextFieldLabel aCipherGenereateCaption "
                "aCipherButtonCaption aCipherBlankErrorMsg aCipherRegenerateTip aCipherRegenerateCoolingPeriodStatus "
                "aCipherRegenerateCoolingPeriodSeconds aCipherRegenerateCoolingPeriodVisible - - - "
                "aNews_Unread_Indi_Color aNews_Read_Indi_Color aNews_Default_Indi_Color aNews_Hot_Indi_Color "
                "aNews_History_Url aZuno_Tessan_Url - aForgotPassUrl aDGCXExEndTime aPtnSyncTextFieldLabel "
                "aPtnInvalidPwdTokenSync - aTermsAndConditionText aTermsAndConditionURL aconfigurable_mgrVersion "
                "aSSOMenuAllowed aSSOMenuTitle aSSO1Allowed aSSO1Title aSSO1Link aSSO2Allowed aSSO2Title aSSO2Link "
                "aSSO3Allowed aSSO3Title aSSO3Link eventscannerAllowed forgotPswdRedirect index_info_request "
                "process_req_server login_failed session_expire userconnect_other_terminal "
                "reestablish_server_connection order_request_failed server_not_found aTessanPwdPolicyUrl")
            .split(' ');
    const QJsonObject store = LocalStore::read(BROKER_SETTING_RMS);
    ASSERT_EQ(keys.size(), 63);
    // The key list starts at position 5, so position 14 is looked up at index 9, which is
    // aProductName.
    for (int position = 5; position < 68; ++position) {
        if (const QString& key = keys[position - 5]; key != "-") {
            EXPECT_EQ(store.value(key).toVariant().toInt(), position) << qPrintable(key);
        }
    }
    EXPECT_EQ(linkDownloads, 1);
}

TEST_F(BrokerSettingsPage, SevenFieldsAreEnoughAndClearWhatOnlyTheBrokerCanGive)
{
    // Sets values with a full page first, so that the short page has something to clear or keep.
    ASSERT_TRUE(apply(68, {{14, "Alpha"}, {36, "http://site"}, {38, "forgot"}, {42, " ON "}, {57, "1"}}));
    ASSERT_TRUE(TERMS_AND_CONDITION_CHECK.value());
    ASSERT_TRUE(apply(7, {{2, "ON"}, {3, "OFF"}, {4, "OFF"}}));

    EXPECT_TRUE(B_VOSKAL_ENABLED);
    EXPECT_FALSE(bCompression || bEncryption || TERMS_AND_CONDITION_CHECK.value());
    // What the short page does not give is emptied here, while the product name and the
    // forgotten-password address below keep their earlier values.
    EXPECT_EQ(C_S_ZUNO_TESSAN_URL + CONST_ZUNO_EVENT_SCANNER_ALLOWED, "");
    EXPECT_EQ(C_S_PRODUCT_NAME.value() + C_S_ZUNO_FORGOT_PASS_URL, "Alphaforgot");

    // The words are compared exactly: " ON" with a blank does not enable the first switch. The
    // other two were turned off by the page before and stay off even for "ON".
    ASSERT_TRUE(apply(7, {{2, " ON"}, {3, "on"}, {4, "ON"}}));
    EXPECT_FALSE(B_VOSKAL_ENABLED || bCompression || bEncryption);
}

TEST_F(BrokerSettingsPage, OnlyOffTurnsASocketSwitchAndNothingTurnsItBackOn)
{
    // The switch goes off for exactly "OFF" and for no other spelling, and one that is already off
    // stays off whatever is given.
    const struct {
        bool before;
        const char* field;
        bool after;
    } cases[]{
        {true, "OFF", false}, {true, "ON", true},   {true, "off", true},  {true, " OFF", true},
        {true, "", true},     {false, "ON", false}, {false, "on", false}, {false, "OFF", false},
    };
    for (const auto& each : cases) {
        for (bool* setting : {&bCompression, &bEncryption}) {
            *setting = each.before;
            // Compression is at position 3 and encryption at 4. Each takes its turn while the
            // other's field is empty.
            const int position = setting == &bCompression ? 3 : 4;
            ASSERT_TRUE(apply(7, {{position, each.field}}));
            EXPECT_EQ(*setting, each.after) << position << " was " << each.before << ", given '" << each.field << "'";
        }
    }
}

TEST_F(BrokerSettingsPage, OddValues)
{
    C_S_SSO1_TITLE = "Ledger";
    // The 7 shows which numbers are left as they were: "20x" is no number, position 9 is empty and
    // 99999999999 does not fit an int. The cooling period differs: "2.9" gives 2, while "9s" and
    // "1e99" give 0.
    VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = C_V_PASSWORD_LENGTH = C_V_PTN_LENGTH = 7;
    ASSERT_TRUE(apply(50, {{6, "20x"},
                           {10, "99999999999"},
                           {25, "2.9"},
                           {26, "9s"},
                           {27, "1e99"},
                           {28, "no"},
                           {30, "2"},
                           {31, " red "},
                           {37, "4=Funds$34=Payout"},
                           {49, "Other"}}));

    EXPECT_EQ((QList{VAL_MAX_NO_OF_PROFILES, VAL_MAX_NO_OF_SCRIPS_PER_PROFILES, C_V_PASSWORD_LENGTH, C_V_PTN_LENGTH,
                     C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS, C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS,
                     C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE}),
              (QList{0, 7, 7, 7, 2, 0, 0}));
    EXPECT_EQ((QList{C_V_FORCE_LOGIN_ALLOWED, C_V_NEWS_ALLOWED_VEVAZU, C_V_NEWS_ALLOWED_MOBILE}),
              (QList{false, false, true}));
    // The colour is trimmed and put in capitals. Position 37 holds pairs separated by '$', and the
    // transfer caption, which has no pair, stays empty. "Ledger" remains although position 49
    // gives "Other".
    EXPECT_EQ((QStringList{C_V_NEWS_UNREAD_INDICATOR_COLOUR, C_V_NEWS_READ_INDICATOR_COLOUR, C_S_FUND_MGMT,
                           C_S_TRANSFER_FUND, C_S_PAYOUT, C_S_SSO1_TITLE}),
              (QStringList{"RED", "", "Funds", "", "Payout", "Ledger"}));
}

TEST_F(BrokerSettingsPage, ABrokenOneIsNotStored)
{
    // The address needs http or https as its scheme. Any other leaves the current web server in
    // use.
    for (const char* address : {"file:///etc/passwd", "ftp://broker.test", "broker.test", ""})
        EXPECT_FALSE(apply(68, {{1, address}})) << address;
    EXPECT_EQ(C_S_WEBSERVER_URL, broker.webServerUrl());

    // Seven fields are enough, yet 10 or 35 are not: a longer page must not stop at these counts.
    for (const int count : {1, 6, 10, 12, 13, 32, 35})
        EXPECT_FALSE(apply(count)) << count;
    // Position 46 allows three menu entries, and the link of the third is at position 56. A page
    // of 56 fields ends at 55, so it is rejected.
    EXPECT_FALSE(apply(56, {{14, "Alpha"}, {46, "3"}}));

    // The product name has been taken over although the page was rejected. The rejection keeps the
    // page out of the store and holds back the link download, but does not undo values already
    // set.
    EXPECT_EQ(C_S_PRODUCT_NAME.value(), "Alpha");
    EXPECT_TRUE(StoredSettings::isEmpty());
    EXPECT_EQ(linkDownloads, 0);
}

TEST_F(BrokerSettingsPage, TheNextRequestGoesToItsAddress)
{
    // The communicator is asked for before the address changes, so the test shows that one already
    // in use follows the new address.
    session.comm();
    ASSERT_TRUE(apply(7, {{1, broker.url("Other.aspx")}}));
    session.comm().sendHTTPRequest("64=-39");

    ASSERT_TRUE(received(-39));
    EXPECT_EQ(broker.last(-39).target, "/Other.aspx");
}

} // namespace
