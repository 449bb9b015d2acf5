/*
 * Puts a cautious question before a request that would go out beside an open one, and hands Yes or
 * No to `go` as true or false.
 */
#include "ui/shell/SecondRequestQuestion.h"

#include "bl/trading/requests/RequestTexts.h"
#include "ui/shell/PopUpService.h"

#include <QPointer>

namespace SecondRequestQuestion {

void ask(PopUpService& popUps, QObject* context, const RequestLife* open, RequestLife::Kind next,
         const std::function<void(bool send)>& go)
{
    if (!open) {
        go(true);
        return;
    }
    // The question is closed whatever has become of `context`.
    const auto answer = [&popUps, context = QPointer(context), go](bool send) {
        // The latest confirmation is closed first; a confirmation opened by `go` would otherwise
        // be the one taken down.
        popUps.confirmSuccessCallback();
        if (context)
            go(send);
    };
    popUps.displayCautiousConfirmation(RequestTexts::secondRequestQuestion(*open, next),
                                       {&popUps, [answer] { answer(true); }}, {&popUps, [answer] { answer(false); }});
}

} // namespace SecondRequestQuestion
