#include "common/WebAddress.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<QUrl> Utilities::webAddress(const QString& address)
{
    // The colon of "host:8080" begins a port.
    static const QRegularExpression scheme(uR"(^[A-Za-z][A-Za-z0-9+.-]*:(?!\d+($|[/?#])))"_s);
    const QString text = address.trimmed();
    const QUrl url(text.contains(scheme) ? text : "http://"_L1 + text);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http"_L1 && url.scheme() != "https"_L1))
        return std::nullopt;
    return url;
}
