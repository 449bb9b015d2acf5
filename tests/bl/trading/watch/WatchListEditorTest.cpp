/*
 * Drives the watch list editor against a scripted broker and checks that the saved lists, the grid
 * on screen and the messages to the user stay in step. Edits go to the grid first and reach the
 * saved list only when the broker accepts a save, whereas a quick add waits for the answer before
 * it changes anything. Replies can be failed, withheld and released, which lets the tests switch
 * lists or begin another edit while a request is still out. Request -15 carries the saves and the
 * quick adds.
 */
#include "bl/trading/watch/WatchListEditor.h"
#include "bl/trading/watch/WatchListLoader.h"
#include "common/Settings.h"
#include "support/SessionFixture.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Gives each test the three lists of the broker's TRADER account, with the shares list selected in
// the loader. That list starts with 12 scrips, the number from which the counts below are
// reckoned.
class WatchListEditing : public SessionFixture {
protected:
    WatchListEditing()
    {
        QList<Profile> profiles;
        for (const standin::WatchList& list : broker.accounts[u"TRADER"_s].watchLists)
            profiles.append(*Profile::createProfile(list.record()));
        // The profiles have to be in place before the loader starts, since it shows what it finds
        // there.
        lists().load(profiles);
        watch.start();
    }

    ProfileList& lists() { return user().alProfileList; }
    // Makes a new object for the same instrument on each call, one that the shares list does not
    // hold. A second add is therefore recognised as a duplicate by its key and not by its address.
    static ScripPtr unlisted() { return Scrip::createScrip(u"1=1$7=1010"_s, u"$"_s); }
    // Counts the saved shares list and not the grid, so a test can tell an unsaved edit from a
    // stored one.
    qsizetype savedCount() { return lists().getProfile(shares)->alScripList.size(); }
    /// Waits for the one message that is due.
    QString told()
    {
        EXPECT_TRUE(eventually([&] { return !host.popups.isEmpty(); }));
        // Emptying the list makes the next call wait for a new message. Joining all entries makes
        // an unexpected extra message fail the caller's comparison.
        return std::exchange(host.popups, {}).join(u'\n');
    }

    const QString shares = u"1"_s;
    const QString contracts = u"2"_s;
    const QString system = u"3"_s;
    WatchListLoader watch{session};
    // Declared after the loader because it is constructed with it; members are initialised in the
    // order of their declaration.
    WatchListEditor editor{session, watch};
};

TEST_F(WatchListEditing, AFailedSaveKeepsTheEditAndLeavesTheSavedListAlone)
{
    editor.editProfile();
    editor.deleteScrip(0);
    // Four refusing replies, an HTTP error and a dropped connection make up the six failures of
    // the loop below. Even the reply 0 counts as a failed save.
    for (const QString& reply : {u"1"_s, u"-101"_s, u"-102"_s, u"0"_s})
        broker.next(-15).answer(reply);
    broker.next(-15).status(500);
    broker.next(-15).drop();
    for (int attempt = 0; attempt < 6; ++attempt) {
        editor.save();
        EXPECT_EQ(told(), u"Failed to save Profile."_s) << attempt;
        EXPECT_TRUE(watch.bProfileEditMode() && !editor.isSaving());
        // The grid keeps the deletion at 11 rows while the saved list still has 12, so the user
        // can try again without repeating the edit.
        EXPECT_EQ(watch.oMWList.rowCount(), 11);
        EXPECT_EQ(savedCount(), 12);
    }

    editor.save();
    // A second save while the first is unanswered sends nothing: six failed attempts and one
    // success give the seven requests counted at the end.
    editor.save();
    EXPECT_EQ(told(), u"Scrip added successfully."_s);
    EXPECT_FALSE(watch.bProfileEditMode());
    EXPECT_EQ(savedCount(), 11);
    EXPECT_EQ(broker.count(-15), 7);
}

