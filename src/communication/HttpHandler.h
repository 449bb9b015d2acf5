#pragma once

#include "common/Callback.h"
#include "communication/ConnectHandler.h"
#include "communication/PostOutcome.h"

#include <chrono>
#include <memory>

/// Talks HTTP to one URL, and learns from the answers whether the web server speaks in cipher.
/// Exchanges outlive the channel: it may be dropped right after a call and the answer is still delivered.
class HttpHandler final : public ConnectHandler {
public:
    explicit HttpHandler(QString url);

    /// POSTs `data`, or GETs the URL with `data` appended. Neither enciphers nor percent-encodes it.
    /// `onSuccess` gets the answer, or the status as text when that is not 200.
    /// A compressed answer that cannot be inflated goes to `onCorrupt`, or without one to `onFailure`.
    void sendHTTPRequest(const QString& data, const SuccessCallback& onSuccess, const FailureCallback& onFailure = {},
                         QStringView method = u"GET", bool compressed = false, const FailureCallback& onCorrupt = {});
    /// POSTs `data` on a connection of its own and tells how far it got, giving the answer `timeLimit` to come. When
    /// no connection for posts is free, `onOutcome` hears `NotSent` before this returns.
    void post(const QString& data, const PostCallback& onOutcome, std::chrono::seconds timeLimit);
    /// The requests made so far still go out, but their outcome reaches nobody.
    void discardAnswers();

    /// `text` as the web server expects it at present: in cipher or plain.
    static QString forWebServer(const QString& text);

    void connect() override {}
    bool isConnected() const override { return true; }
    void close() override {}
    bool sendRequest(const QByteArray& request) override;
    void setLoginDetails(bool /*loggedIn*/, const QString& /*key*/) override {}
    QByteArray doCompressionEncryption(const QString& message) const override { return message.toUtf8(); }

private:
    QString sHttpUrl;
    /// Shared with the exchanges under way.
    std::shared_ptr<bool> m_discarded = std::make_shared<bool>(false);
};
