#pragma once

#include "bl/trading/watch/ProfileChanges.h"
#include "ui/components/Button.h"
#include "ui/renderers/PrListRenderer.h"

class Label;
class QStringListModel;
class RowList;
class TextInput;

/// The management panel's behaviour: deletes the user's lists, chooses the default one and names a new one.
class ProfileGCB : public QWidget {
    Q_OBJECT

public:
    TextInput* const txtProfileName;
    Button* const btnAddProfile;

signals:
    /// The user has named a new list. It is empty, and the server knows nothing of it.
    void profileCreated(const Profile& profile);

protected:
    explicit ProfileGCB(Session& session);

    void addProfile();
    void clearMessage();
    void rowTapped(int row, const QString& area);

    RowList* const lstProfile;
    CheckBox* const chkBoxDefaultProfile;
    Label* const lblMessage;
    QWidget* const grpBusy;

private:
    void showProfiles();
    void setBusy(bool busy);
    /// Turns the panel busy until the returned callback has shown the request's outcome.
    ProfileChanges::OnOutcome beginRequest(const QString& doneText, const QString& refusedText);
    void showMessage(const QString& text, const QColor& color);

    Session& m_session;
    ProfileRows m_rows;
    QStringListModel* m_names;
};
