#pragma once

#include "common/PickItem.h"

namespace Constants {

/// "00" to "23".
extern const PickList aHours;
/// "00" to "59".
extern const PickList aMinSec;

} // namespace Constants
