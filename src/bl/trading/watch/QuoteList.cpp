#include "bl/trading/watch/QuoteList.h"

#include "bl/trading/marketdata/FeedRecords.h"

#include <algorithm>

void QuoteList::load(const QList<ScripPtr>& scrips, bool newsAllowed)
{
    beginResetModel();
    m_rows.clear();
    for (const ScripPtr& scrip : scrips)
        m_rows.emplaceBack(std::make_shared<MWRObject>(scrip, newsAllowed))->showZeros();
    endResetModel();
}

void QuoteList::append(MWRObjectPtr row)
{
    beginInsertRows({}, rowCount(), rowCount());
    m_rows.append(std::move(row));
    endInsertRows();
}

QList<ScripPtr> QuoteList::scrips() const
{
    QList<ScripPtr> scrips;
    for (const MWRObjectPtr& row : m_rows)
        scrips.append(row->oScrip);
    return scrips;
}

int QuoteList::find(ScripKey key) const
{
    const auto row = std::ranges::find(m_rows, key, [](const MWRObjectPtr& it) { return ScripKey::of(*it->oScrip); });
    return row == m_rows.end() ? -1 : static_cast<int>(row - m_rows.begin());
}

void QuoteList::processMarketWatchResponse(const QString& message)
{
    for (const QStringView record : FeedRecords::split(message)) {
        const std::optional<ScripKey> key = FeedRecords::keyOf(record);
        // A list is a few dozen rows at most and may hold an instrument twice, so it is walked and not indexed.
        for (int position = 0; position < m_rows.size(); ++position) {
            MWRObject& row = *m_rows.at(position);
            if (ScripKey::of(*row.oScrip) == key) {
                row.applyQuote(record);
                rowChanged(position);
            }
        }
    }
}

void QuoteList::rowChanged(int position)
{
    if (const QModelIndex changed = index(position); changed.isValid())
        emit dataChanged(changed, changed);
}

int QuoteList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant QuoteList::data(const QModelIndex& index, int role) const
{
    const MWRObjectPtr row = m_rows.value(index.row());
    if (row && role == RowRole)
        return QVariant::fromValue(row);
    if (row && role == Qt::DisplayRole)
        return row->oScrip->description();
    return {};
}

bool QuoteList::removeRows(int first, int count, const QModelIndex& parent)
{
    if (!hasRows(parent, first, count))
        return false;
    beginRemoveRows({}, first, first + count - 1);
    m_rows.remove(first, count);
    endRemoveRows();
    return true;
}

bool QuoteList::moveRows(const QModelIndex& sourceParent, int first, int count, const QModelIndex& destinationParent,
                         int destination)
{
    if (!hasRows(sourceParent, first, count) || destinationParent.isValid() || destination < 0
        || destination > rowCount() || !beginMoveRows({}, first, first + count - 1, {}, destination))
        return false;

    const auto rows = m_rows.begin();
    if (destination < first)
        std::rotate(rows + destination, rows + first, rows + first + count);
    else
        std::rotate(rows + first, rows + first + count, rows + destination);
    endMoveRows();
    return true;
}

bool QuoteList::hasRows(const QModelIndex& parent, int first, int count) const
{
    return first >= 0 && count > 0 && count <= rowCount(parent) - first;
}
