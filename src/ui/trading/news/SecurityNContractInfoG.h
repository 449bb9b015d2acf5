#pragma once

#include "ui/trading/news/SecurityNContractInfoGCB.h"

class Label;
class QStandardItemModel;
class RowList;

/// The layout of the security and contract information: the instrument, over a list of its facts.
class SecurityNContractInfoG final : public SecurityNContractInfoGCB {
    Q_OBJECT

public:
    SecurityNContractInfoG();

private:
    void showNoData(const QString& text) override;
    void showDetails(const Scrip& scrip, const InstrumentInfo& info) override;
    void addFacts(const QList<InfoSlot>& facts);

    Label* lblScripInfo;
    QStandardItemModel* m_facts;
    RowList* m_list;
};
