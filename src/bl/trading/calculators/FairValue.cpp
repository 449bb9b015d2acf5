#include "bl/trading/calculators/FairValue.h"

#include "bl/trading/calculators/Figures.h"

using namespace Figures;
using namespace Utilities;

QString FairValue::CalculateFairValue(const FairValueTexts& texts)
{
    const auto index = leadingReal(texts.indexPrice);
    const auto rate = leadingReal(texts.interestRate);
    const auto dividend = leadingReal(texts.dividend);
    const auto days = leadingReal(texts.contractDays);
    if (!index || !rate || !dividend || !days)
        return noResult;

    const double carry = *rate / percent * (*days / daysPerYear);
    return priceText(carry == 0 ? difference(*index, *dividend) : *index * std::exp(carry) - *dividend);
}
