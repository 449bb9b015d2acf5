#include "bl/trading/reports/ReportsBL.h"
#include "bl/trading/watch/MWProcess.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "common/bus/Request.h"
#include "support/SessionFixture.h"

using namespace Constants;
using namespace ReportsBL;

namespace {

struct Case {
    std::function<void()> send;
    QString text;
};

QString trading(int code, const QString& body, const QString& tail = {})
{
    return Utilities::setMessageLength(Utilities::GetHeader(code) + body) + tail;
}

class RequestTexts : public SessionFixture {
protected:
    void expectTexts(const QList<Case>& cases)
    {
        for (const Case& request : cases) {
            broker.forgetRequests();
            request.send();
            ASSERT_TRUE(eventually([&] { return !broker.requests().isEmpty(); })) << request.text;
            EXPECT_EQ(broker.requests().first().text, request.text);
        }
    }

    const ScripPtr option = Scrip::createScripFromDetails(2, 317, "ALPHA", "EQ", "26JUN2014", "150000", "CE", "OPTSTK");
    const ScripPtr share = Scrip::createScripFromDetails(3, 22, "BETA", "A", "", "", "", "");
    const PositionConversion conversion{
        .scrip = option, .side = 2, .quantity = 50, .productType = "D", .clientOrderNo = 9};
    const QString conversionBody = "4=TOKEN|1=2|7=317|31=ALPHA|32=EQ|10=9|28=9|11=2|12=50|59=TRADER|55=317|22=1|368=D|"
                                   "32=|33=26JUN2014|34=150000|35=CE|43=|";
};

} // namespace

