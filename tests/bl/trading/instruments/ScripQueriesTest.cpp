/*
 * Checks the requests that ScripQueries writes, character by character, and how it sorts the
 * replies. Both callbacks append to one list, outcomes, so a test can wait for whichever comes and
 * then read the request from the broker. Lookup replies are also parsed directly, without a
 * request, to cover pages, failures and unreadable texts.
 */
#include "bl/trading/instruments/ScripQueries.h"
#include "support/SessionFixture.h"

#include <utility>

using namespace ScripQueries;
using Outcome = LookupReply::Outcome;

namespace {

class InstrumentQueries : public SessionFixture {
protected:
    /// Waits for either callback.
    QString outcome()
    {
        EXPECT_TRUE(eventually([this] { return !outcomes.isEmpty(); }));
        // Taking the list and leaving it empty keeps an outcome from being counted again by the
        // next wait.
        return std::exchange(outcomes, {}).join(u',');
    }

    QString sent(int code)
    {
        // Waiting for the outcome ensures that the request has reached the broker before it is
        // read.
        outcome();
        return broker.last(code).text;
    }

    /// What the request holds after the header.
    QString lookUp(const Scrip& criteria, int page)
    {
        EXPECT_TRUE(sendLookupRequest(session, criteria, page, success, failure));
        const QString text = sent(125);
        // Field 65 must equal the offset of "^^" in the whole text, header included, so a wrong
        // count fails here before the fields are compared.
        EXPECT_TRUE(text.startsWith(QString("63=CV3.0|64=125|65=%1|66=").arg(text.indexOf("^^")))) << text;
        // Drops the four header fields 63 to 66, whose 65 changes with the length of the text.
        return text.section(u'|', 4);
    }

    // Any code other than -47 and -55 asks for the margin data. Its four numbers come out as
    // fields 11, 22, 14 and 15, and 2605000000 is too large for a signed 32-bit integer.
    void askForTicket(int code)
    {
        if (code == -47)
            getScripSPPreopenStatus(session, *option, success, failure);
        else if (code == -55)
            getScripBannedStatus(session, *option, success, failure);
        else
            getScripMarginPlusData(session, *option, {2, 1, 2605000000, 0}, success, failure);
    }

