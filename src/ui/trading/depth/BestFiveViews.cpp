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

TextStyle sized(TextStyle style, int pixelSize)
{
    style.font.setPixelSize(pixelSize);
    return style;
}

/// The room that a pair's caption leaves for its value.
QRect valueRoom(const QRect& cell, const QString& caption, const TextStyle& style)
{
    return cell.adjusted(QFontMetrics(style.font).horizontalAdvance(caption) + Metrics::gap / 2, 0, 0, 0);
}

/// The caption on the left, and the value in all the room that it leaves, both in `style`.
void drawPair(QPainter& painter, const QRect& cell, const Statistic& pair, const TextStyle& style)
{
    StyleClient::drawText(painter, cell, pair.caption, style.aligned(Qt::AlignLeft), themeColors().mutedText);
    StyleClient::drawFigure(painter, valueRoom(cell, pair.caption, style), pair.value, style, pair.color);
}

/// A figure in its cell, after its caption when it has one.
struct Figure {
    QRect cell;
    Statistic text;
};

/// The largest pixel size, up to the style's own, at which every figure fits the room that its caption, set at the
/// same size, leaves it.
int fittingSize(TextStyle style, const QList<Figure>& figures)
{
    for (;; style.font.setPixelSize(style.font.pixelSize() - 1)) {
        QList<std::pair<QRect, QString>> values;
        for (const auto& [cell, text] : figures)
            values.append({text.caption.isEmpty() ? cell : valueRoom(cell, text.caption, style), text.value});
        const int fitted = StyleClient::fittedTogether(style, values).font.pixelSize();
        if (fitted == style.font.pixelSize())
            return fitted;
    }
}

/// A framed box of statistics, one to a row.
struct Group {
    QRect area;
    QList<Statistic> statistics;
};

/// A time as the depth shows it: of the figures beside the levels, the longest whose length is the same for every
/// scrip.
const QString timeSample = u"00:00:00"_s;

QList<Figure> figuresOf(const QList<Group>& groups)
{
    QList<Figure> figures;
    for (const Group& group : groups) {
        for (qsizetype i = 0; i < group.statistics.size(); ++i)
            figures.append({padded(rowsOf(group.area, group.statistics.size(), i)), group.statistics[i]});
    }
    return figures;
}

TextStyle statisticStyle()
{
    return pairStyle(textStyle(StyleB5MoreInfo));
}

