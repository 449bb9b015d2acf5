#pragma once

#include "bl/trading/reports/StockReport.h"

#include <QWidget>

class Button;

/// The drawer of a stock view row: a button for each record of the group, over the details of the one pressed.
class StockViewDetailsG : public QWidget {
    Q_OBJECT

public:
    explicit StockViewDetailsG(const StockGroup& group, QWidget* parent = nullptr);

    /// For a drawer that is about to close. Buttons alone go at once.
    void fadeOutDetails();

private:
    void onDetailsClick(const StockRecord& record, const Button* pressed);

    QList<Button*> m_buttons;
    QWidget* m_details = nullptr;
};
