/*
 * Offers Buy and Sell for one instrument and turns the click into a `NEW_ORDER` event. Both paths
 * meet in `requestOrder`, which closes the call-out first and raises the event only if that
 * succeeded.
 */
#include "ui/renderers/MWBuySellCallOut.h"

#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "ui/components/Button.h"
#include "ui/shell/ZunoCB.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

MWBuySellCallOut::MWBuySellCallOut(const MWRObject& row)
    : oScrip(row.oScrip)
    , sBuyPrice(row.sBuyPrice)
    , sSellPrice(row.sSellPrice)
{
    auto* btnBuy = new Button(u"Buy"_s, Button::Kind::Buy);
    auto* btnSell = new Button(u"Sell"_s, Button::Kind::Sell);
    auto* choices = new QHBoxLayout(this);
    choices->addWidget(btnBuy);
    choices->addWidget(btnSell);

    // A buyer pays the best offer and a seller gets the best bid.
    connect(btnBuy, &Button::clicked, this, [this] { requestOrder(C_S_ORDER_BUY_TEXT, sSellPrice); });
    connect(btnSell, &Button::clicked, this, &MWBuySellCallOut::sell);
}

void MWBuySellCallOut::sell()
{
    // This segment takes no sell orders. The call-out stays open after the message, so Buy can
    // still be chosen.
    if (oScrip->getMarketSegmentId() == C_V_OFS_IPO_BONDS)
        ZunoCB::getInstance()->displayPopup(u"Sell order is not allowed for this segment"_s, ALERTYPE_INFO);
    else
        requestOrder(C_S_ORDER_SELL_TEXT, sBuyPrice);
}

void MWBuySellCallOut::requestOrder(const QString& side, const QString& price)
{
    // The event is raised on this object after closing, so closing must not delete it at once.
    if (closePopUp()) {
        EventTarget::of(this).dispatchEvent(
            {.type = CustomEvent::NEW_ORDER, .oData = oScrip, .oSource = side, .oAdditionalData = price});
    }
}
