/*
 * Carries a channel's web requests to `Http::send` and turns each outcome into one of three
 * deliveries: success or failure callbacks, a `PostOutcome`, or a message on the bus. The lambda
 * given to the exchange holds the discard flag and any callbacks but not the channel, so an
 * outcome can arrive after the channel has gone. What a 200's body shows about the cipher is kept
 * in the global `IS_ENCRYPTION_ON`, which `forWebServer` reads for later requests.
 */
#include "communication/HttpHandler.h"

#include "common/AppHost.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/bus/DataManager.h"
#include "communication/HttpExchange.h"
#include "communication/WebCipher.h"
#include "communication/Zlib.h"

using namespace Constants;

namespace {

constexpr int statusOk = 200;

struct Answer {
    QString text;
    bool wasEnciphered = false;
};

/// A plain answer to one of the first requests is how a web server says that it has no cipher.
Answer readAnswer(const QByteArray& body)
{
    const QString text = QString::fromUtf8(body);
    // An empty body deciphers to an empty text, so it counts neither as cipher nor as plain and
    // leaves `IS_ENCRYPTION_ON` as it was.
    if (const auto deciphered = AES::decryptString(text))
        return {*deciphered, !deciphered->isEmpty()};
    if (IS_INITIAL_REQ)
        IS_ENCRYPTION_ON = false;
    return {text};
}

void deliverToCallback(const Http::Outcome& outcome, bool compressed, const SuccessCallback& onSuccess,
                       const FailureCallback& onFailure, const FailureCallback& onCorrupt)
{
    if (outcome.status == 0) {
        onFailure();
        return;
    }
    if (outcome.status != statusOk) {
        onSuccess(QString::number(outcome.status));
        return;
    }
    // Without compression the optional always holds the body, so only a failed inflation leaves it
    // empty. An empty body that should be compressed fails too.
    const auto body = compressed ? Zlib::inflate(outcome.body) : outcome.body;
    if (!body) {
        (onCorrupt ? onCorrupt : onFailure)();
    } else if (onSuccess) {
        const Answer answer = readAnswer(*body);
        onSuccess(answer.text);
        // Switched on only after the callback has run, so a request that the callback prepares
        // through `forWebServer` still goes by the earlier setting.
        if (answer.wasEnciphered)
            IS_ENCRYPTION_ON = true;
    }
}

PostOutcome postOutcomeOf(const Http::Outcome& outcome)
{
    // Status 0 also covers the time limit and a body that broke off, when the server may have
    // acted on the request. Only `neverLeft` may therefore become `NotSent`.
    if (outcome.status == 0)
        return {.kind = outcome.neverLeft ? PostOutcome::Kind::NotSent : PostOutcome::Kind::NoAnswer};
    if (outcome.status != statusOk)
        return {.kind = PostOutcome::Kind::Status, .status = outcome.status};
    const Answer answer = readAnswer(outcome.body);
    if (answer.wasEnciphered)
        IS_ENCRYPTION_ON = true;
    return {.kind = PostOutcome::Kind::Answer, .status = outcome.status, .text = answer.text};
}

void deliverToBus(const Http::Outcome& outcome)
{
    if (outcome.status != statusOk) {
        const bool notFound = outcome.status == 0 || outcome.status == C_V_SERVER_NOT_FOUND;
        if (AppHost* host = DataManager::host())
            host->handleHTTPException(notFound ? C_V_SERVER_NOT_FOUND : C_V_WEBSERVER_EXCEPTION);
        return;
    }
    const Answer answer = readAnswer(outcome.body);
    if (answer.wasEnciphered)
        IS_ENCRYPTION_ON = true;
    // The bus is told to handle responses only when `addHTTPResponse` has returned true for a text
    // that is not empty.
    if (!answer.text.isEmpty() && DataManager::addHTTPResponse(answer.text))
        DataManager::handleResponse();
}

} // namespace

HttpHandler::HttpHandler(QString url)
    : sHttpUrl(std::move(url))
{
}

void HttpHandler::sendHTTPRequest(const QString& data, const SuccessCallback& onSuccess,
                                  const FailureCallback& onFailure, QStringView method, bool compressed,
                                  const FailureCallback& onCorrupt)
{
    // Any method but POST, in whatever case, is sent as a GET. Both kinds take the default time
    // limit and the lookup lane, which lets requests wait, so the result of `send` is not needed.
    const bool isPost = method.compare(u"POST", Qt::CaseInsensitive) == 0;
    const auto exchange = isPost ? Http::Exchange{Http::Method::Post, sHttpUrl, data.toUtf8()}
                                 : Http::Exchange{Http::Method::Get, sHttpUrl + data};
    Http::send(exchange,
               [discarded = m_discarded, compressed, onSuccess, onFailure, onCorrupt](const Http::Outcome& outcome) {
                   if (!*discarded)
                       deliverToCallback(outcome, compressed, onSuccess, onFailure, onCorrupt);
               });
}

void HttpHandler::post(const QString& data, const PostCallback& onOutcome, std::chrono::seconds timeLimit)
{
    const bool leaves = Http::send({Http::Method::Post, sHttpUrl, data.toUtf8(), timeLimit, Http::Lane::Post},
                                   [discarded = m_discarded, onOutcome](const Http::Outcome& outcome) {
                                       if (!*discarded)
                                           onOutcome(postOutcomeOf(outcome));
                                   });
    // After a refusal `send` never calls its callback, so this is the only report and `onOutcome`
    // cannot run twice.
    if (!leaves)
        onOutcome({.kind = PostOutcome::Kind::NotSent});
}

// True means only that the request was handed over. The answer or the error comes later, through
// the bus or the host.
bool HttpHandler::sendRequest(const QByteArray& request)
{
    if (request.isEmpty())
        return false;
    const QByteArray body = forWebServer(QString::fromUtf8(request)).toUtf8();
    Http::send({Http::Method::Post, sHttpUrl, body}, [discarded = m_discarded](const Http::Outcome& outcome) {
        if (!*discarded)
            deliverToBus(outcome);
    });
    return true;
}

void HttpHandler::discardAnswers()
{
    *m_discarded = true;
    // Exchanges under way keep the old flag, now true, and later requests share this new one.
    // Setting the old flag back to false would let the discarded answers through again.
    m_discarded = std::make_shared<bool>(false);
}

QString HttpHandler::forWebServer(const QString& text)
{
    return IS_ENCRYPTION_ON && !IS_CHART_OR_NEWS ? AES::encryptString(text) : text;
}
