/*
 * Draws prices against time on a chart view whose own axes are hidden. redraw() computes the scale
 * from the bars, sets the axes, places the plot region and lets the subclass fill its series
 * through plot(). positionOf() applies that same scale and region by hand, so the grid, the labels
 * and the touch search line up with the series. A hidden plot skips redraws and catches up in
 * showEvent().
 */
#include "ui/charts/PricePlot.h"

#include "bl/trading/marketdata/ChartsGCB.h"
#include "css/TextStyle.h"
#include "css/Theme.h"
#include "skins/Skin.h"

#include <QMouseEvent>
#include <QValueAxis>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto redrawPace = 250ms;
/// The room that one label takes along each axis.
constexpr QSize labelRoom{64, 28};
constexpr int timeLabelHeight = 20;

const QFont& labelFont()
{
    return textStyle(u"fs11"_s, ControlKind::Chart).font;
}

} // namespace

PricePlot::PricePlot(ChartsGCB& data, bool spansRanges)
    : m_data(data)
    , m_spansRanges(spansRanges)
    , m_timeAxis(new QValueAxis)
    , m_valueAxis(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(FullViewportUpdate);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    chart()->setBackgroundVisible(false);
    chart()->legend()->hide();
    // The axes only scale. Their own labels could be neither whole wire units nor a month's initial.
    chart()->addAxis(m_timeAxis, Qt::AlignBottom);
    chart()->addAxis(m_valueAxis, Qt::AlignLeft);
    m_timeAxis->hide();
    m_valueAxis->hide();

    connect(&data, &ChartsGCB::barsReplaced, this, &PricePlot::redraw);
    // Extensions at 0, 100 and 200 ms share the one redraw at 250 ms, since a running timer isn't
    // restarted.
    connect(&data, &ChartsGCB::barsExtended, this, [this] {
        if (isVisible() && !m_pace.isActive())
            m_pace.once(redrawPace, [this] { redraw(); });
    });
}

void PricePlot::addSeries(QAbstractSeries* series)
{
    // The series must be in the chart before an axis can be attached to it.
    chart()->addSeries(series);
    series->attachAxis(m_timeAxis);
    series->attachAxis(m_valueAxis);
}

void PricePlot::redraw()
{
    m_pace.stop();
    if (!isVisible())
        return;
    const DecimalDetails& decimals = m_data.oDecimalDetails();
    m_scale = ChartScale::of(m_data.chartData(), m_spansRanges, decimals.DecimalLocator / decimals.DecimalLocatorUI);
    m_timeAxis->setRange(double(m_scale.from), double(m_scale.to));
    m_valueAxis->setRange(double(m_scale.low), double(m_scale.high));
    // Needs the new m_scale, as the highest price's label sets the room on the left.
    placeRegion();
    plot(m_data.chartData());
    viewport()->update();
}

void PricePlot::placeRegion()
{
    const int labels = QFontMetrics(labelFont()).horizontalAdvance(m_data.yAxisLabelFunction(m_scale.high));
    m_region = viewport()->rect().adjusted(labels + 2 * Metrics::gap, Metrics::gap, -Metrics::margin, -timeLabelHeight);
    // A tiny viewport would give a negative size; this keeps the region at 1 by 1 or more.
    m_region.setSize(m_region.size().expandedTo({1, 1}));
    chart()->setPlotArea(m_region);
}

// Linear in both directions, with `low` at the bottom because y grows downwards. In a region with
// left 60 and width 300, a time halfway through the span gives x 210.
QPointF PricePlot::positionOf(qint64 time, qint64 price) const
{
    return {m_region.left() + m_region.width() * double(time - m_scale.from) / double(m_scale.to - m_scale.from),
            m_region.bottom() - m_region.height() * double(price - m_scale.low) / double(m_scale.high - m_scale.low)};
}

std::optional<ChartBar> PricePlot::findDataPoints(QPointF touch)
{
    if (!m_region.contains(touch))
        return std::nullopt;
    const ChartBars& bars = m_data.chartData();
    // Finds the first bar at or right of the touch, to take the one before it: with bars at x 100,
    // 110 and 120, a touch at 114 gives 110. Past the last bar the search returns end(), so the
    // last bar is taken. This needs the bars in order of time.
    const auto beyond = std::ranges::find_if(
        bars, [&](const ChartBar& bar) { return positionOf(bar.date, bar.close).x() >= touch.x(); });
    // Covers an empty list too, where begin() equals end().
    if (beyond == bars.begin())
        return std::nullopt;
    m_data.dataTipFunction(*std::prev(beyond));
    return *std::prev(beyond);
}

void PricePlot::drawBackground(QPainter* painter, const QRectF& /*exposed*/)
{
    painter->save();
    painter->fillRect(sceneRect(), themeColors().surface);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setFont(labelFont());
    const auto drawTick = [painter](const QLineF& line, QPointF anchor, Qt::Alignment alignment, const QString& label) {
        painter->setPen(mixed(themeColors().surface, themeColors().border, 0.7F));
        painter->drawLine(line);
        painter->setPen(themeColors().mutedText);
        // The rectangle has no size, so the alignment alone places the label about the anchor, and
        // TextDontClip lets it show.
        painter->drawText(QRectF(anchor, QSizeF()), alignment.toInt() | Qt::TextDontClip, label);
    };

    for (const qint64 price : m_scale.priceTicks(int(m_region.height()) / labelRoom.height())) {
        const QPointF left = positionOf(m_scale.from, price);
        drawTick({left, positionOf(m_scale.to, price)}, left - QPointF(Metrics::gap, 0),
                 Qt::AlignRight | Qt::AlignVCenter, m_data.yAxisLabelFunction(price));
    }
    const int most = int(m_region.width()) / labelRoom.width();
    const bool historic = m_data.isHistoric;
    for (const qint64 time : historic ? m_scale.monthTicks(most) : m_scale.timeTicks(most)) {
        const QPointF bottom = positionOf(time, m_scale.low);
        drawTick({bottom, positionOf(time, m_scale.high)}, bottom + QPointF(0, timeLabelHeight / 2.0), Qt::AlignCenter,
                 historic ? ChartsGCB::dateLabelFunctionMonth(time) : ChartsGCB::dateLabelFunctionTime(time));
    }
    painter->restore();
}

void PricePlot::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void PricePlot::mouseMoveEvent(QMouseEvent* event)
{
    // Hovering without the button is ignored. A press comes through here too, so a single tap
    // picks a bar.
    if (event->buttons().testFlag(Qt::LeftButton))
        findDataPoints(event->position());
}

void PricePlot::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placeRegion();
}

void PricePlot::showEvent(QShowEvent* event)
{
    QChartView::showEvent(event);
    redraw();
}