TEST_F(WatchListEditing, ANewListSurvivesAFailedSaveAndGoesWithACancel)
{
    editor.createNewProfile({.sProfileName = u"NEW"_s, .bDefault = true});
    EXPECT_FALSE(editor.maySave());
    EXPECT_EQ(told(), u"Add at least one scrip to create a new Profile"_s);
    editor.onAddScripMarketWatch(unlisted());
    // The only row cannot be deleted, because a list without scrips could not be saved either.
    editor.deleteScrip(0);
    EXPECT_EQ(told(), u"Profile must contain atleast one Scrip."_s);

    // The reply stands for every save from here on, so both attempts fail.
    broker.every(-15).answer(u"1"_s);
    for (int attempt = 0; attempt < 2; ++attempt) {
        editor.save();
        EXPECT_EQ(told(), u"Failed to save Profile."_s);
        // The second attempt repeats the id -1 and the whole content, which shows that a failed
        // save leaves the list marked as new.
        EXPECT_TRUE(broker.last(-15).text.contains("|83=-1|84=NEW|61=2|36=1|1=1$7=1010"_L1));
    }

    editor.dropChanges();
    EXPECT_EQ(watch.ddlProfileList().size(), 3);
    EXPECT_EQ(watch.selectedId(), shares);
    // The new list was asked to be the default, but that wish goes with the cancel and the shares
    // list keeps its place.
    EXPECT_EQ(lists().sDefaultProfileId, shares);
}

TEST_F(WatchListEditing, ALateReplyChangesItsOwnListAndSparesTheNextEdit)
{
    broker.next(-15).withhold();
    editor.editProfile();
    editor.deleteScrip(0);
    editor.save();
    // The request must have reached the broker before the edit is dropped; otherwise there would
    // be no reply to release later.
    ASSERT_TRUE(received(-15));
    editor.dropChanges();
    editor.createNewProfile({.sProfileName = u"NEW"_s});
    editor.onAddScripMarketWatch(unlisted());

    broker.release();
    // The reply belongs to the shares list and takes it from 12 to 11 scrips, although the screen
    // now shows the unsaved new list. That edit keeps its empty id and its single row.
    EXPECT_EQ(told(), u"Scrip added successfully."_s);
    EXPECT_EQ(savedCount(), 11);
    EXPECT_TRUE(watch.bProfileEditMode() && watch.selectedId().isEmpty());
    EXPECT_EQ(watch.oMWList.rowCount(), 1);
}

TEST_F(WatchListEditing, AQuickAddChangesNothingUntilTheServerAgrees)
{
    // Keeps the row object itself, so the comparison after the failure also notices a grid that
    // was rebuilt with equal content.
    const MWRObjectPtr first = watch.oMWList.rows().first();
    broker.next(-15).status(404);
    editor.onAddScripMarketWLookup(unlisted());
    EXPECT_EQ(told(), u"Failed to save Profile."_s);
    EXPECT_EQ(savedCount(), 12);
    EXPECT_EQ(watch.oMWList.rows().first(), first);

    editor.onAddScripMarketWLookup(unlisted());
    // The user moves to another list before the answer comes. The scrip must still go to the
    // shares list, and the answer must not pull the selection back.
    watch.ddlProfile_changeHandler(contracts);
    EXPECT_EQ(told(), u"Scrip added successfully."_s);
    EXPECT_EQ(savedCount(), 13);
    EXPECT_EQ(watch.selectedId(), contracts);

    // The reply -100 ends the session: the host is told of the expiry once and no save message is
    // shown.
    broker.next(-15).answer(u"-100"_s);
    editor.onAddScripMarketWLookup(unlisted());
    EXPECT_TRUE(eventually([&] { return host.expiries == 1; }));
    EXPECT_TRUE(host.popups.isEmpty());
}

TEST_F(WatchListEditing, QuickAddsMadeBeforeAnAnswerAllReachTheirOwnLists)
{
    const qsizetype contractCount = lists().getProfile(contracts)->alScripList.size();
    // Holding back the first answer keeps the later adds waiting, each of which has to remember
    // the list it was made for.
    broker.next(-15).withhold();
    editor.onAddScripMarketWLookup(unlisted());
    editor.onAddScripMarketWLookup(unlisted());
    editor.onAddScripMarketWLookup(lists().getProfile(contracts)->alScripList.first());
    watch.ddlProfile_changeHandler(contracts);
    editor.onAddScripMarketWLookup(unlisted());
    ASSERT_TRUE(received(-15));
    broker.release();

    ASSERT_TRUE(eventually([&] { return host.popups.size() == 4; }));
    // The second message is the refusal of the repeated instrument, so an add is checked for
    // duplicates after the one before it has been answered.
    EXPECT_EQ(host.popups[1], u"Scrip already exists in profile."_s);
    // Of the three adds for the shares list one is a duplicate, so 12 becomes 14. The fourth was
    // made after the switch and lands in the contracts list, which the grid shows.
    EXPECT_EQ(savedCount(), 14);
    EXPECT_EQ(watch.oMWList.rowCount(), contractCount + 1);
}

