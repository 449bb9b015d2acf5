#pragma once

#include <functional>

/// Runs the event loop until `condition` holds; false when it still does not after a generous while.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Delivers the events that are waiting, deferred deletions included.
void settle();
