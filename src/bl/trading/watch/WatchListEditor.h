#pragma once

#include "bl/trading/watch/ProfileChanges.h"

#include <QObject>

class WatchListLoader;

/// Changes the watch list on show. An edit lives in the rows alone until the server has saved it, so edit mode lasts
/// until then, and a failed save loses nothing. Refusals and results are shown in a message box.
class WatchListEditor : public QObject {
    Q_OBJECT

public:
    WatchListEditor(Session& session, WatchListLoader& watch);

    /// Starts edit mode, in its delete mode.
    void editProfile();
    /// Starts edit mode on a list that is not saved yet.
    void createNewProfile(const Profile& profile);

    void DeleteScripToggle();
    void ReorderScripToggle();
    void deleteScrip(int row);
    /// The row ends up at `to`.
    void moveScrip(int from, int to);

    // Whether a lookup may open, for edit mode and for the quick add. If not, the user is told why.
    bool mayAddRows();
    bool mayQuickAdd();
    /// Appends a row in edit mode.
    void onAddScripMarketWatch(const ScripPtr& scrip);
    /// The quick add: saves the shown list with one more instrument.
    void onAddScripMarketWLookup(const ScripPtr& scrip);

    /// Whether there is anything to save. If not, the user is told.
    bool maySave();
    /// The broker's own list can only be saved under a new name.
    bool isSystemList() const;
    void save();
    void saveAs(const QString& typedName);
    bool isSaving() const { return m_save != nullptr; }
    /// Leaves edit mode without saving.
    void dropChanges();

signals:
    void savingChanged(bool saving);
    /// An instrument was refused because the list has no room left.
    void listFull();

private:
    struct QuickAdd {
        QString listId;
        ScripPtr scrip;
    };

    void appendRow(const ScripPtr& scrip);
    void sendQuickAdd();
    void endQuickAdd();
    void setReordering(bool reordering);
    bool mayChange(QLatin1StringView doing);
    bool mayTake(const QList<ScripPtr>& held, const Scrip& scrip);
    void commit(Profile profile);
    void successCallbackUpdateProfile(bool wasNew, ProfileChanges::Outcome outcome);
    void endSave();
    void tell(const QString& text);

    Session& m_session;
    WatchListLoader& m_watch;
    /// The list being edited, as it was when the edit began.
    Profile m_edited;
    /// Lives while this edit's save is out.
    std::unique_ptr<QObject> m_save;
    /// The first is out. A save carries the whole list, so each of the others waits for the list that results.
    QList<QuickAdd> m_quickAdds;
    /// Otherwise edit mode is in its delete mode.
    bool bScripReOrderMode = false;
};
