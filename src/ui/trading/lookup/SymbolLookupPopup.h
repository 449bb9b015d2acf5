#pragma once

#include "ui/components/PopUpPanel.h"
#include "ui/trading/lookup/ScripPick.h"

class SymbolLookupG;

/// The terminal's one instrument search. It does not act on a pick: the opener listens on `EventTarget::of(popUp)`
/// for `SCRIP_ADD`, whose `oData` is a `ScripPick` and whose `oSource` is the side, an `int`.
/// A row's Buy or Sell raises `NEW_ORDER`, which bubbles to the root.
class SymbolLookupPopup : public PopUpPanel {
    Q_OBJECT

public:
    explicit SymbolLookupPopup(const LookupPurpose& purpose);

protected:
    QRect placeIn(const QRect& window) override;

private:
    SymbolLookupG* grpSymbolLookup;
};
