#include "ui/trading/depth/BestFiveViews.h"

#include "bl/trading/marketdata/BestFiveGroupGCB.h"
#include "css/Colors.h"
#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Skin.h"

#include <QPainter>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QRgb COLOR_BORDER = COLOR_GREYD2;

struct Statistic {
    QString caption;
    QString value;
    QColor color{};
};

/// `count` rows of an area that is cut into `total`, from row `first` on.
QRect rowsOf(const QRect& area, qsizetype total, qsizetype first, qsizetype count = 1)
{
    const auto edge = [&](qsizetype row) { return area.top() + static_cast<int>(area.height() * row / total); };
    return {area.left(), edge(first), area.width(), edge(first + count) - edge(first)};
}

QRect padded(const QRect& cell)
{
    return cell.adjusted(Metrics::gap, 0, -Metrics::gap, 0);
}

/// A pair's caption and value are drawn on the cell's own ground.
TextStyle pairStyle(TextStyle style)
{
    style.background = QColor();
    style.padding = {};
    return style;
}

/// The room that a pair's caption leaves for its value.
QRect valueRoom(const QRect& cell, const QString& caption, const TextStyle& style)
{
    return cell.adjusted(QFontMetrics(style.font).horizontalAdvance(caption) + Metrics::gap / 2, 0, 0, 0);
}

/// The caption on the left, and the value in all the room that it leaves, in `valueStyle`.
void drawPair(QPainter& painter, const QRect& cell, const Statistic& pair, const TextStyle& style,
              const TextStyle& valueStyle)
{
    StyleClient::drawText(painter, cell, pair.caption, style.aligned(Qt::AlignLeft), themeColors().mutedText);
    StyleClient::drawFigure(painter, valueRoom(cell, pair.caption, style), pair.value, valueStyle, pair.color);
}

void drawPair(QPainter& painter, const QRect& cell, const Statistic& pair, const TextStyle& style)
{
    const TextStyle plain = pairStyle(style);
    drawPair(painter, cell, pair, plain, plain);
}

/// A framed box of statistics, one to a row.
struct Group {
    QRect area;
    QList<Statistic> statistics;
};

/// A time as the depth shows it: of the figures beside the levels, the longest whose length is the same for every
/// scrip.
const QString timeSample = u"00:00:00"_s;

/// Every value comes out at one size, the largest at which the longest of them still fits.
void drawGroups(QPainter& painter, const QList<Group>& groups)
{
    const TextStyle& look = textStyle(StyleB5MoreInfo);
    QColor frame(COLOR_BORDER);
    frame.setAlphaF(currentTheme() == Theme::Default ? 0.25F : 1.0F);
    painter.setPen(frame);
    painter.setBrush(look.background.isValid() ? look.background : themeColors().raised);

    const TextStyle style = pairStyle(look);
    QList<std::pair<QRect, Statistic>> cells;
    QList<std::pair<QRect, QString>> values;
    for (const Group& group : groups) {
        painter.drawRect(group.area.adjusted(0, 0, -1, -1));
        for (qsizetype i = 0; i < group.statistics.size(); ++i) {
            const Statistic& statistic = group.statistics[i];
            cells.append({padded(rowsOf(group.area, group.statistics.size(), i)), statistic});
            values.append({valueRoom(cells.last().first, statistic.caption, style), statistic.value});
        }
    }
    const TextStyle valueStyle = StyleClient::fittedTogether(style, values);
    for (const auto& [cell, statistic] : std::as_const(cells))
        drawPair(painter, cell, statistic, style, valueStyle);
}

/// Blank, like the other figures, while there is no depth to show.
QString quantityText(const B5Object& depth, qint64 quantity)
{
    return depth.sLTP.isEmpty() ? QString() : QString::number(quantity);
}

QColor changeColor(const QString& netChange)
{
    return netChange.startsWith(u'+') ? themeColors().up : netChange.startsWith(u'-') ? themeColors().down : QColor();
}

/// Two cells on the buy side and two on the sell side; `strength` is how much of a side's colour the ground takes.
/// The texts of a row of headings come out at one size.
void drawLevelRow(QPainter& painter, const QRect& row, const QStringList& texts, float strength, bool isHeading)
{
    const QList<QRect> cells = StyleClient::columns(row.adjusted(0, 0, 0, -1), {1, 1, 1, 1});
    TextStyle style = textStyle(StyleB5G);
    if (isHeading) {
        QList<std::pair<QRect, QString>> headings;
        for (int i = 0; i < cells.size(); ++i)
            headings.append({padded(cells[i]), texts[i]});
        style = StyleClient::fittedTogether(style, headings);
    }
    for (int i = 0; i < cells.size(); ++i) {
        const QColor ground = mixed(themeColors().raised, i < 2 ? themeColors().buy : themeColors().sell, strength);
        painter.fillRect(cells[i], ground);
        StyleClient::drawFigure(painter, padded(cells[i]), texts[i], style, readableOn(ground));
    }
}

constexpr qsizetype groupSize = 4;
constexpr qsizetype firstLine = 2 * groupSize;

