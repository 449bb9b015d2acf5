/*
 * Paints the rows of the order and trade books from one shared layout. For each row `paintRow`
 * calls the virtual `rowOf`, which turns the record into texts, and then draws the heading and the
 * captioned fields that the derived class listed in its constructor. A field names its text by a
 * pointer to a `BookRow` member, so a book that lists a field must also fill that member in its
 * `rowOf`. The order book then draws its button in the strip left free at the right.
 */
#include "ui/renderers/BookRenderer.h"

#include "bl/trading/orders/BookModel.h"
#include "common/OrderVocabulary.h"
#include "css/Customization.h"
#include "skins/Pictures.h"
#include "skins/Skin.h"
#include "ui/renderers/BookTexts.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Room for the heading and two lines of fields: 1 + 19 + 2 * 15 = 50. A third line would not fit.
constexpr int bookRowHeight = 52;
constexpr int headingHeight = 19;
constexpr int lineHeight = 15;
constexpr int buttonWidth = 44;
constexpr int sideWidth = 48;
constexpr int timeWidth = 76;

/// The share of the row that the fields of one line divide among them.
constexpr int fieldsPercent = 90;
/// In a wide row a value stays nearer to its own caption than to the next.
constexpr int widestField = 240;
constexpr int fieldGap = 24;

} // namespace

BookRenderer::BookRenderer(QList<Field> fields, int perLine)
    : BaseRenderer(bookRowHeight)
    , m_fields(std::move(fields))
    , m_perLine(perLine)
    , m_description(textStyle(u"sym_fc pA"_s))
    , m_caption(textStyle(u"fs12 pA"_s))
    , m_value(textStyle(u"txtbd fs12 pA"_s))
{
}

BookRow BookRenderer::rowOf(const OrderDetails& record) const
{
    // Fills what both books share; the members not named here stay empty for the overrides to set.
    const OrderFields& order = record.oIOrder->fields();
    return {.description = BookTexts::description(record),
            .side = order.sOrderSide,
            .time = BookTexts::time(record),
            .price = BookTexts::price(record, order.sPrice),
            .orderNo = order.sGatewayOrderId};
}

QRect BookRenderer::buttonRect(const QRect& row)
{
    // `right()` is the last pixel inside the row, hence the 1: a row from 0 of width 400 gives a
    // strip from 356 to 399.
    return {row.right() + 1 - buttonWidth, row.top(), buttonWidth, row.height()};
}

void BookRenderer::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const
{
    const BookRow texts = rowOf(*index.data(BookModel::RecordRole).value<OrderDetailsPtr>());

    const int left = row.left() + Metrics::gap;
    // The heading is placed from the right: in that same row the time starts at 280 and the side
    // at 232, and the description gets what remains.
    const QRect time(buttonRect(row).left() - timeWidth, row.top() + 1, timeWidth, headingHeight);
    const QRect side(time.left() - sideWidth, time.top(), sideWidth, headingHeight);
    drawText(painter, {left, time.top(), side.left() - left, headingHeight}, texts.description, m_description,
             themeColors().accent);
    drawText(painter, side, texts.side, m_value, BookTexts::sideColor(texts.side));
    drawFigure(painter, time, texts.time, m_value, themeColors().text);

    // With a width of 400 and two fields to a line, 360 / 2 gives a pitch of 180. `m_perLine` must
    // not be zero.
    const int pitch = row.width() * fieldsPercent / 100 / m_perLine;
    for (int place = 0; const Field& field : m_fields) {
        // The remainder picks the column and the quotient the line: with two to a line, place 3 is
        // the second column of the second line.
        const QRect cell(left + place % m_perLine * pitch, time.bottom() + 1 + place / m_perLine * lineHeight,
                         std::min(pitch - fieldGap, widestField), lineHeight);
        // The measured width includes the caption's trailing space, which keeps the value clear of
        // it.
        const int captionWidth = QFontMetrics(m_caption.font).horizontalAdvance(field.caption);
        drawText(painter, cell, field.caption, m_caption, themeColors().mutedText);
        drawFigure(painter, cell.adjusted(captionWidth, 0, 0, 0), texts.*field.value, m_value, themeColors().text);
        ++place;
    }
}

OrderBookRendererAS::OrderBookRendererAS()
    : BookRenderer({{"Pending Qty: "_L1, &BookRow::quantity},
                    {"Price: "_L1, &BookRow::price},
                    {"Order No: "_L1, &BookRow::orderNo},
                    {"Status: "_L1, &BookRow::status}},
                   2)
{
}

BookRow OrderBookRendererAS::rowOf(const OrderDetails& record) const
{
    // The base supplies the shared texts; only the quantity and status are the order book's own.
    BookRow row = BookRenderer::rowOf(record);
    row.quantity = QString::number(record.iPendingQty);
    row.status = record.statusText();
    return row;
}

QList<HitArea> OrderBookRendererAS::hitAreas(const QRect& row, const QModelIndex& /*index*/) const
{
    // The same rectangle as the picture's, so that what is drawn and what responds stay together.
    return {{moreArea, buttonRect(row)}};
}

void OrderBookRendererAS::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const
{
    BookRenderer::paintRow(painter, row, index, selected);
    paintPicture(painter, buttonRect(row), Img_more, Metrics::iconSize);
}

// Five fields at three to a line fill the second line and leave two on the third.
TradeBookRenderer::TradeBookRenderer()
    : BookRenderer({{"Traded Qty: "_L1, &BookRow::quantity},
                    {"Price: "_L1, &BookRow::price},
                    {"Product: "_L1, &BookRow::product},
                    {"Order No: "_L1, &BookRow::orderNo},
                    {"Trade No: "_L1, &BookRow::tradeNo}},
                   3)
{
}

BookRow TradeBookRenderer::rowOf(const OrderDetails& record) const
{
    BookRow row = BookRenderer::rowOf(record);
    row.quantity = QString::number(record.iTradedQty);
    row.tradeNo = record.sTradeNo;
    row.product = record.oIOrder->getProductType();
    return row;
}
