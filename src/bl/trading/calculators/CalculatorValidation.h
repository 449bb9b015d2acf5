#pragma once

#include "bl/trading/calculators/FairValue.h"
#include "bl/trading/calculators/OptionCalc.h"

#include <optional>

/// Checks what was typed into a calculator. Each gives the warning for the first fault, or nothing.
namespace CalculatorValidation {

std::optional<QString> ValidateOptionValue(const OptionTexts& texts);
std::optional<QString> ValidateFairValue(const FairValueTexts& texts);

} // namespace CalculatorValidation
