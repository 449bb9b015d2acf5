#pragma once

#include "bl/trading/marketdata/IndexObject.h"

#include <QAbstractListModel>

/// The indices while the user chooses among them: the saved ones, ticked, and then the others that the broker offers.
/// In reorder mode the rows are the ticked ones alone.
class IndexSelection : public QAbstractListModel {
public:
    IndexSelection(const QList<IndexObject>& saved, const QString& brokerList, int limit);

    int rowCount(const QModelIndex& parent = {}) const override;
    /// Displays the description.
    QVariant data(const QModelIndex& index, int role) const override;
    const IndexObject& at(int row) const { return m_rows.at(row); }

    /// A tick beyond the limit is refused.
    void toggle(int row);
    bool isAtLimit() const { return chosen().size() >= m_limit; }
    /// The ticked indices, in the order of the rows.
    QList<IndexObject> chosen() const;

    bool bReArrangeVisible() const { return m_reordering; }
    /// Begins or ends reorder mode. False, with no effect, when fewer than two indices are ticked.
    bool toggleReordering();
    void move(int from, int to);

private:
    void appendOffered();

    QList<IndexObject> m_offered;
    QList<IndexObject> m_rows;
    int m_limit;
    bool m_reordering = false;
};
