#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

class BookModel;
class BookRenderer;
class RowList;

/// One of the store's two lists, as it stands. It sends nothing.
class BookPanel : public HostedPanel {
    Q_OBJECT

protected:
    BookPanel(const QString& title, BookModel& book, BookRenderer* renderer, const QString& noDataText);

    RowList* lstOrders;
};

/// The day's trades.
class TradeBookGCB : public BookPanel {
    Q_OBJECT

public:
    TradeBookGCB();
};
