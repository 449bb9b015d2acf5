#include "common/Editions.h"
#include "support/FreshEnvironment.h"

using namespace Constants;
using Editions::Occasion;
using testing::UnorderedElementsAre;

namespace {

QStringList editionsWhere(const std::function<bool()>& condition)
{
    QStringList found;
    for (const QString& word : Editions::words()) {
        const FreshEnvironment fresh(word);
        if (condition())
            found << word;
    }
    return found;
}

QString names()
{
    return C_S_PRODUCT_NAME.value() + " / " + (CUST_MEM_PRODUCTNAME_EXISTS ? CUST_MEM_PRODUCTNAME : "none");
}

} // namespace

TEST(ClientEditions, FallIntoTheirStartUpGroups)
{
    EXPECT_EQ(Editions::words().removeDuplicates(), 0);
    EXPECT_EQ(Editions::words().size(), 26);
    EXPECT_THAT(editionsWhere([] { return !Editions::hasAddresses() && !Editions::downloadsSettings(true); }),
                UnorderedElementsAre("vextor", "wimble", "braski"));
    EXPECT_THAT(editionsWhere([] { return !Editions::isBuiltIn(); }),
                UnorderedElementsAre("cv", "dgcx", "murvo_eq", "murvo_com", "vextor", "wimble", "braski"));
    EXPECT_THAT(editionsWhere([] { return Editions::downloadsSettings(true) && !Editions::downloadsSettings(false); }),
                UnorderedElementsAre("cv", "dgcx", "brask"));
}

TEST(ClientEditions, ShowTheProductNameOfTheOccasion)
{
    const struct {
        const char* word;
        const char* atStartUp;
        const char* afterFailure;
    } cases[] = {
        {"ulmar", "Ulmar Trader / none", "Ulmar Trader / none"},
        {"obrey", "Fyrn Trader / none", "Fyrn Trader / none"},
        {"tolmar", "Tolmar Trader / Tolmar Trader", "Tolmar Trader / Tolmar Trader"},
        {"lodrin", "Lodrin Mobile / Lodrin Trader", "Lodrin Mobile / Lodrin Mobile"},
        {"ravo", "Ravo Trader / Ravo Trader", "Ravo Mobile / Ravo Mobile"},
        {"brask", "Brask Trader / Brask Trader", "Brask Trader / Brask Trader"},
        {"cv", "Zuno / none", "Zuno / none"},
        {"vextor", "Zuno / none", "Zuno / none"},
        {"Ulmar", "Zuno / none", "Zuno / none"},
    };
    for (const auto& row : cases) {
        const FreshEnvironment fresh(row.word);
        Editions::applyTexts(Occasion::StartUp);
        EXPECT_EQ(names(), row.atStartUp) << row.word;
        Editions::applyTexts(Occasion::DownloadFailed);
        EXPECT_EQ(names(), row.afterFailure) << row.word;
    }
}

TEST(ClientEditions, SetAddressesOnlyIfTheyHaveThem)
{
    const FreshEnvironment fresh(CLIENT_ULMAR);
    for (const auto word : {CLIENT_ULMAR, CLIENT_VEXTOR}) {
        environment().edition = word;
        Editions::applyBrokerAddress();
        Editions::applyWebServerAddress();
        EXPECT_EQ(C_S_BROKER_URL, "https://trade.ulmar.example/Zuno/BrokerSettings.aspx");
        EXPECT_EQ(C_S_BROKER_CODE, "10119");
        EXPECT_EQ(C_S_WEBSERVER_URL, "https://trade.ulmar.example/Zuno/AJAX/AJAXDataFetcherZuno.aspx");
    }
}

TEST(ClientEditions, OnlyTolmarHasItsOwnSessionTexts)
{
    const auto reworded = [] {
        initialise();
        return MsgSessionExpired != "Your Session Expired";
    };
    EXPECT_EQ(editionsWhere(reworded), QStringList{"tolmar"});
}
