#include "common/TimeLists.h"

namespace {

PickList twoDigitNumbers(int count)
{
    PickList list;
    for (int number = 0; number < count; ++number) {
        const QString text = QString::number(number).rightJustified(2, u'0');
        list.append({.data = text, .label = text});
    }
    return list;
}

} // namespace

const PickList Constants::aHours = twoDigitNumbers(24);
const PickList Constants::aMinSec = twoDigitNumbers(60);
