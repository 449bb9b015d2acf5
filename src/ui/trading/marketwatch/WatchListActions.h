#pragma once

#include "bl/trading/watch/WatchListEditor.h"

#include <QPointer>

class PopUp;
struct CustomEvent;

/// The editing icons that ask the user something first: each opens its pop-up and hands the answer to the editor.
class WatchListActions : public QObject {
public:
    explicit WatchListActions(WatchListEditor& editor);

    void btnProfileManagement();
    void btnAddScrip_clickHandler();
    void btnMarketLookup_clickHandler();
    void UpdateChangesToProfile();
    void canceSaveProfileChanges();

private:
    void createNewProfile(const CustomEvent& event);
    void takePicks(PopUp* lookup, void (WatchListEditor::*add)(const ScripPtr&));

    WatchListEditor& m_editor;
    QPointer<PopUp> oSymbolLookupPopup;
};