    // Only the pointer is const. Tests change the scrip itself through its setters, and each test
    // gets a new one with its fixture.
    const ScripPtr option = Scrip::createScrip("1=13$7=41$31=KAPPA$33=26JUN2014$34=605$35=CE$43=OPTCUR$399=100", "$");
    QStringList outcomes;
    const SuccessCallback success{&session, [this](const QString& answer) { outcomes << answer; }};
    const FailureCallback failure{&session, [this] { outcomes << "failed"; }};
};

TEST_F(InstrumentQueries, WebRequestsAreExact)
{
    ASSERT_TRUE(getSecurityInfo(session, *option, success, failure));
    EXPECT_EQ(sent(-11), "64=-11|1=2048|7=41|4=TOKEN|-100=PROFILE|-104=MANAGER");
    ASSERT_TRUE(getContractInfo(session, *option, success, failure));
    EXPECT_EQ(sent(-12),
              "64=-12|1=2048|31=KAPPA|33=26JUN2014|43=OPTCUR|34=605|35=CE|4=TOKEN|-100=PROFILE|-104=MANAGER");

    // The order of the closing fields differs between -47 and -55, and -54 sends segment 13 where
    // the others send the mapped 2048.
    const std::pair<int, const char*> cases[] = {
        {-47, "64=-47|1=2048|7=41|4=TOKEN|-100=PROFILE|-104=MANAGER"},
        {-55, "64=-55|1=2048|7=41|4=TOKEN|-104=MANAGER|-100=PROFILE"},
        {-54, "64=-54|1=13|7=41|31=KAPPA|32=|29=OPTCUR|33=26JUN2014|34=605|35=CE|399=100|11=2|22=1|14=2605000000|15=0|"
              "4=TOKEN|-100=PROFILE|-104=MANAGER|-105=FEED"},
    };
    for (const auto& [code, text] : cases) {
        askForTicket(code);
        EXPECT_EQ(sent(code), text);
    }
}

TEST_F(InstrumentQueries, ALookupTellsAbsentCriteriaFromEmptyOnes)
{
    Scrip criteria;
    EXPECT_EQ(lookUp(criteria, 0), "1=0|29=-1|4=TOKEN|39=0^^-100=PROFILE|-104=MANAGER|43=|-106=");

    // A scrip built from a record has empty terms where the default one has none, so 30, 50 and 35
    // are now sent without a value. The strike 0.00 is still left out.
    criteria = *Scrip::createScrip("1=1|34=0.00", "|");
    EXPECT_EQ(lookUp(criteria, 0),
              "1=1|29=0|4=TOKEN|30=|7=0|50=|35=|39=0^^-100=PROFILE|-104=MANAGER|43=EQUITIES|-106=NSE");

    // A "#" in the description goes out unchanged, unlike the field separators in the next test.
    option->setSeries("EQ");
    option->setSecurityDesc("No #1");
    EXPECT_EQ(lookUp(*option, 3), "1=13|29=12|4=TOKEN|30=KAPPA|32=EQ|7=41|50=No #1|33=26JUN2014|34=605|35=CE|39=3"
                                  "^^-100=PROFILE|-104=MANAGER|43=OPTCUR|-106=NSECDS");
}

TEST_F(InstrumentQueries, ALookupThatWouldAddFieldsIsNotSent)
{
    // A "|" would begin a new field inside the description, and "^^" would end the first part of
    // the request early.
    for (const auto* name : {"A|4=OTHER", "A^^B"}) {
        option->setSecurityDesc(name);
        EXPECT_FALSE(sendLookupRequest(session, *option, 0, success, failure));
    }
    // A request sent in spite of the false result would arrive later, so the count means something
    // only once the web is idle.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(125), 0);
}

TEST_F(InstrumentQueries, APageHoldsRecordsOfTheSegmentSearched)
{
    // The segment passed in, 3, wins over the 1=5 in the first record and fills the gap in the
    // second. That is why the description ends in BSE.
    const auto page = processLookUpResponse(host, "39=0|40=3|36=2|1=5$7=34$31=ALPHA$32=A|7=35$31=BETA$32=B", 3);
    EXPECT_EQ(page.pageNumber, "0");
    EXPECT_EQ(page.pageCount, "3");
    ASSERT_EQ(page.scrips.size(), 2);
    EXPECT_EQ(page.scrips[0]->sScripDesc, "ALPHA A BSE");
    EXPECT_EQ(page.scrips[1]->getTokenNo(), 35);
}

TEST_F(InstrumentQueries, OtherLookupRepliesHoldNoRecords)
{
    // Only the exact texts "1" and "-100" are failures: "1 " with a trailing blank is an empty
    // page. The unreadable reply announces nine records in field 36 but carries one, while a count
    // of -1 gives a page without records.
    const std::pair<const char*, Outcome> cases[] = {
        {"1", Outcome::SearchFailed}, {"-100", Outcome::SessionExpired}, {"39=0|40=1|36=9|7=1", Outcome::Unreadable},
        {"1 ", Outcome::Page},        {"-102", Outcome::Page},           {"39=0|40=0|36=-1", Outcome::Page},
    };
    for (const auto& [text, expected] : cases) {
        const auto reply = processLookUpResponse(host, text, 1);
        EXPECT_EQ(reply.outcome, expected) << text;
        EXPECT_TRUE(reply.scrips.isEmpty()) << text;
    }
    EXPECT_EQ(host.expiries, 1);
}

TEST_F(InstrumentQueries, TheTicketNeverTakesAFailureForAnAnswer)
{
    const int codes[] = {-47, -54, -55};
    for (const int code : codes) {
        // The four replies are queued per code and used up in this order. The first two reach the
        // success callback as plain text, whereas an HTTP error and a dropped connection reach the
        // failure callback.
        broker.next(code).answer("1");
        broker.next(code).answer("-100");
        broker.next(code).status(500);
        broker.next(code).drop();
        for (const auto* expected : {"1", "-100", "failed", "failed"}) {
            askForTicket(code);
            EXPECT_EQ(outcome(), expected) << code;
        }
    }

    setNetworkAvailable(false);
    for (const int code : codes)
        askForTicket(code);
    // outcome() stops waiting at the first entry it sees, so all three failures have to be in the
    // list by then.
    EXPECT_EQ(outcome(), "failed,failed,failed") << "no network";

    session.clear();
    for (const int code : codes)
        askForTicket(code);
    EXPECT_EQ(outcome(), "failed,failed,failed") << "no session";
}

} // namespace
