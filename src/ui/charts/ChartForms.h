#pragma once

#include "ui/charts/PricePlot.h"

class QAreaSeries;
class QCandlestickSeries;
class QLineSeries;

/// The closes as a filled area, with a marker on the touched bar.
class AreaChartExtended : public PricePlot {
public:
    explicit AreaChartExtended(ChartsGCB& data);

    void setGradient(const QColor& top, const QColor& bottom);
    /// The cross-hair comes with the next touch, and goes at once.
    void setCrossVisible(bool visible);

    std::optional<ChartBar> findDataPoints(QPointF touch) override;
    /// The bar that has the marker.
    const std::optional<ChartBar>& dataPoint() const { return m_marked; }
    bool showsCross() const { return m_marked && m_markedWithCross; }

protected:
    void plot(const ChartBars& bars) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    QAreaSeries* m_area;
    QLineSeries* m_line;
    std::optional<ChartBar> m_marked;
    bool m_markedWithCross = false;
    bool bIsCrossVisible = false;
};

/// The bars as candlesticks.
class CandlestickChart : public PricePlot {
public:
    explicit CandlestickChart(ChartsGCB& data);

protected:
    void plot(const ChartBars& bars) override;

private:
    QCandlestickSeries* m_candles;
};
