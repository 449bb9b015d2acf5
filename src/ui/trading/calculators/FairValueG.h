#pragma once

#include "ui/trading/calculators/CalculatorPanel.h"

class Label;

/// Works out the fair value of an index future.
class FairValueGCB : public CalculatorPanel {
    Q_OBJECT

protected:
    FairValueGCB();

    void calculate_clickHandler() override;
    void clear_clickHandler() override;

    TextInput* txtIndexPrice;
    TextInput* txtInterestRate;
    TextInput* txtDividend;
    TextInput* txtContractDays;
    Label* lblFairValue;
};

/// The fair-value calculator's layout.
class FairValueG final : public FairValueGCB {
    Q_OBJECT

public:
    FairValueG();
};
