#include "ui/renderers/MarketWatchRendererAS.h"

#include "bl/trading/watch/QuoteList.h"
#include "common/Texts.h"
#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/renderers/RowMarks.h"

#include <QPainter>
#include <QStyle>

#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QRgb riseColor = 0x00BD00;
constexpr QRgb fallColor = 0xFF0000;
/// Goes behind a moved price in a row on which one of the two colours has less than this contrast.
constexpr QRgb tickGround = 0x000000;
constexpr double leastTickContrast = 3;

constexpr float sideTint = 0.15F;

constexpr int marksWidth = 36;
constexpr int markSize = 15;
constexpr int buttonWidth = 44;

struct Value {
    QLatin1StringView caption;
    QString MWRObject::*text;
};

/// The second line, up to the volume.
constexpr std::array values{
    Value{"Bid Qty"_L1, &MWRObject::sBuyQty}, Value{"Bid"_L1, &MWRObject::sBuyPrice},
    Value{"Ask"_L1, &MWRObject::sSellPrice},  Value{"Ask Qty"_L1, &MWRObject::sSellQty},
    Value{"ATP"_L1, &MWRObject::sATP},        Value{"Open"_L1, &MWRObject::sOpen},
    Value{"High"_L1, &MWRObject::sHigh},      Value{"Low"_L1, &MWRObject::sLow},
    Value{"Close"_L1, &MWRObject::sClose},
};
constexpr int portraitValues = 4;

/// Where everything stands in a row. Both lines share one grid of equal columns, the last of which is the volume's.
/// The last price, the last quantity and the change each have a whole column, over the last three of the second line:
/// a currency's change has four decimals, and an index's price five digits before its point, and neither may be cut.
struct Cells {
    Cells(const QRect& row, bool portrait);

    QRect value(int column) const { return second.translated(column * second.width(), 0); }

    int valueCount;
    QRect marks;
    QRect button;
    QRect description;
    QRect price;
    QRect quantity;
    QRect change;
    /// The first cell of the second line.
    QRect second;
};

Cells::Cells(const QRect& row, bool portrait)
    : valueCount(portrait ? portraitValues : static_cast<int>(values.size()))
    , marks(row.left(), row.top(), marksWidth, row.height())
    , button(row.right() + 1 - buttonWidth, row.top(), buttonWidth, row.height())
{
    const int width = (row.width() - marksWidth - buttonWidth) / (valueCount + 1);
    const int top = row.top() + 2;
    const int height = row.height() / 2;
    description = {marks.right() + 1, top, width * (valueCount - 2), height};
    price = {description.right() + 1, top, width, height};
    quantity = {price.right() + 1, top, width, height};
    change = {quantity.right() + 1, top, width, height};
    second = {description.left(), top + height, width, row.height() - height - 4};
}

QColor moveColor(int change)
{
    return change > 0 ? QColor(riseColor) : change < 0 ? QColor(fallColor) : SolidColor_LTPNoChange;
}

bool showsTicksWell(const QColor& ground)
{
    return std::min(contrast(riseColor, ground), contrast(fallColor, ground)) >= leastTickContrast;
}

/// Just large enough for a right-aligned figure.
void paintTickGround(QPainter& painter, const QRect& cell, const QString& figure, const TextStyle& style)
{
    const QFontMetrics metrics(style.font);
    const QRect room = cell - style.padding;
    const QSize size(std::min(metrics.horizontalAdvance(figure), room.width()), metrics.height());
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, size, room);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(tickGround));
    painter.drawRoundedRect(text + QMargins(3, 1, 3, 1), 3, 3);
}

/// Tints the bid's two cells and the ask's as the depth does, which leads the eye from a caption to its figures.
void paintSides(QPainter& painter, const Cells& cells, const QColor& ground)
{
    const QRect bid = cells.value(0).united(cells.value(1)).adjusted(0, 1, Metrics::gap, 0);
    const QRect ask = cells.value(2).united(cells.value(3)).adjusted(Metrics::gap, 1, Metrics::gap, 0);
    painter.fillRect(bid, mixed(ground, themeColors().buy, sideTint));
    painter.fillRect(ask, mixed(ground, themeColors().sell, sideTint));
}