void drawGroups(QPainter& painter, const QList<Group>& groups, int pixelSize)
{
    const TextStyle& look = textStyle(StyleB5MoreInfo);
    QColor frame(COLOR_BORDER);
    frame.setAlphaF(currentTheme() == Theme::Default ? 0.25F : 1.0F);
    painter.setPen(frame);
    painter.setBrush(look.background.isValid() ? look.background : themeColors().raised);
    for (const Group& group : groups)
        painter.drawRect(group.area.adjusted(0, 0, -1, -1));
    const TextStyle style = sized(statisticStyle(), pixelSize);
    for (const auto& [cell, statistic] : figuresOf(groups))
        drawPair(painter, cell, statistic, style);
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

constexpr int firstLevelRow = 2;
constexpr int levelRows = firstLevelRow + Depth::levelsPerSide + 1;

/// The four cells of a row of the levels: two on the buy side and two on the sell side.
QList<QRect> levelCells(const QRect& area, int row)
{
    return StyleClient::columns(rowsOf(area, levelRows, row).adjusted(0, 0, 0, -1), {1, 1, 1, 1});
}

/// The five levels of each side, row by row, and the two totals under them.
struct Levels {
    QList<Figure> levels;
    QList<Figure> totals;
};

Levels levelsOf(const QRect& area, const B5Object& depth)
{
    Levels all;
    for (int i = 0; i < Depth::levelsPerSide; ++i) {
        const B5Object::Level& bid = depth.buy[i];
        const B5Object::Level& ask = depth.sell[i];
        const QStringList texts{quantityText(depth, bid.quantity), bid.price, ask.price,
                                quantityText(depth, ask.quantity)};
        const QList<QRect> cells = levelCells(area, firstLevelRow + i);
        for (int column = 0; column < cells.size(); ++column)
            all.levels.append({padded(cells[column]), {{}, texts[column]}});
    }
    const QList<QRect> totals = StyleClient::columns(rowsOf(area, levelRows, levelRows - 1), {1, 1});
    all.totals = {{padded(totals[0]), {u"Total Buy Qty"_s, quantityText(depth, depth.iTBQ)}},
                  {padded(totals[1]), {u"Total Sell Qty"_s, quantityText(depth, depth.iTSQ)}}};
    return all;
}

TextStyle totalStyle()
{
    return pairStyle(textStyle(StyleB5Lbl));
}

/// Cells of a row of the levels; `strength` is how much of a side's colour the ground takes.
void drawLevelRow(QPainter& painter, const QList<QRect>& cells, const QStringList& texts, float strength,
                  const TextStyle& style)
{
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

/// Beside the levels, a column of two groups; under them, two groups side by side over a line of the ranges.
QList<Group> groupsOf(const QRect& area, const BestFiveGroupGCB& source, bool portrait)
{
    const QList<Statistic> all = statisticsOf(source);
    const QList<Statistic> first = all.first(groupSize);
    const QList<Statistic> second = all.sliced(groupSize, groupSize);
    const QList<Statistic> lines = all.sliced(firstLine);
    if (!portrait) {
        const qsizetype rows = all.size();
        return {{rowsOf(area, rows, 0, groupSize), first},
                {rowsOf(area, rows, groupSize, rows - groupSize), second + lines}};
    }
    const qsizetype rows = groupSize + 1;
    const QList<QRect> halves = StyleClient::columns(rowsOf(area, rows, 0, groupSize), {1, 1});
    QList<Group> groups{{halves[0], first}, {halves[1], second}};
    const QList<QRect> cells = StyleClient::columns(rowsOf(area, rows, groupSize), QList<int>(lines.size(), 1));
    for (qsizetype i = 0; i < lines.size(); ++i)
        groups.append({cells[i], {lines[i]}});
    return groups;
}

/// The one size of every figure of the depth, levels, totals and statistics alike: the largest at which each of them
/// fits its cell.
int figureSize(const BestFiveGroupGCB& source, const QRect& levels, const BestFiveMoreInfo* statistics)
{
    const Levels figures = levelsOf(levels, source.b5Data());
    int size = std::min(fittingSize(textStyle(StyleB5G), figures.levels), fittingSize(totalStyle(), figures.totals));
    if (statistics && !statistics->isHidden()) {
        const QList<Group> groups = groupsOf(statistics->rect(), source, statistics->isPortrait());
        size = std::min(size, fittingSize(statisticStyle(), figuresOf(groups)));
    }
    return size;
}

} // namespace

BestFiveG::BestFiveG(const BestFiveGroupGCB& depth)
    : m_depth(depth)
{
    connect(&depth, &BestFiveGroupGCB::depthChanged, this, [this] { m_pace.changed(); });
}

int BestFiveG::figureSize() const
{
    return ::figureSize(m_depth, rect(), m_statistics);
}

void BestFiveG::resizeEvent(QResizeEvent*)
{
    if (m_statistics)
        m_statistics->update();
}

void BestFiveG::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawText(painter, padded(rowsOf(rect(), levelRows, 0)), m_depth.scripDesc(), textStyle(u"fs13 txtbd"_s),
             themeColors().text);

    // The texts of the row of headings come out at one size of their own.
    const QStringList headings{u"Buy Qty"_s, u"Buy Price"_s, u"Sell Price"_s, u"Sell Qty"_s};
    const QList<QRect> headingCells = levelCells(rect(), 1);
    QList<std::pair<QRect, QString>> headingTexts;
    for (int i = 0; i < headingCells.size(); ++i)
        headingTexts.append({padded(headingCells[i]), headings[i]});
    drawLevelRow(painter, headingCells, headings, 1, fittedTogether(textStyle(StyleB5G), headingTexts));

    const int size = figureSize();
    const Levels figures = levelsOf(rect(), m_depth.b5Data());
    const TextStyle levelStyle = sized(textStyle(StyleB5G), size);
    for (int i = 0; i < Depth::levelsPerSide; ++i) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << figures.levels[i * 4 + column].text.value;
        drawLevelRow(painter, levelCells(rect(), firstLevelRow + i), texts, i == 0 ? 0.3F : 0.15F, levelStyle);
    }
    const TextStyle pair = sized(totalStyle(), size);
    for (const auto& [cell, total] : figures.totals)
        drawPair(painter, cell, total, pair);
}

BestFiveMoreInfo::BestFiveMoreInfo(const BestFiveGroupGCB& depth, BestFiveG& levels)
    : m_depth(depth)
    , m_levels(&levels)
{
    levels.m_statistics = this;
    connect(&depth, &BestFiveGroupGCB::depthChanged, this, [this] { m_pace.changed(); });
}

void BestFiveMoreInfo::setPortrait(bool portrait)
{
    m_portrait = portrait;
    updateGeometry();
    update();
    if (m_levels)
        m_levels->update();
}

QSize BestFiveMoreInfo::minimumSizeHint() const
{
    if (m_portrait)
        return {};
    // Beside the levels the statistics share one column, which must leave each caption room for a time at the
    // style's own size: otherwise a narrow screen sets every figure smaller.
    const TextStyle style = statisticStyle();
    int widest = 0;
    for (const Statistic& statistic : statisticsOf(m_depth))
        widest = std::max(widest, valueRoom({}, statistic.caption, style).left());
    const int frame = 2;
    return {frame + 2 * Metrics::gap + widest + figureWidth(timeSample, style), 0};
}

void BestFiveMoreInfo::resizeEvent(QResizeEvent*)
{
    if (m_levels)
        m_levels->update();
}

void BestFiveMoreInfo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QList<Group> groups = groupsOf(rect(), m_depth, m_portrait);
    drawGroups(painter, groups, m_levels ? m_levels->figureSize() : fittingSize(statisticStyle(), figuresOf(groups)));
}
