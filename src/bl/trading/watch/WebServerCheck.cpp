/*
 * Sends a report request and repeats it on a timer until an answer settles the check or the
 * retries run out. A running timer also marks that a request has failed.
 */
#include "bl/trading/watch/WebServerCheck.h"

#include "bl/trading/reports/ReportsBL.h"
#include "common/bus/WebAnswer.h"

using namespace std::chrono_literals;

namespace {

constexpr auto retryInterval = 2s;

} // namespace

WebServerCheck::WebServerCheck(Session& session)
    : m_session(session)
{
}

void WebServerCheck::onActivateCallToWebSite(int retries)
{
    cancel();
    m_retriesLeft = retries;
    m_callbacks =
        m_check.start({this, &WebServerCheck::successOnActivateWebsiteHttpCall}, {this, &WebServerCheck::failBack});
    send();
}

void WebServerCheck::cancel()
{
    m_check.cancel();
    tHTTPcallTimer.stop();
}

void WebServerCheck::send()
{
    // The copy keeps the callbacks alive should a new check replace m_callbacks during the call.
    const LatestRequest::Callbacks callbacks = m_callbacks;
    ReportsBL::getPeriodicites(m_session, callbacks.onSuccess, callbacks.onFailure);
}

void WebServerCheck::successOnActivateWebsiteHttpCall(const QString& answer)
{
    using Kind = WebAnswer::Kind;
    const Kind kind = WebAnswer::classify(answer);
    // An HTTP status arrives as an answer but counts as a failed request.
    if (kind == Kind::HttpStatus) {
        failBack();
        return;
    }

    // Must be read before cancel() stops the timer.
    const bool afterFailure = tHTTPcallTimer.isActive();
    cancel();
    if (kind == Kind::NoNetwork)
        emit noNetwork();
    else if (kind == Kind::ServerFailure)
        emit serverFailed();
    else if (kind == Kind::Expired)
        emit sessionExpired();
    else
        emit answered(afterFailure);
}

void WebServerCheck::failBack()
{
    if (m_retriesLeft == 0)
        giveUp();
    else if (!tHTTPcallTimer.isActive())
        tHTTPcallTimer.repeat(retryInterval, [this] { onActivationWebsiteResponseTimerEnd(); });
}

void WebServerCheck::onActivationWebsiteResponseTimerEnd()
{
    // With two retries, the ticks at 2 and 4 seconds send, and the one at 6 gives up.
    if (m_retriesLeft == 0) {
        giveUp();
        return;
    }
    --m_retriesLeft;
    send();
}

void WebServerCheck::giveUp()
{
    cancel();
    emit unreachable();
}
