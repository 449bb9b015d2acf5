/*
 * Waits until a whole HTTP request has come, then hands it on as a `Request` that points back to
 * this link. The answer goes out through `respond`, which closes the connection, so one link
 * serves one exchange.
 */
#include "standin/WebLink.h"

#include "standin/Codecs.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

qsizetype contentLength(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.startsWith("Content-Length:"_L1, Qt::CaseInsensitive))
            return line.section(u':', 1).toUInt();
    }
    // Without the header no body is expected, as with a plain GET.
    return 0;
}

} // namespace

void WebLink::answer(const QString& text)
{
    // An empty text stays empty even for a request in cipher.
    const bool inCipher = m_enciphered && wire().webCipher && !text.isEmpty();
    respond(200, (inCipher ? encipherWeb(text) : text).toUtf8());
}

void WebLink::respond(int status, const QByteArray& body, const QByteArray& headers)
{
    // The length counts the bytes of the encoded body, not its characters.
    write("HTTP/1.1 " + QByteArray::number(status) + " \r\nConnection: close\r\nContent-Length: "
          + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body);
    close();
}

void WebLink::read(QByteArray& input)
{
    const qsizetype headEnd = input.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QStringList lines = QString::fromLatin1(input.first(headEnd)).split("\r\n"_L1);
    const QByteArray body = input.sliced(headEnd + 4);
    // The input is left untouched until the body is complete, and the next read starts over from
    // the head.
    if (body.size() < contentLength(lines))
        return;
    input.clear();

    const auto deciphered = decipherWeb(QString::fromUtf8(body));
    // Must be set before `received`, since a handler may answer at once.
    m_enciphered = deciphered.has_value();

    Request request;
    request.method = lines.first().section(u' ', 0, 0);
    request.target = lines.first().section(u' ', 1, 1);
    request.text = deciphered.value_or(QString::fromUtf8(body));
    request.enciphered = m_enciphered;
    request.web = this;
    request.add(Fields::parse(request.text));
    // Parameters of the address join the fields of the body, so handlers look both up in the same
    // way.
    for (const auto& [name, value] : QUrlQuery(QUrl(request.target)).queryItems(QUrl::FullyDecoded))
        request.add(name, value);
    emit received(request);
}

} // namespace standin
