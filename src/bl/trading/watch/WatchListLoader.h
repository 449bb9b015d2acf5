#pragma once

#include "bl/trading/watch/Profile.h"
#include "bl/trading/watch/QuoteList.h"
#include "common/PickItem.h"

#include <QObject>

class Session;
struct CustomEvent;

/// Which watch list the screen shows: the entries of its drop-down, the rows, the selected row and their quotes.
class WatchListLoader : public QObject {
    Q_OBJECT

public:
    explicit WatchListLoader(Session& session);

    /// Loads the default list, and from then on follows the changes that are announced on the user's lists.
    void start();
    /// Rebuilds the entries from the user's lists. With `select` it loads the list with this id, or else the first;
    /// without, the selection and the rows stay.
    void loadProfileList(const QString& id, bool select);
    /// Selects an entry and loads its list.
    void ddlProfile_changeHandler(const QString& id);
    /// Builds the rows of the selected list anew, ends edit mode and starts their quotes.
    void loadProfile();
    /// Appends and selects an entry without an id, for a list that is not saved yet. The rows are left to the caller.
    void selectUnsavedList(const QString& name);

    const PickList& ddlProfileList() const { return m_entries; }
    bool bProfileAvailable() const { return !m_entries.isEmpty(); }
    /// Empty for a list that is not saved yet, and when there is no list.
    const QString& selectedId() const { return m_selectedId; }
    /// The user's saved list of that id.
    std::optional<Profile> selectedProfile() const;

    /// In edit mode the rows take no quotes, the selected row stays, and nothing but `loadProfile` replaces them.
    void setEditMode(bool editing);
    bool bProfileEditMode() const { return m_editing; }

    /// The selected row, or a placeholder without an instrument; never null.
    const MWRObjectPtr& oDetails() const { return m_details; }
    void selectionChangedHandler(int row);

    /// Asks for the quotes of the started list once more; nothing when none is started.
    void startQuotes();
    /// Stops the started list and the selected one.
    void stopQuotes();
    void processMarketWatchResponse(const QString& message);

    QuoteList oMWList;

signals:
    /// The entries or the selected one have changed.
    void listsChanged();
    void detailsChanged();
    void editModeChanged(bool editing);

    // The steps of a load, for the screen: it stops listening, listens again, and finishes.
    void suspending();
    void resuming();
    void loaded();

private:
    void updateProfileList(const CustomEvent& event);
    void stopStartedList();
    void setDetails(MWRObjectPtr row);

    Session& m_session;
    PickList m_entries;
    QString m_selectedId;
    /// The instruments whose quotes were asked for.
    QList<ScripPtr> m_started;
    MWRObjectPtr m_details;
    bool m_editing = false;
};
