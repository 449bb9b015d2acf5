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

/// The caption on the left, and the value in all the room that it leaves.
void drawPair(QPainter& painter, const QRect& cell, const Statistic& pair, TextStyle style)
{
    style.background = QColor();
    style.padding = {};
    StyleClient::drawText(painter, cell, pair.caption, style.aligned(Qt::AlignLeft), themeColors().mutedText);
    const int taken = painter.fontMetrics().horizontalAdvance(pair.caption) + Metrics::gap / 2;
    StyleClient::drawFigure(painter, cell.adjusted(taken, 0, 0, 0), pair.value, style, pair.color);
}

void drawGroup(QPainter& painter, const QRect& area, const QList<Statistic>& group)
{
    const TextStyle& style = textStyle(StyleB5MoreInfo);
    QColor frame(COLOR_BORDER);
    frame.setAlphaF(currentTheme() == Theme::Default ? 0.25F : 1.0F);
    painter.setPen(frame);
    painter.setBrush(style.background.isValid() ? style.background : themeColors().raised);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    for (qsizetype i = 0; i < group.size(); ++i)
        drawPair(painter, padded(rowsOf(area, group.size(), i)), group[i], style);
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
void drawLevelRow(QPainter& painter, const QRect& row, const QStringList& texts, float strength)
{
    const QList<QRect> cells = StyleClient::columns(row.adjusted(0, 0, 0, -1), {1, 1, 1, 1});
    for (int i = 0; i < cells.size(); ++i) {
        const QColor ground = mixed(themeColors().raised, i < 2 ? themeColors().buy : themeColors().sell, strength);
        painter.fillRect(cells[i], ground);
        StyleClient::drawFigure(painter, padded(cells[i]), texts[i], textStyle(StyleB5G), readableOn(ground));
    }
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
    drawLevelRow(painter, rowsOf(rect(), rows, 1), {u"Buy Qty"_s, u"Buy Price"_s, u"Sell Price"_s, u"Sell Qty"_s}, 1);
    for (int i = 0; i < Depth::levelsPerSide; ++i) {
        const B5Object::Level& bid = depth.buy[i];
        const B5Object::Level& ask = depth.sell[i];
        drawLevelRow(painter, rowsOf(rect(), rows, firstLevelRow + i),
                     {quantityText(depth, bid.quantity), bid.price, ask.price, quantityText(depth, ask.quantity)},
                     i == 0 ? 0.3F : 0.15F);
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
    update();
}

void BestFiveMoreInfo::paintEvent(QPaintEvent*)
{
    const B5Object& depth = m_depth.b5Data();
    const QColor change = changeColor(depth.sNetChg);
    const QList<Statistic> first{{u"LTP"_s, depth.sLTP},
                                 {u"LTQ"_s, quantityText(depth, depth.iLTQ)},
                                 {u"Net Change"_s, depth.sNetChg, change},
                                 {u"% Change"_s, depth.sPerChange, change}};
    const QList<Statistic> second{{u"Last Trade"_s, depth.sLTT},
                                  {u"Last Update"_s, depth.sLUT},
                                  {u"Life High"_s, depth.sLifeTimeHigh},
                                  {u"Life Low"_s, depth.sLifeTimeLow}};
    QList<Statistic> lines{{u"DPR"_s, depth.sDPR}, {u"TER"_s, depth.sTradeExecRange}};
    if (m_depth.bOIVisible())
        lines.insert(1, {u"Open Int."_s, depth.sOpenInterest});

    QPainter painter(this);
    if (!m_portrait) {
        const qsizetype rows = first.size() + second.size() + lines.size();
        drawGroup(painter, rowsOf(rect(), rows, 0, first.size()), first);
        drawGroup(painter, rowsOf(rect(), rows, first.size(), rows - first.size()), second + lines);
        return;
    }
    const qsizetype rows = first.size() + 1;
    const QList<QRect> halves = columns(rowsOf(rect(), rows, 0, first.size()), {1, 1});
    drawGroup(painter, halves[0], first);
    drawGroup(painter, halves[1], second);
    const QList<QRect> cells = columns(rowsOf(rect(), rows, first.size()), QList<int>(lines.size(), 1));
    for (qsizetype i = 0; i < lines.size(); ++i)
        drawGroup(painter, cells[i], {lines[i]});
}
