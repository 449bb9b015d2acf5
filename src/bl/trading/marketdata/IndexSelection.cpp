/*
 * Holds the rows of the index chooser: saved indices first, then offered ones not yet among them.
 * Reordering narrows the rows to the ticked ones, and ending it appends the offered ones again
 * behind the new order.
 */
#include "bl/trading/marketdata/IndexSelection.h"

#include "bl/user/SessionIndices.h"

IndexSelection::IndexSelection(const QList<IndexObject>& saved, const QString& brokerList, int limit)
    : m_limit(limit)
{
    // With a list this short the model stays empty, and the saved indices are not shown either.
    if (brokerList.size() <= 1)
        return;
    m_offered = SessionIndices::offered(brokerList);
    m_rows = saved;
    appendOffered();
}

int IndexSelection::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant IndexSelection::data(const QModelIndex& index, int role) const
{
    return role == Qt::DisplayRole ? at(index.row()).Description : QVariant();
}

void IndexSelection::toggle(int row)
{
    // Unticking works at the limit too. A refused tick writes 0, which leaves the row unticked.
    m_rows[row].Selected = at(row).Selected == 1 || isAtLimit() ? 0 : 1;
    emit dataChanged(index(row), index(row));
}

QList<IndexObject> IndexSelection::chosen() const
{
    QList<IndexObject> ticked = m_rows;
    ticked.removeIf([](const IndexObject& row) { return row.Selected != 1; });
    return ticked;
}

bool IndexSelection::toggleReordering()
{
    if (chosen().size() < 2)
        return false;
    beginResetModel();
    m_reordering = !m_reordering;
    m_rows = chosen();
    if (!m_reordering)
        appendOffered();
    endResetModel();
    return true;
}

void IndexSelection::move(int from, int to)
{
    m_rows.move(from, to);
    // Every row between the two places shifts by one, so the whole range is reported.
    emit dataChanged(index(std::min(from, to)), index(std::max(from, to)));
}

void IndexSelection::appendOffered()
{
    for (const IndexObject& offered : std::as_const(m_offered)) {
        if (!SessionIndices::contains(m_rows, offered))
            m_rows.append(offered);
    }
}
