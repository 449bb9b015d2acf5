#pragma once

#include "ui/components/PopUpPanel.h"

#include <memory>

class IOrder;
class OrderEntryGCB;
class ZunoCB;
struct MWRObject;

/// The order ticket's frame, green for a buy and red for a sell.
///
/// It raises `CHANGE_SCRIP_ORDERENTRY`, bubbling: with `ScripLookup_Activity_OrderEntryChangeScrip` as `oData` and the
/// side number as `oSource` when the user wants another instrument, and with an empty text whenever it closes.
class OrderEntryPopup : public PopUpPanel {
    Q_OBJECT

public:
    /// `value` is the price of a new order, or the quantity of a square-off.
    OrderEntryPopup(ZunoCB& app, const std::shared_ptr<IOrder>& order, const QString& value, int side);

    /// Shows a quote that is known already, until the next one comes. It fills in no price.
    void showQuote(const MWRObject& quote);

private:
    void showHeader();

    OrderEntryGCB* const m_ticket;
    IconButton* const btnChangeScrip;
};
