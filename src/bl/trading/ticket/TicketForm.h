#pragma once

#include "common/PickItem.h"

#include <QString>

/// A drop-down of the ticket.
struct TicketChoice {
    /// Selects the first item.
    void setItems(PickList list);
    void selectFirst() { selected = items.value(0); }
    // False, and no change, when no item matches.
    bool selectLabel(const QString& label);
    bool selectData(const QString& data);

    /// The selected item's data as a number.
    int code() const;

    PickList items;
    /// Empty while there are no items.
    PickItem selected;
    bool shown = true;
    bool enabled = true;
};

/// A text box of the ticket.
struct TicketBox {
    /// What counts for the order: the trimmed text of a shown box, and nothing of a hidden one.
    QString value() const { return shown ? text.trimmed() : QString(); }

    QString label;
    QString text;
    bool shown = false;
    bool enabled = true;
};

struct TicketCheck {
    bool ticked = false;
    bool shown = false;
};

/// The ends of a price range, as the server sent them.
struct PriceRange {
    QString low;
    QString high;
};

/// Everything that a ticket shows and the user has entered. The order is made from this, never from the widgets.
struct TicketForm {
    bool isBuy() const;
    bool isMarginPlus() const;
    /// Whether the chosen validity is GTD, which BSE cash does not have: its code means EOTODY there.
    bool isGoodTillDays() const;
    /// The captions "LPR: 100.00 - 110.00" and "TPR: 95.00 - 99.00".
    QString limitRangeText() const;
    QString triggerRangeText() const;

    TicketChoice side;
    TicketChoice orderType;
    TicketChoice product;
    TicketChoice validity;
    TicketChoice fill{.shown = false};
    TicketBox qty;
    TicketBox discQty;
    TicketBox price;
    TicketBox triggerPrice;
    TicketBox days;
    TicketBox protection;
    /// "hh:mm:ss"
    TicketBox goodTillTime;
    TicketCheck privateOrder;
    TicketCheck col;

    /// The last price that the opener or the quote put into the price box.
    QString LTP;
    /// The quote may no longer fill the price box: it has done so once, or the user has taken the box over.
    bool bPriceFilled = false;
    /// The position that a square-off may not exceed; empty when there is none.
    QString setQTY;
    /// The validity that `days` holds the days of; 0 while the box is hidden.
    int daysValidity = 0;

    /// While the second leg is shown, its type and prices are sent in place of the main ones.
    bool secondLegShown = false;
    TicketChoice secondLegOrderType;
    TicketBox secondLegPrice;
    TicketBox secondLegTriggerPrice;
    /// From the server: 1 a limit second leg only, 2 any, 3 a market one only; -1 refused; else no second leg.
    int iMPTradingAllowed = 0;
    /// The main price when the ranges were last asked for, with which the second leg starts.
    QString strSecondLegPrice;
    PriceRange limitRange;
    PriceRange triggerRange;
};

/// What an order type's code implies.
namespace OrderTypes {

bool isMarket(int type);
/// With a limit or at market.
bool isRegular(int type);
/// With a limit or at market.
bool isStopLoss(int type);
bool carriesPrice(int type);

} // namespace OrderTypes
