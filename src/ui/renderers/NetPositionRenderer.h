#pragma once

#include "bl/trading/reports/NetPosition.h"
#include "ui/components/DrawerList.h"

/// Draws a position: its instrument, over a line each for the net, the bought and the sold part, and under them a line
/// for each request on it whose outcome is open.
class NetPositionRenderer : public DrawerRenderer {
    Q_OBJECT

public:
    /// `positions` holds one for each row and `marks` the lines under a row, where it has any; both outlive the
    /// renderer's last painting.
    NetPositionRenderer(const QList<NetPosition>& positions, const QList<QStringList>& marks);

    int faceHeightOf(const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;

private:
    static void paintTitle(QPainter& painter, const QRect& line, const NetPosition& position);
    void paintPart(QPainter& painter, const QRect& line, const QString& caption, const PositionPart& part,
                   const TextStyle& style) const;
    void paintValuation(QPainter& painter, const QRect& line, const QString& caption, const QString& figure,
                        const QColor& color) const;

    const QList<NetPosition>& m_positions;
    const QList<QStringList>& m_marks;
};
