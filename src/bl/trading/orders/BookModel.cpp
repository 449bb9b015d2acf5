#include "bl/trading/orders/BookModel.h"

#include <algorithm>

int BookModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant BookModel::data(const QModelIndex& index, int role) const
{
    const OrderDetailsPtr record = at(index.row());
    return record && role == RecordRole ? QVariant::fromValue(record) : QVariant();
}

OrderDetailsPtr BookModel::at(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row]->record : nullptr;
}

int BookModel::indexOf(const OrderDetails& record) const
{
    const auto found = m_entries.find(&record);
    return found == m_entries.end() ? -1 : placeFor(found->second.time, found->second.arrival);
}

void BookModel::add(const OrderDetailsPtr& record)
{
    const int row = placeFor(record->sTime, ++m_arrivals);
    beginInsertRows({}, row, row);
    const Entry& entry = m_entries[record.get()] = {record, record->sTime, m_arrivals};
    m_rows.insert(row, &entry);
    endInsertRows();
}

void BookModel::refresh(const OrderDetails& record)
{
    int row = indexOf(record);
    if (row < 0)
        return;

    Entry& entry = m_entries.at(&record);
    const int place = entry.time == record.sTime ? row : placeFor(record.sTime, entry.arrival);
    const int target = place > row ? place - 1 : place;
    const bool moves = target != row && beginMoveRows({}, row, row, {}, place);
    entry.time = record.sTime;
    if (moves) {
        m_rows.removeAt(row);
        m_rows.insert(target, &entry);
        row = target;
        endMoveRows();
    }
    emit dataChanged(index(row), index(row));
}

void BookModel::remove(const OrderDetails& record)
{
    const int row = indexOf(record);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    m_entries.erase(&record);
    endRemoveRows();
}

int BookModel::placeFor(const QString& time, quint64 arrival) const
{
    const auto comesFirst = [&](const Entry* entry) {
        const int order = entry->time.compare(time);
        return order > 0 || (order == 0 && entry->arrival < arrival);
    };
    return int(std::partition_point(m_rows.cbegin(), m_rows.cend(), comesFirst) - m_rows.cbegin());
}
