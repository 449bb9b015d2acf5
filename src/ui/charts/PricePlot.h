#pragma once

#include "common/Clock.h"
#include "ui/charts/ChartScale.h"

#include <QChartView>

class ChartsGCB;
class QAbstractSeries;
class QValueAxis;

/// What the two forms of a chart share: the axes with their labels, the touch, and the pace of redrawing. Live trades
/// are drawn a few times a second at most, and nothing is drawn while the plot is hidden.
class PricePlot : public QChartView {
public:
    /// Where the bars are drawn.
    QRectF dataRegion() const { return m_region; }
    QPointF positionOf(qint64 time, qint64 price) const;

    /// The last bar before the touched time, whose values become the data tip. Nothing left of the first bar and
    /// outside the data region.
    virtual std::optional<ChartBar> findDataPoints(QPointF touch);

protected:
    /// `spansRanges`: the value axis must hold the highs and lows, and not the closes alone.
    PricePlot(ChartsGCB& data, bool spansRanges);

    /// Takes over a series whose x is a bar's time and whose y is a price in wire units.
    void addSeries(QAbstractSeries* series);
    virtual void plot(const ChartBars& bars) = 0;

    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void placeRegion();

    ChartsGCB& m_data;
    bool m_spansRanges;
    QValueAxis* m_timeAxis;
    QValueAxis* m_valueAxis;
    ChartScale m_scale;
    QRectF m_region;
    Timer m_pace;
};
