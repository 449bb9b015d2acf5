/*
 * Connects the editing icons with the application's pop-ups and passes the answers to the editor.
 * The editor is asked first whether adding or saving is allowed, and a pop-up opens only if it
 * agrees. In the other direction, the editor's signals close the symbol lookup when the list is
 * full and switch the waiting indicator while a save runs.
 */
#include "ui/trading/marketwatch/WatchListActions.h"

#include "common/ScreenValues.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

ZunoCB& zuno()
{
    return *ZunoCB::getInstance();
}

} // namespace

WatchListActions::WatchListActions(WatchListEditor& editor)
    : m_editor(editor)
{
    zuno().session.root.addEventListener(CustomEvent::NEW_PROFILE, this, &WatchListActions::createNewProfile);
    connect(&editor, &WatchListEditor::listFull, this, [this] {
        // The guarded pointer is null if no lookup was opened or the last one has been deleted.
        if (oSymbolLookupPopup)
            oSymbolLookupPopup->closePopUp();
    });
    connect(&editor, &WatchListEditor::savingChanged, this, [](bool saving) {
        if (saving)
            zuno().displayIndicator(u"Please Wait"_s);
        else
            zuno().closeIndicator();
    });
}

void WatchListActions::btnProfileManagement()
{
    zuno().displayProfilePopup();
}

void WatchListActions::createNewProfile(const CustomEvent& event)
{
    // The event also comes when the profile pop-up was left without naming a profile; its data is
    // then empty.
    if (event.oData.has_value())
        m_editor.createNewProfile(payload<Profile>(event.oData));
}

void WatchListActions::btnAddScrip_clickHandler()
{
    if (m_editor.mayAddRows()) {
        takePicks(
            zuno().displaySymbolLookupPopup(ScripLookup_Activity_AddScripInMarketWatch, ScripLookup_Mode_Multi_Select),
            &WatchListEditor::onAddScripMarketWatch);
    }
}

void WatchListActions::btnMarketLookup_clickHandler()
{
    if (m_editor.mayQuickAdd()) {
        takePicks(zuno().displaySymbolLookupPopup(ScripLookup_Activity_UpdateProfile, ScripLookup_Mode_Single_Select, 0,
                                                  true),
                  &WatchListEditor::onAddScripMarketWLookup);
    }
}

// Both lookups share this and differ in the editor method that receives each pick.
void WatchListActions::takePicks(PopUp* lookup, void (WatchListEditor::*add)(const ScripPtr&))
{
    oSymbolLookupPopup = lookup;
    EventTarget::of(lookup).addEventListener(CustomEvent::SCRIP_ADD, this, [this, add](const CustomEvent& event) {
        // A pick without a scrip is ignored.
        if (const ScripPtr scrip = payload<ScripPick>(event.oData).Scrip)
            (m_editor.*add)(scrip);
    });
}

void WatchListActions::UpdateChangesToProfile()
{
    if (!m_editor.maySave())
        return;
    // A system list is saved under a name that the user must give first. Any other list needs just
    // a confirmation.
    if (m_editor.isSystemList())
        zuno().displayProfileNameSelectorPopup({&m_editor, &WatchListEditor::saveAs});
    else
        zuno().displayConfirmation(u"Save Changes ?"_s, {&m_editor, &WatchListEditor::save});
}

void WatchListActions::canceSaveProfileChanges()
{
    // The changes are dropped by the callback, so they stay as they are until the user confirms.
    zuno().displayConfirmation(u"Cancel without saving ?"_s, {&m_editor, &WatchListEditor::dropChanges});
}
