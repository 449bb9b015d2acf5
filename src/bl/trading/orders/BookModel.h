#pragma once

#include "bl/trading/orders/OrderDetails.h"

#include <QAbstractListModel>

#include <unordered_map>

/// The rows of the order book or the trade book, newest first: a row sent from here by its time of sending, any other
/// by its order time. Of
/// rows of one time, those sent from here come first and newest first, as nothing the broker had booked by then can be
/// newer; the others stay in the order of their arrival. A change is reported for its one row and never as a reset,
/// so a selection stays on its record.
class BookModel final : public QAbstractListModel {
public:
    /// Gives the `OrderDetailsPtr`.
    static constexpr int RecordRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// Null outside the list.
    OrderDetailsPtr at(int row) const;
    /// -1 for a record that is not listed.
    int indexOf(const OrderDetails& record) const;

    void add(const OrderDetailsPtr& record);
    /// Reports a change of the record, and moves it if its time has changed.
    void refresh(const OrderDetails& record);
    void remove(const OrderDetails& record);

private:
    /// What places a row.
    struct Rank {
        QString time;
        bool sentHere = false;
        quint64 arrival = 0;
    };

    struct Entry {
        OrderDetailsPtr record;
        /// The rank by which the entry was placed.
        Rank rank;
    };

    static Rank rankOf(const OrderDetails& record, quint64 arrival);
    int placeFor(const Rank& rank) const;

    std::unordered_map<const OrderDetails*, Entry> m_entries;
    /// Plain pointers, so that making room in a long list is one block move.
    QList<const Entry*> m_rows;
    quint64 m_arrivals = 0;
};
