#pragma once

#include "bl/trading/reports/StockReport.h"
#include "ui/components/DrawerList.h"

/// Draws an instrument's stock: the figures of its combined record, and the mark that opens and closes its members.
class StockViewRenderer : public DrawerRenderer {
    Q_OBJECT

public:
    /// `groups` holds one for each row, and outlives the renderer's last painting.
    explicit StockViewRenderer(const QList<StockGroup>& groups);

    /// The whole face of the row is its one button.
    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;

private:
    const QList<StockGroup>& m_groups;
};
