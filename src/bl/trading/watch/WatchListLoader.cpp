/*
 * Keeps the drop-down entries, the selected id and the rows in step with the user's lists, and
 * starts and stops quotes to match. A load stops the old quotes, refills the rows between
 * suspending and resuming, ends edit mode, then asks for the new quotes. m_started records what
 * was asked for, so a stop names those instruments even if the saved list has changed since.
 */
#include "bl/trading/watch/WatchListLoader.h"

#include "bl/trading/watch/MWProcess.h"
#include "bl/user/Session.h"

using namespace Qt::StringLiterals;

namespace {

MWRObjectPtr placeholderRow()
{
    auto row = std::make_shared<MWRObject>();
    for (QString* text : {&row->sLTP, &row->sNetChg, &row->sBuyQty, &row->sBuyPrice, &row->sSellQty, &row->sSellPrice,
                          &row->sATP, &row->sVolume})
        *text = u"-"_s;
    return row;
}

} // namespace

WatchListLoader::WatchListLoader(Session& session)
    : m_session(session)
    , m_details(placeholderRow())
{
}

void WatchListLoader::start()
{
    if (!m_session.user)
        return;
    ProfileList& lists = m_session.user->alProfileList;
    lists.addEventListener(CustomEvent::MARKETWATCH_UPDATE, this, &WatchListLoader::updateProfileList);
    loadProfileList(lists.sDefaultProfileId, true);
}

void WatchListLoader::updateProfileList(const CustomEvent& event)
{
    // A late reply must not cost the user an edit; the end of every edit rebuilds the entries.
    if (!m_session.user || m_editing)
        return;
    const auto change = payload<ProfileChange>(event.oData);
    const QString defaultId = m_session.user->alProfileList.sDefaultProfileId;
    // With list A on show, a change to B rebuilds only the entries, while a change to A also
    // reloads the rows. A deleted id cannot be loaded, so the default list stands in for it.
    const bool isShown = change.ProfileId == m_selectedId;
    if (change.Action == ProfileChange::deleted)
        loadProfileList(defaultId, isShown);
    else if (!bProfileAvailable())
        loadProfileList(defaultId, true);
    else
        loadProfileList(change.ProfileId, isShown || m_selectedId.isEmpty());
}

void WatchListLoader::loadProfileList(const QString& id, bool select)
{
    if (!m_session.user)
        return;
    const ProfileList& lists = m_session.user->alProfileList;
    PickList entries;
    for (const Profile& profile : lists.all())
        entries.append(PickItem{profile.sProfileId, profile.sProfileName});
    m_entries = entries;

    const QString wanted = select ? id : m_selectedId;
    const bool exists = lists.getProfile(wanted).has_value();
    // Falls back to the first entry, or to an empty id when there are no lists.
    m_selectedId = exists ? wanted : entries.value(0).data;
    emit listsChanged();
    // A fallback needs new rows even without `select`, as the old ones belong to a list that is
    // gone.
    if (select || !exists)
        loadProfile();
    else
        emit resuming();
}

void WatchListLoader::ddlProfile_changeHandler(const QString& id)
{
    m_selectedId = id;
    emit listsChanged();
    loadProfile();
}

void WatchListLoader::loadProfile()
{
    // Must run before m_started is overwritten below, or the old instruments could no longer be
    // named in a stop.
    stopStartedList();
    emit suspending();
    if (!m_session.user)
        return;

    m_started = selectedProfile().value_or(Profile()).alScripList;
    oMWList.load(m_started, m_session.user->isNewAllowed());
    setDetails(m_started.isEmpty() ? placeholderRow() : oMWList.rows().first());
    emit resuming();
    // Follows the refill, so a listener to editModeChanged already finds the new rows.
    setEditMode(false);
    startQuotes();
    emit loaded();
}

void WatchListLoader::selectUnsavedList(const QString& name)
{
    // The entry lasts until loadProfileList next rebuilds the entries from the saved lists.
    m_entries.append(PickItem{{}, name});
    m_selectedId.clear();
    emit listsChanged();
}

std::optional<Profile> WatchListLoader::selectedProfile() const
{
    return m_session.user ? m_session.user->alProfileList.getProfile(m_selectedId) : std::nullopt;
}

void WatchListLoader::setEditMode(bool editing)
{
    if (std::exchange(m_editing, editing) != editing)
        emit editModeChanged(editing);
}

void WatchListLoader::selectionChangedHandler(int row)
{
    // A row out of range, such as -1 for no selection, gives null and leaves the details alone.
    const MWRObjectPtr chosen = oMWList.rows().value(row);
    if (!m_editing && chosen && chosen != m_details)
        setDetails(chosen);
}

void WatchListLoader::setDetails(MWRObjectPtr row)
{
    m_details = std::move(row);
    emit detailsChanged();
}

void WatchListLoader::startQuotes()
{
    if (!m_started.isEmpty())
        MWProcess::sendTouchLineStartRequest(m_session, MWProcess::tokenText(m_started));
}

void WatchListLoader::stopStartedList()
{
    // The exchange empties m_started, so a second stop sends nothing.
    if (!m_started.isEmpty())
        MWProcess::sendTouchLineStopRequest(m_session, MWProcess::tokenText(std::exchange(m_started, {})));
}

void WatchListLoader::stopQuotes()
{
    // Also forgets the started list: startQuotes sends nothing until the next load.
    const QList<ScripPtr> scrips = std::exchange(m_started, {}) + selectedProfile().value_or(Profile()).alScripList;
    MWProcess::sendTouchLineStopRequest(m_session, MWProcess::tokenText(scrips));
}

void WatchListLoader::processMarketWatchResponse(const QString& message)
{
    if (!m_editing)
        oMWList.processMarketWatchResponse(message);
}
