#pragma once

#include "standin/Instrument.h"

#include <vector>

namespace standin {

/// Everything the stand-in's exchanges list, at its opening price, last traded at `opening`. Tokens are the same in
/// every run; contracts expire in the months after `today`.
std::vector<Instrument> listings(QDate today, const QDateTime& opening);

} // namespace standin
