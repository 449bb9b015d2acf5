/*
 * Turns a record's instrument, price, time stamp and side into display texts and a colour. The
 * description and price functions dereference the order and its instrument unchecked, so a record
 * must have both.
 */
#include "ui/renderers/BookTexts.h"

#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/orders/OrderDetails.h"
#include "common/Dates.h"
#include "common/OrderVocabulary.h"
#include "common/Prices.h"
#include "css/Theme.h"

using namespace Constants;
using namespace Utilities;

namespace {

QString timePiece(const OrderDetails& record, int piece)
{
    // The stamp is split at its spaces, piece 0 being the date and piece 1 the time. A stamp that
    // is empty, has no space or starts with one gives an empty text.
    return record.sTime.indexOf(u' ') > 0 ? FormatTime(record.sTime.section(u' ', piece, piece)) : QString();
}

} // namespace

QString BookTexts::description(const OrderDetails& record)
{
    const Scrip& scrip = *record.oIOrder->fields().oScrip;
    return scrip.sScripDesc.isEmpty() ? scrip.description() : scrip.sScripDesc;
}

QString BookTexts::price(const OrderDetails& record, const QString& wirePrice)
{
    const Scrip& scrip = *record.oIOrder->fields().oScrip;
    return ConvertToDecimal(wirePrice, decimalsOf(scrip));
}

QString BookTexts::date(const OrderDetails& record)
{
    return timePiece(record, 0);
}

QString BookTexts::time(const OrderDetails& record)
{
    return timePiece(record, 1);
}

QColor BookTexts::sideColor(const QString& side)
{
    if (side == C_S_ORDER_BUY_TEXT)
        return themeColors().up;
    return side == C_S_ORDER_SELL_TEXT ? themeColors().down : themeColors().text;
}
