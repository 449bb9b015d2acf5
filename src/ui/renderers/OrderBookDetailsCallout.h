#pragma once

#include "bl/trading/orders/OrderDetails.h"
#include "ui/components/Callout.h"

class Button;
class Label;
class QGridLayout;

/// An order's details. It offers to modify or cancel an open order, by raising `MODIFY_ORDER` or `CANCEL_ORDER`.
class OrderBookDetailsCallout : public Callout {
    Q_OBJECT

public:
    explicit OrderBookDetailsCallout(OrderDetailsPtr record);

    /// Shows the record's present values.
    void refresh();

private:
    struct Line {
        Label* caption;
        Label* value;
    };

    QLayout* createHeading();
    QLayout* createButtons();
    void showLines();
    void request(QLatin1StringView event, const QString& refusal);

    OrderDetailsPtr oData;
    Label* lblSscripDesc;
    Label* lbltxtSide;
    Label* lblReason;
    QGridLayout* m_grid;
    QList<Line> m_lines;
    QList<Button*> m_buttons;
};
