/*
 * Checks how watch lists, called profiles, are read from records, how the replies to saving and
 * deleting them are judged, and how ProfileList keeps its order and its default. Records and
 * replies are plain text, so most tests need no session. The last one uses the session fixture to
 * show that a refused name leaves no request behind.
 */
#include "bl/trading/watch/MWProcess.h"
#include "bl/trading/watch/ProfileList.h"
#include "support/SessionFixture.h"

using Outcome = ProfileReply::Outcome;

namespace {

/// The ids in order, the default lists with a star.
QString summary(const ProfileList& lists)
{
    QStringList ids;
    for (const Profile& profile : lists.all())
        ids << profile.sProfileId + (profile.bDefault ? "*" : "");
    return ids.join(' ');
}

using ProfileRequests = SessionFixture;

} // namespace

TEST(Profile, TakesItsHeaderByTagAndItsLastFieldsAsInstruments)
{
    // Field 36 counts the instruments at the end of the record: with 36=2 the last two fields are
    // read as such, and the header before them may come in any order. The name loses its spaces,
    // and tokenText keeps just the tags 1 and 7 of each instrument.
    const auto gold = Profile::createProfile("36=2|84= GOLD |61=2|83=7|-84=1|1=3$7=22$31=BETA|1=1$7=317$31=ALPHA");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->sProfileId, "7");
    EXPECT_EQ(gold->sProfileName, "GOLD");
    EXPECT_TRUE(gold->bDefault && gold->isSystemDefined);
    EXPECT_EQ(MWProcess::tokenText(gold->alScripList), "1=3$7=22|1=1$7=317");

    // A count that is zero, negative or absent gives no instruments, even when the record ends in
    // one. The values 61=1 and -84=2 leave both flags clear.
    for (const char* record : {"83=7|61=1|36=0", "83=7|36=-1|-84=2", "83=7|1=1$7=22"}) {
        const auto plain = Profile::createProfile(record);
        ASSERT_TRUE(plain) << record;
        EXPECT_FALSE(plain->bDefault || plain->isSystemDefined || !plain->alScripList.isEmpty()) << record;
    }
    // Four instruments can't fit in a record of three fields, so no profile is made.
    EXPECT_FALSE(Profile::createProfile("83=7|36=4|1=1$7=22"));
}

TEST(Profile, TheDefaultIsTheFirstMarkedOrElseTheFirst)
{
    EXPECT_EQ(Profile::getDefaultProfileId({}), "");
    EXPECT_EQ(Profile::getDefaultProfileId({{"A"}, {"B", "", true}, {"C", "", true}}), "B");
    // Being system defined doesn't make a list the default; D is chosen because it comes first and
    // none is marked.
    EXPECT_EQ(Profile::getDefaultProfileId({{.sProfileId = "D", .isSystemDefined = true}, {"A"}}), "D");
}

TEST(Profile, AReplyMeansSuccessOnlyWhenItSaysSo)
{
    // An update needs a good status and a record that makes a profile, so "0" alone fails, as does
    // 36=9 in a record of two fields. A removal looks at the status and needs "0"; "OK" is not
    // enough. For both, -100 means an expired session, while -102 is a plain failure.
    const struct {
        QString reply;
        Outcome update;
        Outcome remove;
    } cases[] = {
        {"0^^83=7|84=GOLD|36=0", Outcome::Done, Outcome::Done},
        {"OK^^83=7|84=GOLD|36=0", Outcome::Done, Outcome::Failed},
        {"0", Outcome::Failed, Outcome::Done},
        {"0^^83=7|36=9", Outcome::Failed, Outcome::Done},
        {"1^^83=7|84=GOLD|36=0", Outcome::Failed, Outcome::Failed},
        {"-102", Outcome::Failed, Outcome::Failed},
        {"", Outcome::Failed, Outcome::Failed},
        {"<html>Error</html>", Outcome::Failed, Outcome::Failed},
        {"-100", Outcome::Expired, Outcome::Expired},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(ProfileReply::ofUpdate(expected.reply).outcome, expected.update) << expected.reply;
        EXPECT_EQ(ProfileReply::ofRemove(expected.reply).outcome, expected.remove) << expected.reply;
    }
    // The record ends at the second "^^", so what follows doesn't become part of the name.
    EXPECT_EQ(ProfileReply::ofUpdate("0^^83=7|84=GOLD^^more").saved.sProfileName, "GOLD");
}

TEST(ProfileList, ASavedListTakesItsPlaceAndTheDefault)
{
    ProfileList lists;
    // The list with the id -1 is left out on loading, as the summary and the last lookup show.
    lists.load({{"1"}, {"2", "", true}, {"-1"}});

    EXPECT_EQ(lists.updateProfile({"3", "NEW"}), "3");
    EXPECT_EQ(summary(lists), "1 2* 3");
    EXPECT_EQ(lists.sDefaultProfileId, "2");

    // A known id is replaced where it stands, and its default mark takes the mark away from list
    // 2. An unknown id, like 3 above, goes to the end.
    lists.updateProfile({"1", "RENAMED", true});
    EXPECT_EQ(summary(lists), "1* 2 3");
    EXPECT_EQ(lists.sDefaultProfileId, "1");
    EXPECT_EQ(lists.getProfile("1").value().sProfileName, "RENAMED");
    EXPECT_FALSE(lists.getProfile("-1"));
}

TEST(ProfileList, TheDefaultMovesOnAsListsAreDeletedAndMade)
{
    ProfileList lists;
    lists.load({{"1"}, {"2", "", true}});

    // Deleting the default hands the role to the first list left. Once none is left the default id
    // is empty, and the next list made takes it without being marked.
    lists.removeProfile("2");
    EXPECT_EQ(lists.sDefaultProfileId, "1");
    lists.removeProfile("1");
    EXPECT_EQ(lists.sDefaultProfileId, "");
    lists.updateProfile({"3"});
    EXPECT_EQ(lists.sDefaultProfileId, "3");
}

TEST_F(ProfileRequests, ANameThatWouldAddFieldsIsNotSent)
{
    // The bar separates fields in a record, so this name would bring in a field 61 of its own.
    Profile profile{.sProfileName = "GOLD|61=2"};
    bool failed = false;
    Profile::updateProfileServer(session, profile, {}, {&session, [&] { failed = true; }});

    // Checked before any waiting, so the failure must be reported during the call itself.
    EXPECT_TRUE(failed);
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(-15), 0);
}
