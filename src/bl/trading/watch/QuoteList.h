#pragma once

#include "bl/trading/marketdata/ScripKey.h"
#include "bl/trading/watch/MWRObject.h"

#include <QAbstractListModel>

/// The rows of the watch list on show. It does not listen to the bus: the screen decides which messages it gets.
class QuoteList : public QAbstractListModel {
    Q_OBJECT

public:
    /// The row's `MWRObjectPtr`.
    static constexpr int RowRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    /// Replaces the rows by new ones that show zero.
    void load(const QList<ScripPtr>& scrips, bool newsAllowed);
    /// The row must have an instrument.
    void append(MWRObjectPtr row);

    const QList<MWRObjectPtr>& rows() const { return m_rows; }
    QList<ScripPtr> scrips() const;
    /// The position of the instrument's row, or -1.
    int find(ScripKey key) const;

    /// Applies each record of a touchline or depth message to its instrument's row, with one `dataChanged` for it.
    void processMarketWatchResponse(const QString& message);
    /// Tells the views of a change made through `rows`, such as a new mark.
    void rowChanged(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool removeRows(int first, int count, const QModelIndex& parent = {}) override;
    bool moveRows(const QModelIndex& sourceParent, int first, int count, const QModelIndex& destinationParent,
                  int destination) override;

private:
    bool hasRows(const QModelIndex& parent, int first, int count) const;

    QList<MWRObjectPtr> m_rows;
};
