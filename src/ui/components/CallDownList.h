#pragma once

#include "common/PickItem.h"
#include "ui/components/Callout.h"

class QStringListModel;
class RowList;

/// The callout of a drop-down: one row for each item, none of them marked. Whoever hears `change` closes it.
class CallDownList : public Callout {
    Q_OBJECT

public:
    explicit CallDownList(const PickList& items = {});

    void setDataProvider(const PickList& items);

signals:
    /// The user picked a row.
    void change(const PickItem& item);

protected:
    QRect placeIn(const QRect& window) override;

private:
    void pickRow(int row);

    PickList m_items;
    QStringListModel* m_labels;
    RowList* selectListDisplay;
};