TEST_F(WatchListEditing, AnEditBegunBeforeAQuickAddIsAnsweredKeepsItsInstrument)
{
    // The quick add is still unanswered when the edit starts from the old rows, so its success has
    // to be carried into the edit as well, or the next save would remove the instrument again.
    editor.onAddScripMarketWLookup(unlisted());
    editor.editProfile();
    editor.deleteScrip(0);
    EXPECT_EQ(told(), u"Scrip added successfully."_s);

    editor.save();
    EXPECT_EQ(told(), u"Scrip added successfully."_s);
    EXPECT_EQ(savedCount(), 12);
    // 12 scrips less one deleted plus one added are 12, and the added one is last, at index 11.
    EXPECT_EQ(watch.oMWList.find(ScripKey::of(*unlisted())), 11);
}

TEST_F(WatchListEditing, RefusesDuplicatesAndRowsOverTheLimit)
{
    // Equals the present size of the list, so it is full from the start. The duplicate is still
    // reported as a duplicate, hence that check comes before the limit.
    VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = 12;
    const QString full = u"Max. no of scrips per profile reached : 12"_s;
    editor.editProfile();
    editor.onAddScripMarketWatch(watch.oMWList.scrips().last());
    EXPECT_EQ(told(), u"Scrip already exists in profile."_s);
    editor.onAddScripMarketWatch(unlisted());
    EXPECT_EQ(told(), full);
    EXPECT_EQ(watch.oMWList.rowCount(), 12);

    editor.deleteScrip(0);
    // Deleting a row leaves 11 in the grid, yet mayAddRows still answers with the limit.
    EXPECT_FALSE(editor.mayAddRows());
    EXPECT_EQ(told(), full);
}

TEST_F(WatchListEditing, TheBrokersListCannotBeChanged)
{
    // Entering edit mode on this list gives no message of its own; the calls that would change it
    // are refused one by one.
    watch.ddlProfile_changeHandler(system);
    EXPECT_FALSE(editor.mayQuickAdd());
    editor.editProfile();
    EXPECT_FALSE(editor.mayAddRows());
    editor.deleteScrip(0);
    editor.ReorderScripToggle();
    editor.saveAs(u" default "_s);

    const QString guard = u"Default profile selected, kindly save before %1 scrips."_s;
    // Compared as a whole, the messages follow the order of the calls: the two for adding come
    // from mayQuickAdd and mayAddRows. The last shows that saveAs ignores case and outer spaces
    // when it compares names.
    EXPECT_EQ(host.popups,
              (QStringList{guard.arg("adding"_L1), guard.arg("adding"_L1), guard.arg("deleting"_L1),
                           guard.arg("reordering"_L1), u"Profile name cannot be same as system defined profile."_s}));
    EXPECT_EQ(watch.oMWList.rowCount(), 4);
    EXPECT_FALSE(watch.oMWList.rows().first()->bReorderScripsVisible || editor.isSaving());
}

TEST_F(WatchListEditing, ChecksTheNameOfANewListInOrder)
{
    const std::pair<const char*, const char*> cases[]{
        {"gold2", ""},
        {" GOLD", "Profile name contains space character."},
        {"", "Please enter profile name."},
        {"R&D", "Profile name contains invalid characters."},
        {"Default", "Profile name cannot be same as system defined profile."},
        {"shares", "Profile already exists."},
    };
    // The three lists pass a limit of 3, so the rows above reach the checks of the name itself.
    VAL_MAX_NO_OF_PROFILES = 3;
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(ProfileChanges::newListRefusal(lists().all(), QLatin1StringView(name)).toStdString(), refusal);

    // A default-constructed profile stands for a list that has not been saved yet, and it blocks
    // another one even with a good name.
    EXPECT_EQ(ProfileChanges::newListRefusal({Profile()}, u"GOLD"_s),
              u"Kindly save previously created profile first."_s);
    VAL_MAX_NO_OF_PROFILES = 2;
    // The missing name would be a fault too, but the limit is reported first.
    EXPECT_EQ(ProfileChanges::newListRefusal(lists().all(), {}), u"Max. no of profiles allowed: 2"_s);
}

} // namespace
