/*
 * Turns bars into two kinds of plot on top of PricePlot, one of closes and one of candles.
 * PricePlot sets the scale and then calls plot(), which swaps the old points or candles for those
 * of the new bars. The area plot also keeps a touched bar: findDataPoints() stores it,
 * drawForeground() marks it, and an empty data tip drops it.
 */
#include "ui/charts/ChartForms.h"

#include "bl/trading/marketdata/ChartsGCB.h"
#include "css/Theme.h"

#include <QAreaSeries>
#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QLineSeries>

namespace {

constexpr QRgb crossColor = 0x5CC8FF;

} // namespace

AreaChartExtended::AreaChartExtended(ChartsGCB& data)
    : PricePlot(data, false)
    , m_area(new QAreaSeries)
    , m_line(new QLineSeries)
{
    // The area owns its upper series. No lower one is set, so the fill goes down to the bottom of
    // the plot area.
    m_area->setUpperSeries(new QLineSeries(m_area));
    addSeries(m_area);
    addSeries(m_line);
    // The area's own outline would run down its sides too.
    m_area->setPen(Qt::NoPen);
    m_line->setPen({themeColors().accent, 1.5});

    data.dataTip.bind(this, [this](const auto& tip) {
        if (!tip)
            m_marked.reset();
    });
}

void AreaChartExtended::setGradient(const QColor& top, const QColor& bottom)
{
    QLinearGradient fill(0, 0, 0, 1);
    // Object mode measures from 0 to 1 across the filled shape, so the blend spans its height at
    // any size.
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setStops({{0, top}, {1, bottom}});
    m_area->setBrush(fill);
}

void AreaChartExtended::setCrossVisible(bool visible)
{
    bIsCrossVisible = visible;
    m_markedWithCross = m_markedWithCross && visible;
    viewport()->update();
}

std::optional<ChartBar> AreaChartExtended::findDataPoints(QPointF touch)
{
    const auto hit = PricePlot::findDataPoints(touch);
    // A miss leaves the earlier mark in place.
    if (hit) {
        m_marked = hit;
        m_markedWithCross = bIsCrossVisible;
        viewport()->update();
    }
    return hit;
}

void AreaChartExtended::plot(const ChartBars& bars)
{
    QList<QPointF> closes;
    closes.reserve(bars.size());
    for (const ChartBar& bar : bars)
        closes.append({double(bar.date), double(bar.close)});
    m_area->upperSeries()->replace(closes);
    m_line->replace(closes);
}

void AreaChartExtended::drawForeground(QPainter* painter, const QRectF& /*exposed*/)
{
    if (!m_marked)
        return;
    // Worked out at each paint from the stored bar, so the mark follows the plot when the scale or
    // the size changes.
    const QPointF point = positionOf(m_marked->date, m_marked->close);
    const QRectF region = dataRegion();
    painter->save();
    if (showsCross()) {
        painter->setPen({QColor(crossColor), 2});
        painter->drawLine(QLineF(region.left(), point.y(), region.right(), point.y()));
        painter->drawLine(QLineF(point.x(), region.top(), point.x(), region.bottom()));
    }
    painter->setPen({Qt::white, 2});
    painter->drawEllipse(point, 3, 3);
    painter->setPen({Qt::black, 2});
    painter->drawEllipse(point, 1, 1);
    painter->restore();
}

CandlestickChart::CandlestickChart(ChartsGCB& data)
    : PricePlot(data, true)
    , m_candles(new QCandlestickSeries)
{
    addSeries(m_candles);
    m_candles->setIncreasingColor(themeColors().up);
    m_candles->setDecreasingColor(themeColors().down);
    m_candles->setBodyOutlineVisible(false);
    m_candles->setMinimumColumnWidth(2);
    m_candles->setPen(themeColors().mutedText);
}

void CandlestickChart::plot(const ChartBars& bars)
{
    QList<QCandlestickSet*> candles;
    for (const ChartBar& bar : bars) {
        candles.append(new QCandlestickSet(double(bar.open), double(bar.high), double(bar.low), double(bar.close),
                                           double(bar.date)));
    }
    // clear() deletes the old sets, and append() takes ownership of the new ones.
    m_candles->clear();
    m_candles->append(candles);
}