void paintMarks(QPainter& painter, const QRect& area, const MWRObject& quote)
{
    const QRect upper(area.left() + 2, area.top() + 2, area.width() - 2, area.height() / 2 - 1);
    paintPicture(painter, upper, NewsButtonsG::pictureOf(quote.sNewsCondition), markSize);
    paintPicture(painter, upper.translated(0, upper.height() - 1), AlertButtonsG::pictureOf(quote.sAlertCondition),
                 markSize);
}

} // namespace

MarketWatchRendererAS::MarketWatchRendererAS(QObject* parent)
    : BaseRenderer(nMinSize, parent)
    , m_description(textStyle(StyleScripDescMWR))
    , m_price(textStyle(u"fs12 txtbd pA"_s))
    , m_quantity(textStyle(StyleLTQMWR))
    , m_change(textStyle(StyleNetChangeMWR))
    , m_value(textStyle(StyleATPMWR))
    , m_volume(textStyle(StyleVolumeMWR))
{
}

QList<HitArea> MarketWatchRendererAS::hitAreas(const QRect& row, const QModelIndex& /*index*/) const
{
    const Cells cells(row, m_portrait);
    return {{marksArea, cells.marks}, {buySellArea, cells.button}};
}

void MarketWatchRendererAS::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const
{
    const auto quote = index.data(QuoteList::RowRole).value<MWRObjectPtr>();
    const Cells cells(row, m_portrait);
    const QColor ground = background(index, selected);
    const bool needsGround = quote->iChange != 0 && !showsTicksWell(ground);
    const auto drawMove = [&](const QRect& cell, const QString& figure, const TextStyle& style) {
        if (needsGround)
            paintTickGround(painter, cell, figure, style);
        drawFigure(painter, cell, figure, style, moveColor(quote->iChange));
    };

    paintSides(painter, cells, ground);
    drawText(painter, cells.description, quote->oScrip->sScripDesc, m_description);
    // The padding is given back, so that the price ends where the figure under it does.
    drawMove(cells.price + m_price.padding, quote->sLTP, m_price);
    drawFigure(painter, cells.quantity, u'(' + quote->sLTQ + u')', m_quantity);
    drawMove(cells.change, quote->sNetChg.isEmpty() ? C_S_ZERO_DOT_2ZERO : quote->sNetChg, m_change);
    for (int column = 0; column < cells.valueCount; ++column)
        drawFigure(painter, cells.value(column), (*quote).*values.at(column).text, m_value);
    drawFigure(painter, cells.value(cells.valueCount), quote->sVolume, m_volume);

    paintMarks(painter, cells.marks, *quote);
    paintPicture(painter, cells.button, quote == m_pressedRow ? Img_buy_sell_pressed : Img_buy_sell, Metrics::iconSize);
}

// Each line of captions has the weight of the line of figures that it names.
void MarketWatchRendererAS::paintCaptions(QPainter& painter, const QRect& header) const
{
    const Cells cells(header, m_portrait);
    const ThemeColors& colors = themeColors();
    const TextStyle& upper = textStyle(u"fs11 txtbd"_s);
    drawText(painter, cells.description, u"Scrip"_s, upper, colors.text);
    drawFigure(painter, cells.price, u"LTP"_s, upper, colors.text);
    drawFigure(painter, cells.quantity, u"(LTQ)"_s, textStyle(u"fs10"_s), colors.text);
    drawFigure(painter, cells.change, u"Chg"_s, upper, colors.text);

    const TextStyle& lower = textStyle(u"fs10"_s);
    paintSides(painter, cells, colors.window);
    for (int column = 0; column < cells.valueCount; ++column)
        drawFigure(painter, cells.value(column), values.at(column).caption, lower, colors.mutedText);
    drawFigure(painter, cells.value(cells.valueCount), u"Volume"_s, lower, colors.mutedText);
}
