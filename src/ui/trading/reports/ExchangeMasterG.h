#pragma once

#include "ui/trading/reports/ReportPanel.h"

/// The brokerage rates that came with the login of an ADX or DFM client.
class ExchangeMasterG : public ReportPanel {
    Q_OBJECT

public:
    ExchangeMasterG();
};
