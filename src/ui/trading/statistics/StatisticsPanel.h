#pragma once

#include "bl/trading/alerts/Statistics.h"
#include "common/bus/DataManager.h"
#include "ui/trading/marketwatch/HostedPanel.h"

class ColumnTable;
class Label;
class StatisticsPicks;

/// The instruments that lead one ranking, for an exchange and a class of instruments that the user picks.
class StatisticsPanel : public HostedPanel, public ResponseListener {
    Q_OBJECT

public:
    explicit StatisticsPanel(Ranking ranking);

    void refresh();
    void processMessage(const QString& message) override;

private:
    void layOut();
    void btnEdit_clickHandler();
    void toggleChange();
    void showRows();
    void setPrompt(const QString& text);

    const Ranking m_ranking;
    QList<RankedInstrument> m_rows;
    Label* lblExchange;
    IconButton* btnEdit;
    StatisticsPicks* grpFilters;
    ColumnTable* m_table;
    Label* lblPrompt;
};
