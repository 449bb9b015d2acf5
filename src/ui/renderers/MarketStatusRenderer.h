#pragma once

#include "ui/ASRendererClasses/BaseRenderer.h"

/// A line of the market status panel, from a model of three columns: segment, trading session and status.
class MarketStatusRenderer : public BaseRenderer {
public:
    MarketStatusRenderer();

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;
};
