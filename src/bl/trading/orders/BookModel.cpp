/*
 * Keeps the rows sorted by rank and finds them by binary search. The map owns the entries, and the
 * row list points into it; an unordered_map does not move its elements when it grows, so a pointer
 * holds until its entry is erased. Row numbers are not stored but searched for by the entry's
 * rank, so that rank must match the list's order whenever a search runs.
 */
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
    // Arrival numbers are unique, so the place for an entry's own rank is its present row.
    const auto found = m_entries.find(&record);
    return found == m_entries.end() ? -1 : placeFor(found->second.rank);
}

void BookModel::add(const OrderDetailsPtr& record)
{
    const Rank rank = rankOf(*record, ++m_arrivals);
    const int row = placeFor(rank);
    beginInsertRows({}, row, row);
    const Entry& entry = m_entries[record.get()] = {record, rank};
    m_rows.insert(row, &entry);
    endInsertRows();
}

void BookModel::refresh(const OrderDetails& record)
{
    int row = indexOf(record);
    if (row < 0)
        return;

    Entry& entry = m_entries.at(&record);
    const Rank rank = rankOf(record, entry.rank.arrival);
    // The old rank stays in the entry during the search, as the list is still sorted by it. Qt
    // counts the destination before the row is taken out: from row 2 to place 5 the row ends at 4,
    // while place 3 means no move.
    const bool stays = rank.time == entry.rank.time && rank.sentHere == entry.rank.sentHere;
    const int place = stays ? row : placeFor(rank);
    const int target = place > row ? place - 1 : place;
    const bool moves = target != row && beginMoveRows({}, row, row, {}, place);
    entry.rank = rank;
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
    // The row goes before the entry, or the list would point to a freed one.
    m_rows.removeAt(row);
    m_entries.erase(&record);
    endRemoveRows();
}

BookModel::Rank BookModel::rankOf(const OrderDetails& record, quint64 arrival)
{
    // A row sent from here stands by its sending, also once the broker's record has given it an order time, so that
    // the newest request stays the top row whichever of several the broker books first.
    const bool sentHere = !record.sSentTime.isEmpty();
    return {sentHere ? record.sSentTime : record.sTime, sentHere, arrival};
}

int BookModel::placeFor(const Rank& rank) const
{
    // Later times come first, compared as text. Within one time, sent rows with arrivals 7 and 9
    // and booked rows with 3 and 5 stand as 9, 7, 3, 5.
    const auto comesFirst = [&](const Entry* entry) {
        const Rank& other = entry->rank;
        if (const int order = other.time.compare(rank.time))
            return order > 0;
        if (other.sentHere != rank.sentHere)
            return other.sentHere;
        return other.sentHere ? other.arrival > rank.arrival : other.arrival < rank.arrival;
    };
    return int(std::partition_point(m_rows.cbegin(), m_rows.cend(), comesFirst) - m_rows.cbegin());
}
