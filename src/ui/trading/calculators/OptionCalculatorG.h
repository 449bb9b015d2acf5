#pragma once

#include "ui/components/Button.h"
#include "ui/trading/calculators/CalculatorPanel.h"

#include <array>

class Label;
class QStackedWidget;

/// Prices an option. It shows the form or the results, and the form keeps its texts meanwhile.
class OptionCalculatorGCB : public CalculatorPanel {
    Q_OBJECT

protected:
    /// The theoretical price, delta, gamma, theta, vega and rho.
    using Column = std::array<Label*, 6>;

    OptionCalculatorGCB();

    void calculate_clickHandler() override;
    void clear_clickHandler() override;
    /// Turns from the form to the results, or back.
    void rotateResults();

    TextInput* txtSpotPrice;
    TextInput* txtStrikePrice;
    TextInput* txtVolatility;
    TextInput* txtInterestRate;
    TextInput* txtDividendYield;
    TextInput* txtDaysUntilExpiration;
    TextInput* txtMarketValue;
    RadioButton* rBtnPut;
    RadioButton* rBtnCoxRoss;

    Column m_callResults{};
    Column m_putResults{};
    Label* lblMarketValueResult;
    QStackedWidget* m_pages;
};

/// The option calculator's layout.
class OptionCalculatorG final : public OptionCalculatorGCB {
    Q_OBJECT

public:
    OptionCalculatorG();

private:
    QWidget* createInputPage();
    QWidget* createResultPage();
};
