/*
 * Splits a settings page address into server and directory and joins them again, and builds the
 * forgotten-password address from two global settings. The round trip is not exact: url() adds a
 * missing scheme and puts the directory in lower case.
 */
#include "bl/user/BrokerAddresses.h"

#include "common/Settings.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto settingsPage = "/BrokerSettings.aspx"_L1;

} // namespace

SettingsAddress SettingsAddress::fromUrl(const QString& url)
{
    const auto page = url.indexOf(settingsPage, 0, Qt::CaseInsensitive);
    if (page < 0)
        return {};
    const QString site = url.first(page);
    const auto slashes = site.indexOf("//"_L1);
    // The search starts behind the scheme's slashes, or the host would end there.
    // "host/Dir/BrokerSettings.aspx" gives "host" and "Dir".
    const auto cut = site.indexOf(u'/', slashes < 0 ? 0 : slashes + 2);
    return cut < 0 ? SettingsAddress{site, {}} : SettingsAddress{site.first(cut), site.sliced(cut + 1)};
}

QString SettingsAddress::url() const
{
    const bool hasScheme =
        host.contains("http://"_L1, Qt::CaseInsensitive) || host.contains("https://"_L1, Qt::CaseInsensitive);
    QString site = hasScheme ? host : u"http://"_s + host;
    if (!directory.isEmpty())
        site += u'/' + directory.toLower();
    return site + settingsPage;
}

bool hasForgotPasswordPage()
{
    return !C_S_ZUNO_TESSAN_URL.isEmpty() && !C_S_ZUNO_FORGOT_PASS_URL.isEmpty();
}

QString forgotPasswordUrl()
{
    // "a/" and "/b" join as "a/b".
    const bool slashTwice = C_S_ZUNO_TESSAN_URL.endsWith(u'/') && C_S_ZUNO_FORGOT_PASS_URL.startsWith(u'/');
    return C_S_ZUNO_TESSAN_URL + C_S_ZUNO_FORGOT_PASS_URL.sliced(slashTwice ? 1 : 0) + u"?zuno=y"_s;
}
