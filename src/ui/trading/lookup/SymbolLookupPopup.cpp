#include "ui/trading/lookup/SymbolLookupPopup.h"

#include "ui/trading/lookup/SymbolLookupG.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int preferredWidth = 660;

} // namespace

SymbolLookupPopup::SymbolLookupPopup(const LookupPurpose& purpose)
    : PopUpPanel(u"Symbol Lookup"_s)
    , grpSymbolLookup(new SymbolLookupG(purpose, {this, [this] { closePopUp(); }}))
{
    addCloseControl();
    body()->addWidget(grpSymbolLookup);
    setPreferredSize({preferredWidth, 0});
    setInitialFocus(grpSymbolLookup->txtSymbol);
    setDefaultButton(grpSymbolLookup->btnSubmit);

    connect(this, &PopUp::opened, grpSymbolLookup, &SymbolLookupGCB::createCompleteHandler);
    connect(this, &PopUp::closed, grpSymbolLookup, &SymbolLookupGCB::removeEventListners);
}

// The top edge stays put, so that the form does not move under the finger when results come and go.
QRect SymbolLookupPopup::placeIn(const QRect& window)
{
    QRect place = PopUpPanel::placeIn(window);
    place.moveTop(std::min(place.top(), window.top() + window.height() / 10));
    return place;
}
