/*
 * Turns the fields of a quote record into the display texts of one row. applyQuote walks the
 * record and sends each field one of three ways: plain fields through a table from tag to member,
 * the last price through a comparison with the text shown before, and the depth through its best
 * bid and ask. Texts whose tags are not in the record keep their earlier values.
 */
#include "bl/trading/watch/MWRObject.h"

#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/marketdata/Depth.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/bus/Parser.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;

namespace {

// SignedPrice keeps a negative number as a price, where Price would show it as zero.
enum class Form {
    AsSent,
    Price, ///< The feed sends a negative number for "none", which shows as zero.
    SignedPrice,
};

/// Where a field of a quote goes, and in which form.
struct Target {
    QString* text = nullptr;
    Form form = Form::AsSent;
};

// A tag without a plain text member gives a null text, which applyQuote takes as the sign to try
// its special cases.
Target targetOf(MWRObject& row, int tag)
{
    switch (tag) {
    case C_V_TAG_LTQ:
        return {&row.sLTQ, Form::AsSent};
    case C_V_TAG_NETCHANGEINRS:
        return {&row.sNetChg, Form::AsSent};
    case C_V_TAG_BUYQTY:
        return {&row.sBuyQty, Form::AsSent};
    case C_V_TAG_SELLQTY:
        return {&row.sSellQty, Form::AsSent};
    case C_V_TAG_VOLUME:
        return {&row.sVolume, Form::AsSent};
    case C_V_TAG_OPENPRICE:
        return {&row.sOpen, Form::Price};
    case C_V_TAG_HIGHPRICE:
        return {&row.sHigh, Form::Price};
    case C_V_TAG_LOWPRICE:
        return {&row.sLow, Form::Price};
    case C_V_TAG_CLOSEPRICE:
        return {&row.sClose, Form::Price};
    case C_V_TAG_BUYPRICE:
        return {&row.sBuyPrice, Form::Price};
    case C_V_TAG_SELLPRICE:
        return {&row.sSellPrice, Form::Price};
    case C_V_TAG_ATP:
        return {&row.sATP, Form::Price};
    case C_V_TAG_LIFETIMEHIGH:
        return {&row.sLifeTimeHigh, Form::SignedPrice};
    case C_V_TAG_LIFETIMELOW:
        return {&row.sLifeTimeLow, Form::SignedPrice};
    default:
        return {};
    }
}

QStringView valueOf(const Parser::Element& field)
{
    return field.firstValue().trimmed();
}

QString shownText(QStringView value, Form form, const DecimalDetails& decimals)
{
    if (form == Form::AsSent)
        return value.toString();
    // The sign alone does not decide: "-0" is not below zero and is converted as it was sent.
    const bool none = form == Form::Price && value.startsWith(u'-') && toInt64(value) < 0;
    return ConvertToDecimal(none ? QStringView() : value, decimals);
}

/// A shown price in units of its last decimal: 150 for "1.50".
qint64 shownUnits(QStringView price)
{
    // Dropping the point makes prices comparable as whole numbers, but only if both texts have the
    // same number of decimals, as two texts of one row do.
    QVarLengthArray<QChar, 32> digits;
    std::remove_copy(price.begin(), price.end(), std::back_inserter(digits), u'.');
    return toInt64(digits);
}

/// Compares the prices as they are shown, since some segments send more decimals than that.
void applyLastPrice(MWRObject& row, QStringView value, const DecimalDetails& decimals)
{
    // Must be read before the next line overwrites the old text.
    const qint64 before = shownUnits(row.sLTP);
    row.sLTP = ConvertToDecimal(value, decimals);
    // A value that does not start with a number counts as no move, and a price below zero counts
    // as zero. From "100.05" to "100.10" the units go from 10005 to 10010, so iChange is 1; a move
    // too small to alter the shown text gives 0.
    const qint64 now = leadingInteger(value) ? std::max<qint64>(shownUnits(row.sLTP), 0) : before;
    row.iChange = int{now > before} - int{now < before};
}

void applyBestLevels(MWRObject& row, const Depth& depth, const DecimalDetails& decimals)
{
    // An empty side yields a default level, so the row's former best price and quantity are
    // overwritten and not left standing.
    const Depth::Level bid = depth.buy.value(0);
    const Depth::Level ask = depth.sell.value(0);
    row.sBuyQty = bid.quantity.toString();
    row.sBuyPrice = ConvertToDecimal(bid.price, decimals);
    row.sSellQty = ask.quantity.toString();
    row.sSellPrice = ConvertToDecimal(ask.price, decimals);
}

} // namespace

MWRObject::MWRObject(ScripPtr scrip, bool newsAllowed)
    : oScrip(std::move(scrip))
    , sNewsCondition(newsAllowed ? C_V_NEWS_DEFAULT_INDICATOR_COLOUR : QString())
{
}

void MWRObject::showZeros()
{
    // Without an instrument there are no decimals to ask for, so a fixed zero text is used. The
    // lifetime high and low are not touched.
    const QString zero = oScrip ? zeroPriceText(decimalsOf(*oScrip).DecimalLocatorUI) : C_S_ZERO_DOT_2ZERO;
    sLTP = sNetChg = sOpen = sClose = sHigh = sLow = sBuyPrice = sSellPrice = sATP = zero;
    sBuyQty = sSellQty = sVolume = sLTQ = C_S_ZERO;
    iChange = 0;
}

void MWRObject::applyQuote(QStringView record)
{
    if (!oScrip)
        return;
    const DecimalDetails decimals = decimalsOf(*oScrip);
    std::optional<Depth> depth;

    // In the order sent: of a bid in tag 3 and one in the depth, the later stands.
    for (const Parser::Element& field : Parser::elements(record)) {
        const int tag = field.tag();
        if (const Target target = targetOf(*this, tag); target.text) {
            *target.text = shownText(valueOf(field), target.form, decimals);
        } else if (tag == C_V_TAG_LTP) {
            applyLastPrice(*this, valueOf(field), decimals);
        } else if (tag == C_V_TAG_BUYORSELL) {
            // The depth is read once, from its first tag to the end of the record. Each further
            // tag of this kind applies the same levels again, and so overrides a bid or ask field
            // that came in between.
            if (!depth)
                depth = Depth::read(QStringView(field.key.begin(), record.end()));
            applyBestLevels(*this, *depth, decimals);
        }
    }
}
