#pragma once

#include "standin/Link.h"

namespace standin {

/// One HTTP exchange: a request, its answer, and then the connection is closed.
class WebLink final : public Link {
public:
    using Link::Link;

    /// Answers 200, in cipher if the request came in cipher.
    void answer(const QString& text);
    /// `headers` are whole lines, each with its CR LF.
    void respond(int status, const QByteArray& body, const QByteArray& headers = {});

private:
    void read(QByteArray& input) override;

    bool m_enciphered = false;
};

} // namespace standin