/// Two groups of four, then the lines of the ranges.
QList<Statistic> statisticsOf(const BestFiveGroupGCB& source)
{
    const B5Object& depth = source.b5Data();
    const QColor change = changeColor(depth.sNetChg);
    QList<Statistic> all{{u"LTP"_s, depth.sLTP},
                         {u"LTQ"_s, quantityText(depth, depth.iLTQ)},
                         {u"Net Change"_s, depth.sNetChg, change},
                         {u"% Change"_s, depth.sPerChange, change},
                         {u"Last Trade"_s, depth.sLTT},
                         {u"Last Update"_s, depth.sLUT},
                         {u"Life High"_s, depth.sLifeTimeHigh},
                         {u"Life Low"_s, depth.sLifeTimeLow},
                         {u"DPR"_s, depth.sDPR},
                         {u"TER"_s, depth.sTradeExecRange}};
    if (source.bOIVisible())
        all.insert(firstLine + 1, {u"Open Int."_s, depth.sOpenInterest});
    return all;
}

} // namespace

BestFiveG::BestFiveG(const BestFiveGroupGCB& depth)
    : m_depth(depth)
{
    connect(&depth, &BestFiveGroupGCB::depthChanged, this, [this] { m_pace.changed(); });
}

void BestFiveG::paintEvent(QPaintEvent*)
{
    constexpr int firstLevelRow = 2;
    constexpr int rows = firstLevelRow + Depth::levelsPerSide + 1;
    const B5Object& depth = m_depth.b5Data();
    QPainter painter(this);

    drawText(painter, padded(rowsOf(rect(), rows, 0)), m_depth.scripDesc(), textStyle(u"fs13 txtbd"_s),
             themeColors().text);
    drawLevelRow(painter, rowsOf(rect(), rows, 1), {u"Buy Qty"_s, u"Buy Price"_s, u"Sell Price"_s, u"Sell Qty"_s}, 1,
                 true);
    for (int i = 0; i < Depth::levelsPerSide; ++i) {
        const B5Object::Level& bid = depth.buy[i];
        const B5Object::Level& ask = depth.sell[i];
        drawLevelRow(painter, rowsOf(rect(), rows, firstLevelRow + i),
                     {quantityText(depth, bid.quantity), bid.price, ask.price, quantityText(depth, ask.quantity)},
                     i == 0 ? 0.3F : 0.15F, false);
    }

    const QList<QRect> totals = columns(rowsOf(rect(), rows, rows - 1), {1, 1});
    drawPair(painter, padded(totals[0]), {u"Total Buy Qty"_s, quantityText(depth, depth.iTBQ)}, textStyle(StyleB5Lbl));
    drawPair(painter, padded(totals[1]), {u"Total Sell Qty"_s, quantityText(depth, depth.iTSQ)}, textStyle(StyleB5Lbl));
}

BestFiveMoreInfo::BestFiveMoreInfo(const BestFiveGroupGCB& depth)
    : m_depth(depth)
{
    connect(&depth, &BestFiveGroupGCB::depthChanged, this, [this] { m_pace.changed(); });
}

void BestFiveMoreInfo::setPortrait(bool portrait)
{
    m_portrait = portrait;
    updateGeometry();
    update();
}

QSize BestFiveMoreInfo::minimumSizeHint() const
{
    if (m_portrait)
        return {};
    // Beside the levels the statistics share one column, which must leave each caption room for a time at the
    // style's own size: otherwise a narrow screen sets every figure smaller.
    const TextStyle style = pairStyle(textStyle(StyleB5MoreInfo));
    int widest = 0;
    for (const Statistic& statistic : statisticsOf(m_depth))
        widest = std::max(widest, valueRoom({}, statistic.caption, style).left());
    const int frame = 2;
    return {frame + 2 * Metrics::gap + widest + figureWidth(timeSample, style), 0};
}

void BestFiveMoreInfo::paintEvent(QPaintEvent*)
{
    const QList<Statistic> all = statisticsOf(m_depth);
    const QList<Statistic> first = all.first(groupSize);
    const QList<Statistic> second = all.sliced(groupSize, groupSize);
    const QList<Statistic> lines = all.sliced(firstLine);

    QList<Group> groups;
    if (!m_portrait) {
        const qsizetype rows = all.size();
        groups = {{rowsOf(rect(), rows, 0, groupSize), first},
                  {rowsOf(rect(), rows, groupSize, rows - groupSize), second + lines}};
    } else {
        const qsizetype rows = groupSize + 1;
        const QList<QRect> halves = columns(rowsOf(rect(), rows, 0, groupSize), {1, 1});
        groups = {{halves[0], first}, {halves[1], second}};
        const QList<QRect> cells = columns(rowsOf(rect(), rows, groupSize), QList<int>(lines.size(), 1));
        for (qsizetype i = 0; i < lines.size(); ++i)
            groups.append({cells[i], {lines[i]}});
    }
    QPainter painter(this);
    drawGroups(painter, groups);
}
