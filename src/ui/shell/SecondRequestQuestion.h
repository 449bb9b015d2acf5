#pragma once

#include "bl/trading/requests/RequestLife.h"

#include <QObject>

#include <functional>

class PopUpService;

/// The question before a square-off, a conversion or a change while an earlier one on the same position or order is
/// still open. Another may well be carried out beside the first, and twice the quantity traded is the worst outcome,
/// so No is the default.
namespace SecondRequestQuestion {

/// Asks before a request of kind `next` goes out beside `open`, and gives the answer to `go`, the question closed;
/// with `open` null, there is nothing to ask, and `go` is told yes at once. The answer is dropped with `context`.
void ask(PopUpService& popUps, QObject* context, const RequestLife* open, RequestLife::Kind next,
         const std::function<void(bool send)>& go);

} // namespace SecondRequestQuestion
