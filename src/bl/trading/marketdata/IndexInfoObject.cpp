/*
 * Turns an index's value and previous close into display texts and directions. The difference is
 * checked for overflow before any field changes, so a refused update leaves the last state whole.
 */
#include "bl/trading/marketdata/IndexInfoObject.h"

#include "common/Prices.h"

using namespace Qt::StringLiterals;

bool IndexInfoObject::update(qint64 value, qint64 close, int decimals)
{
    qint64 change = 0;
    if (qSubOverflow(value, close, &change))
        return false;

    // Compares with the previous value, so it must come before that is replaced. At 105 after 110,
    // with a close of 100, the colour is -1 and the arrow 1.
    iIndexExchColor = int{value > iIndexExchValue} - int{value < iIndexExchValue};
    iIndexExchArrow = int{change > 0} - int{change < 0};
    iIndexExchValue = value;
    strIndexExchValue = Utilities::ConvertToDecimal(value, decimals);
    strIndexExchChange = Utilities::ConvertToDecimal(change, decimals);
    if (change > 0)
        strIndexExchChange.prepend(u'+');
    bIndexExchDisplay = true;
    return true;
}

bool IndexInfoObject::updateFromIndexStream(qint64 value, qint64 close, int decimals)
{
    return update(value, close == 0 ? value : close, decimals);
}

QString IndexInfoObject::strIndexDataString() const
{
    return bIndexExchDisplay ? u"%1 ( %2 )"_s.arg(strIndexExchValue, strIndexExchChange) : u"-"_s;
}