TEST_F(RequestTexts, AreRightToTheCharacter)
{
    strManagerVersion = QString("9.1.0.5");
    user().iExchangeAllowed = {8, 1};
    Session& s = session;
    const QString shortHeader =
        "|67=TRADER|396=HO|397=|GroupCode=|4=TOKEN|-100=PROFILE|-104=MANAGER|-103=|-105=|-50=9.1.0.5|";
    const QString fullHeader =
        "|67=TRADER|396=HO|397=UC1|GroupCode=GC1|4=TOKEN|-100=PROFILE|-104=MANAGER|-103=RMSQUEUE|";
    const QString orderMessages =
        "64=-25|67=TRADER|396=|397=UC1|GroupCode=|4=TOKEN|-100=PROFILE|-104=MANAGER|-103=|-105=|-50=9.1.0.5|";
    const QString connections = "4=TOKEN|-100=PROFILE|-104=MANAGER";
    const QString statisticsEnd = "|309=0|310=9999999|36=10";
    const AlertRequest alert{"8", "22", "LTP", "Value", ">", "12.5", "10", "100", "DAY", "note"};
    Profile fresh{.sProfileName = "GOLD", .bDefault = true, .alScripList = {share, option}};
    Profile saved{.sProfileId = "7", .sProfileName = "OIL"};

    expectTexts({
        {[&] { getPeriodicites(s, {}, {}); }, "64=-19" + shortHeader},
        {[&] { getFundsView(s, 3, {}, {}); }, "64=-20" + fullHeader + "-105=|-50=9.1.0.5|Periodicity=3"},
        {[&] { getNetPosition(s, 1, "M", {}, {}); },
         "64=-21" + fullHeader + "-105=|-50=9.1.0.5|368=M|Position=1|-105=FEED"},
        {[&] { getStockView(s, {}, {}); }, "64=-22" + fullHeader + "-105=FEED|-50=9.1.0.5|-122=8$1"},
        {[&] { getOrderMessage(s, {}, {}); }, orderMessages},
        {[&] { getExchangeMessage(s, 8, "2", {}, {}); }, "64=-29|4=TOKEN|-100=PROFILE|1=8|Hours=2"},
        {[&] { getBrokerMessage(s, {}, {}); }, "64=-30" + shortHeader},
        {[&] { getMemberShipDetails(s, {}, {}); }, "64=-34"},
        {[&] { getExchangeTimings(s, {}, {}); }, "64=-37"},
        {[&] { getLinksValues(s, {}, {}); }, "64=-39"},
        {[&] { getAlertSignDetails(s, {}, {}); }, "64=-42|" + connections + "|"},
        {[&] { sendSetAlertRequest(s, alert, {}, {}); },
         "64=-43|" + connections
             + "|1=8|7=22|-116=LTP|-117=Value|-118=>|-119=12.5|-120=10|399=100|16=DAY|1003=note|67=TRADER|397=UC1|-50="
               "9.1.0.5|"},
        {[&] { getAlertsPendingRequest(s, {}, {}); }, "64=-44|" + connections + "|397=UC1|"},
        {[&] { sendDeleteAlertRequest(s, 8, 22, "5", {}, {}); }, "64=-45|" + connections + "|397=UC1|1=8|7=22|-115=5|"},
        {[&] { SendHoldingsRequest(s, 0, {}, {}); },
         Utilities::GetHeader(-53) + "4=TOKEN|-104=MANAGER|-105=FEED|-100=PROFILE|67=TRADER|396=HO|1=0|"},
        {[&] { SaveBannedScripUserConfig(s, true, {}, {}); }, "64=-57|67=TRADER|396=HO|-127=1|4=TOKEN|-100=PROFILE"},
        {[&] { GetPurchasePowerForUser(s, {}, {}); }, "64=-58|67=TRADER|4=TOKEN|-104=MANAGER|-100=PROFILE"},
        {[&] { getEventScannerConditions(s, {}, {}); }, "64=-59|-50=9.1.0.5|397=UC1|67=TRADER|" + connections},
        {[&] { setEventScannerConditions(s, "-130=1|-135=0", {}, {}); },
         "64=-60|-50=9.1.0.5|397=UC1|67=TRADER|396=HO|" + connections + "|-130=1|-135=0"},
        {[&] { stopEventScannerConditions(s, {}, {}); }, "64=-61|-50=9.1.0.5|397=UC1|67=TRADER|396=HO|" + connections},
        {[&] { getVarovoRezozLogs(s, {}, {}); }, "64=-62|397=UC1|67=TRADER|" + connections},
        {[&] { getHelpFileURLT(s, {}, {}); }, "64=-63|ZUNOVEVAZU|"},

        {[&] { SendTopGainerRequest(s, 1, 3, 1, "EQ"); }, trading(157, "4=TOKEN|95=1|1=3|38=1|32=EQ" + statisticsEnd)},
        {[&] { SendTopGainerRequest(s, 0, 3, 1, ""); }, trading(157, "4=TOKEN|95=2|1=3|38=1|32=" + statisticsEnd)},
        {[&] { SendMostActiveSecurities(s, 1, 2, 4, "A|4=X^|^B"); },
         trading(159, "4=TOKEN|95=1|1=2|38=4|32=A4XB" + statisticsEnd)},
        {[&] { SendMostActiveSecurities(s, 7, 2, 4, ""); }, trading(159, "4=TOKEN|95=2|1=2|38=4|32=" + statisticsEnd)},
        {[&] { sentPositionConversionRequest(s, conversion); }, trading(250, conversionBody + "-102=QUEUE|")},

        {[&] {
             MWProcess::sendTouchLineStartRequest(s, MWProcess::tokenText({share, option}));
         },
         trading(206, "1=3$7=22|1=2$7=317|230=1|4=TOKEN|", "^^|-100=PROFILE|-105=FEED")},
        {[&] { MWProcess::sendIndexStartRequest(s, 26000); },
         trading(1002, "1=-1|230=1|4=TOKEN|Index=26000|", "^^|-100=PROFILE|-105=FEED|")},

        {[&] { Profile::updateProfileServer(s, fresh, {}, {}); },
         "64=-15|4=TOKEN|397=UC1|-100=PROFILE|83=-1|84=GOLD|61=2|36=2|1=3$7=22|1=2$7=317"},
        {[&] { Profile::updateProfileServer(s, saved, {}, {}); },
         "64=-15|4=TOKEN|397=UC1|-100=PROFILE|83=7|84=OIL|36=0"},
        {[&] { Profile::removeProfileServer(s, saved, {}, {}); }, "64=-14|TOKEN^^UC1^^PROFILE^^7"},
    });

    user().iExchangeAllowed = {1, 524288, 1048576};
    expectTexts({{[&] { getOrderMessage(s, {}, {}); }, orderMessages + "|-127=1"}});
}

// The channel stays the web server's, where the tail that a socket leaves out can be seen.
TEST_F(RequestTexts, OfStreamingModeAreRightToTheCharacter)
{
    user().iLoginMode = VAL_MODE_STREAMING;
    user().bIntractivePortConnect = true;

    expectTexts({
        {[&] { MWProcess::sendTouchLineStopRequest(session, "1=3$7=22"); },
         trading(206, "1=3$7=22|230=2|4=TOKEN|", "^^|-100=PROFILE|-105=FEED")},
        {[&] { MWProcess::sendIndexStopRequest(session, 26000); },
         trading(1002, "1=-1|230=2|4=TOKEN|Index=26000|", "^^|-100=PROFILE|-105=FEED|")},
        {[&] { sentPositionConversionRequest(session, conversion); }, trading(250, conversionBody)},
    });
}
