/*
 * Waits by polling: the condition is tried, then the event loop is turned after a 200-microsecond
 * sleep, for up to 15 seconds.
 */
#include "support/Eventually.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(15s);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
        settle();
    }
    return true;
}

void settle()
{
    QCoreApplication::processEvents();
    // `processEvents` can leave deferred deletions pending, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
