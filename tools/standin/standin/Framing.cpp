#include "standin/Framing.h"

#include "standin/Codecs.h"
#include "standin/Deployment.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr char separator = 0x02;
constexpr int lengthDigits = 5;

const QByteArray opening = "Get http://127.0.0.1/"_ba;
const QByteArray closing = " HTTP/1.1\r\n"
                           "Accept: */*\r\n"
                           "Accept-Language: en-us\r\n"
                           "Accept-Encoding: gzip, deflate\r\n"
                           "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; .NET CLR 1.0.3705)\r\n"
                           "Host: 127.0.0.1\r\n"
                           "Connection: Keep-Alive\r\n\r\n"_ba;

char marker(FrameMode mode, bool loggedIn)
{
    if (!mode.enciphered)
        return mode.compressed ? 0x05 : separator;
    if (mode.compressed)
        return loggedIn ? 0x07 : 0x06;
    return loggedIn ? 0x04 : 0x03;
}

QByteArray withLength(const QByteArray& data)
{
    return QByteArray::number(data.size()).rightJustified(lengthDigits, '0') + data;
}

/// What follows a length field, given that at most `fill` zero bytes come after it.
std::optional<QByteArray> withoutLength(const QByteArray& data, int fill)
{
    const QByteArray content = data.mid(lengthDigits, data.left(lengthDigits).toInt());
    if (!(withLength(content) + QByteArray(fill, '\0')).startsWith(data) || !data.startsWith(withLength(content)))
        return {};
    return content;
}

} // namespace

QByteArray buildFrame(const QStringList& messages, FrameMode mode, const QString& sessionKey)
{
    QByteArray data = messages.join(QLatin1Char(separator)).toUtf8();
    if (!mode.enciphered && !mode.compressed) {
        // A plain message ends where its length tag says, or else at the next separator.
        if (!messages.isEmpty() && !messages.last().contains("|65="_L1))
            data += separator;
        return separator + data;
    }
    const bool loggedIn = !sessionKey.isEmpty();
    if (mode.compressed)
        data = deflated(data);
    if (mode.enciphered)
        data = encipherSocket(data, loggedIn ? sessionKey : preLoginKey);
    return marker(mode, loggedIn) + withLength(data);
}

std::optional<QByteArray> takeSocketRequest(QByteArray& stream)
{
    const qsizetype end = stream.indexOf(closing);
    if (end < 0)
        return {};
    const QByteArray request = stream.first(end + closing.size());
    stream.remove(0, request.size());
    return request;
}

std::optional<QString> readSocketRequest(const QByteArray& request, FrameMode mode, const QString& sessionKey)
{
    // A request may have left under the pre-login key while the login answer was on its way.
    const bool loggedIn = !sessionKey.isEmpty() && request.startsWith(opening + marker(mode, true));
    if (!request.startsWith(opening + marker(mode, loggedIn)))
        return {};
    std::optional<QByteArray> data = request.chopped(closing.size()).mid(opening.size() + 1);
    if (mode.enciphered) {
        data = withoutLength(*data, 0);
        if (data)
            data = decipherSocket(*data, loggedIn ? sessionKey : preLoginKey);
    }
    if (data && mode.compressed) {
        data = withoutLength(*data, mode.enciphered ? 7 : 0);
        if (data)
            data = inflated(*data);
    }
    if (!data)
        return {};
    while (data->endsWith('\0'))
        data->chop(1);
    return QString::fromUtf8(*data);
}

} // namespace standin
