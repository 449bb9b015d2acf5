#pragma once

#include "ui/login/BrokerFactsPanel.h"

#include <QStandardItemModel>

/// Lists when the exchanges' sessions start and end.
class ExchangeTimingsG final : public BrokerFactsPanel {
    Q_OBJECT

public:
    explicit ExchangeTimingsG(Session& session);

private:
    void showRecords(const QString& answer) override;

    QStandardItemModel* aExchangeTimingData;
};
