#include "common/Deployment.h"

#include "common/Editions.h"
#include "common/Settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// The vendor's own edition runs inside the vendor's network.
constexpr auto vendorProbeUrl = "https://intranet.zuno.example/"_L1;

bool matches(const QString& value, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

bool isAddress(const QString& value)
{
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

struct Rule {
    bool (*accepts)(const QString&);
    QLatin1StringView description;
};

constexpr Rule address{isAddress, "an http or https address"_L1};
constexpr Rule word{[](const QString& value) { return matches(value, u"\\S+"_s); }, "a single word"_L1};
constexpr Rule ascii24{[](const QString& value) { return matches(value, u"[ -~]{24}"_s); }, "24 ASCII characters"_L1};
constexpr Rule ascii16{[](const QString& value) { return matches(value, u"[ -~]{16}"_s); }, "16 ASCII characters"_L1};
constexpr Rule digits16{[](const QString& value) { return matches(value, u"[0-9]{16}"_s); }, "16 digits"_L1};
constexpr Rule any7{[](const QString& value) { return value.size() == 7; }, "7 characters"_L1};

enum Need { Optional, Required };

struct Entry {
    QLatin1StringView name;
    QString Deployment::*field;
    Need need;
    Rule rule;
};

constexpr std::array entries{
    Entry{"settings_url"_L1, &Deployment::settingsUrl, Optional, address},
    Entry{"broker_code"_L1, &Deployment::brokerCode, Optional, word},
    Entry{"web_server_url"_L1, &Deployment::webServerUrl, Optional, address},
    Entry{"probe_url"_L1, &Deployment::probeUrl, Optional, address},
    Entry{"web_key"_L1, &Deployment::webKey, Required, ascii24},
    Entry{"web_iv"_L1, &Deployment::webIv, Required, ascii16},
    Entry{"socket_key"_L1, &Deployment::socketKey, Required, digits16},
    Entry{"reserved_password"_L1, &Deployment::reservedPassword, Required, any7},
};

/// Returns the first fault, if any. QSettings will not do: it gives commas, quotes and semicolons in a key a meaning.
std::optional<QString> readLines(const QString& text, Deployment& deployment)
{
    QSet<QString> seen;
    int number = 0;
    for (const QString& rawLine : text.split(u'\n')) {
        ++number;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString name = line.section(u'=', 0, 0).trimmed();
        const auto entry = std::ranges::find_if(entries, [&](const Entry& known) { return known.name == name; });
        // Only the number is given, as the line may hold a secret.
        if (entry == entries.end() || !line.contains(u'='))
            return u"line %1 is not \"name = value\" with a known name"_s.arg(number);
        if (seen.contains(name))
            return u"%1 is given twice"_s.arg(name);
        seen.insert(name);
        deployment.*entry->field = line.section(u'=', 1).trimmed();
    }
    return std::nullopt;
}

std::optional<QString> firstFault(const Deployment& deployment)
{
    for (const Entry& entry : entries) {
        const QString& value = deployment.*entry.field;
        if (value.isEmpty() && entry.need == Required)
            return u"%1 is missing"_s.arg(entry.name);
        if (!value.isEmpty() && !entry.rule.accepts(value))
            return u"%1 must be %2"_s.arg(entry.name, entry.rule.description);
    }
    return std::nullopt;
}

DeploymentResult failure(const QString& path, const QString& fault)
{
    return {.error = u"%1: %2"_s.arg(path, fault)};
}

} // namespace

QString defaultDeploymentPath()
{
    const QString name = u"zuno/zuno.conf"_s;
    QString found = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name);
    if (!found.isEmpty())
        return found;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(name);
}

DeploymentResult readDeployment(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, u"cannot read the deployment settings (%1)"_s.arg(file.errorString()));
    Deployment deployment;
    if (const auto fault = readLines(QString::fromUtf8(file.readAll()), deployment))
        return failure(path, *fault);
    if (const auto fault = firstFault(deployment))
        return failure(path, *fault);
    return {.deployment = deployment};
}

void applyDeployment(const Deployment& deployment)
{
    deployedBrokerUrl = deployment.settingsUrl;
    deployedBrokerCode = deployment.brokerCode;
    deployedWebServerUrl = deployment.webServerUrl;
    if (!deployment.probeUrl.isEmpty())
        C_V_HTTP_MONITOR_URL = deployment.probeUrl;
    else if (Editions::is(CLIENT_CV))
        C_V_HTTP_MONITOR_URL = vendorProbeUrl;

    C_V_MSGCODES_OPEN = deployment.webKey;
    C_V_MSGCODES_OPEN_I = deployment.webIv;
    STR_ENCRYPT_KEY = deployment.socketKey;
    C_S_DEFAULT_PASSWORD = deployment.reservedPassword;
}
