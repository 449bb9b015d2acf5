#pragma once

#include <QAnyStringView>

namespace Utilities {

/// Marks a point where something went wrong. It records nothing, on purpose: the texts that pass such points hold
/// passwords, session tokens and connection strings.
inline void writeTrace(QAnyStringView /*className*/, QAnyStringView /*methodName*/, QAnyStringView /*message*/) {}

} // namespace Utilities
