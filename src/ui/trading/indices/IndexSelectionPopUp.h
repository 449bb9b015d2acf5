#pragma once

#include "bl/trading/marketdata/IndexSelection.h"
#include "common/Callback.h"
#include "ui/components/PopUpPanel.h"

class RowList;
class Session;

/// Where the user ticks the indices of the bar, puts them in order and saves the choice.
class IndexSelectionPopUp : public PopUpPanel {
    Q_OBJECT

public:
    explicit IndexSelectionPopUp(Session& session);

    /// Runs after Save and after Cancel, but not when the end of the session closes the pop-up.
    void setCloseCallBackFunction(Callback<> onClose) { m_onClose = std::move(onClose); }

private:
    void rowTapped(int row);
    void toggleReordering();
    void save();
    void finish();

    Session& m_session;
    IndexSelection* m_selection;
    Label* lblHeader;
    RowList* lstIndex;
    Button* btnSelection = nullptr;
    Callback<> m_onClose;
};
