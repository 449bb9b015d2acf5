#include "bl/trading/watch/WatchListEditor.h"

#include "bl/trading/watch/WatchListLoader.h"
#include "bl/user/Session.h"
#include "common/Settings.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using ProfileChanges::Outcome;

namespace {

QString listFullText()
{
    return u"Max. no of scrips per profile reached : %1"_s.arg(VAL_MAX_NO_OF_SCRIPS_PER_PROFILES);
}

} // namespace

WatchListEditor::WatchListEditor(Session& session, WatchListLoader& watch)
    : m_session(session)
    , m_watch(watch)
{
}

void WatchListEditor::editProfile()
{
    const std::optional<Profile> shown = m_watch.selectedProfile();
    if (!shown)
        return;
    m_edited = *shown;
    m_watch.setEditMode(true);
    setReordering(false);
}

void WatchListEditor::createNewProfile(const Profile& profile)
{
    m_edited = profile;
    m_watch.setEditMode(true);
    m_watch.selectUnsavedList(profile.sProfileName);
    m_watch.oMWList.load({}, false);
    setReordering(false);
}

void WatchListEditor::DeleteScripToggle()
{
    if (mayChange("deleting"_L1))
        setReordering(false);
}

void WatchListEditor::ReorderScripToggle()
{
    if (mayChange("reordering"_L1))
        setReordering(true);
}

void WatchListEditor::setReordering(bool reordering)
{
    bScripReOrderMode = reordering;
    for (int position = 0; const MWRObjectPtr& row : m_watch.oMWList.rows()) {
        row->bDeleteScripVisible = !reordering;
        row->bReorderScripsVisible = reordering;
        m_watch.oMWList.rowChanged(position++);
    }
}

void WatchListEditor::deleteScrip(int row)
{
    if (!mayChange("deleting"_L1))
        return;
    if (m_watch.oMWList.rowCount() > 1)
        m_watch.oMWList.removeRow(row);
    else
        tell(u"Profile must contain atleast one Scrip."_s);
}

void WatchListEditor::moveScrip(int from, int to)
{
    // A model counts the destination before the row is taken out.
    m_watch.oMWList.moveRow({}, from, {}, to > from ? to + 1 : to);
}

bool WatchListEditor::mayAddRows()
{
    if (!mayChange("adding"_L1))
        return false;
    const std::optional<Profile> saved = m_watch.selectedProfile();
    if (!saved || saved->alScripList.size() < VAL_MAX_NO_OF_SCRIPS_PER_PROFILES)
        return true;
    tell(listFullText());
    return false;
}

bool WatchListEditor::mayQuickAdd()
{
    return mayChange("adding"_L1);
}

void WatchListEditor::onAddScripMarketWatch(const ScripPtr& scrip)
{
    if (m_watch.bProfileEditMode() && mayTake(m_watch.oMWList.scrips(), *scrip))
        appendRow(scrip);
}

void WatchListEditor::appendRow(const ScripPtr& scrip)
{
    m_watch.oMWList.append(std::make_shared<MWRObject>(scrip, false));
    setReordering(bScripReOrderMode);
}

void WatchListEditor::onAddScripMarketWLookup(const ScripPtr& scrip)
{
    m_quickAdds.append(QuickAdd{m_watch.selectedId(), scrip});
    if (m_quickAdds.size() == 1)
        sendQuickAdd();
}

void WatchListEditor::sendQuickAdd()
{
    const QuickAdd add = m_quickAdds.first();
    auto profile = m_session.user ? m_session.user->alProfileList.getProfile(add.listId) : std::nullopt;
    if (!profile || !mayTake(profile->alScripList, *add.scrip)) {
        endQuickAdd();
        return;
    }
    profile->alScripList.append(add.scrip);
    const auto onOutcome = [this, scrip = add.scrip](Outcome outcome, const QString& id) {
        // An edit begun meanwhile must have the row too, or saving it would take the instrument out again.
        if (outcome == Outcome::Done && m_watch.bProfileEditMode() && m_watch.selectedId() == id
            && m_watch.oMWList.find(ScripKey::of(*scrip)) < 0)
            appendRow(scrip);
        successCallbackUpdateProfile(false, outcome);
        endQuickAdd();
    };
    ProfileChanges::save(m_session, *profile, {this, onOutcome});
}

void WatchListEditor::endQuickAdd()
{
    m_quickAdds.removeFirst();
    if (!m_quickAdds.isEmpty())
        sendQuickAdd();
}

bool WatchListEditor::mayChange(QLatin1StringView doing)
{
    if (!isSystemList())
        return true;
    tell("Default profile selected, kindly save before %1 scrips."_L1.arg(doing));
    return false;
}

bool WatchListEditor::mayTake(const QList<ScripPtr>& held, const Scrip& scrip)
{
    if (std::ranges::any_of(held, [&](const ScripPtr& it) { return ScripKey::of(*it) == ScripKey::of(scrip); })) {
        tell(u"Scrip already exists in profile."_s);
        return false;
    }
    if (held.size() >= VAL_MAX_NO_OF_SCRIPS_PER_PROFILES) {
        emit listFull();
        tell(listFullText());
        return false;
    }
    return true;
}

bool WatchListEditor::maySave()
{
    if (m_watch.oMWList.rowCount() > 0)
        return true;
    tell(u"Add at least one scrip to create a new Profile"_s);
    return false;
}

bool WatchListEditor::isSystemList() const
{
    const std::optional<Profile> shown = m_watch.selectedProfile();
    return shown && shown->isSystemDefined;
}

void WatchListEditor::save()
{
    // A late reply may have moved the default mark since the edit began.
    commit(m_watch.selectedProfile().value_or(m_edited));
}

void WatchListEditor::saveAs(const QString& typedName)
{
    const QString name = ProfileChanges::listName(typedName);
    if (name == ProfileChanges::reservedName)
        tell(ProfileChanges::reservedNameText);
    else
        commit({.sProfileName = name});
}

void WatchListEditor::commit(Profile profile)
{
    if (!m_watch.bProfileEditMode() || isSaving())
        return;
    profile.alScripList = m_watch.oMWList.scrips();
    m_save = std::make_unique<QObject>();
    emit savingChanged(true);

    const bool isNew = profile.sProfileId.isEmpty();
    const auto onOutcome = [this, isNew, awaited = QPointer(m_save.get())](Outcome outcome, const QString& id) {
        // The user may have given up waiting, and be busy with another edit by now.
        if (awaited) {
            endSave();
            if (outcome == Outcome::Done)
                m_watch.loadProfileList(id, true);
        }
        successCallbackUpdateProfile(isNew, outcome);
    };
    ProfileChanges::save(m_session, profile, {this, onOutcome});
}

void WatchListEditor::successCallbackUpdateProfile(bool wasNew, Outcome outcome)
{
    if (outcome != Outcome::Done)
        tell(ProfileChanges::notSavedText);
    else
        tell(wasNew ? ProfileChanges::savedText : "Scrip added successfully."_L1);
}

void WatchListEditor::dropChanges()
{
    if (!m_watch.bProfileEditMode())
        return;
    endSave();
    m_watch.loadProfileList(m_watch.selectedId(), true);
}

void WatchListEditor::endSave()
{
    if (std::exchange(m_save, nullptr))
        emit savingChanged(false);
}

void WatchListEditor::tell(const QString& text)
{
    m_session.host.displayPopup(text, ALERTYPE_INFO);
}
