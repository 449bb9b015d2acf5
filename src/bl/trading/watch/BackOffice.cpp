/*
 * Builds the addresses of two kinds of back-office page. Both public functions hand a page name
 * and an ordered list of keys and values to one helper, which takes the site from the settings,
 * encodes the values and joins the parts.
 */
#include "bl/trading/watch/BackOffice.h"

#include "bl/user/User.h"
#include "common/Settings.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

struct QueryItem {
    QLatin1StringView key;
    QString value;
};

QString address(QLatin1StringView page, std::initializer_list<QueryItem> items)
{
    QString base = Constants::C_S_ZUNO_TESSAN_URL;
    // Trailing slashes go, so that the one added below stands alone. A site made of slashes only
    // becomes empty here and counts as none.
    while (base.endsWith(u'/'))
        base.chop(1);
    if (base.isEmpty())
        return {};

    QStringList query;
    // Values are percent-encoded, so a link with its own "&" or "=" stays one value. Keys go out
    // as they stand.
    for (const QueryItem& item : items)
        query << item.key + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(item.value));
    return base + u'/' + page + u'?' + query.join(u'&');
}

} // namespace

QString BackOffice::menuPage(const User& user, const QString& menuId)
{
    return address("ZunoAllied.aspx"_L1, {{"MenuId"_L1, menuId},
                                          {"UserID"_L1, user.sUserId},
                                          {"GroupId"_L1, user.sGroupId},
                                          {"OCToken"_L1, user.sOCToken},
                                          {"ManagerId"_L1, user.oUserInfo.sVMIP},
                                          {"UserCode"_L1, user.sUserCode},
                                          {"GroupCode"_L1, user.sGroupCode}});
}

QString BackOffice::linkPage(const User& user, const QString& link)
{
    return address("OpenBackOffice.aspx"_L1, {{"UserID"_L1, user.sUserId},
                                              {"GroupId"_L1, user.sGroupId},
                                              {"Key"_L1, user.sIISSessionId},
                                              {"Link"_L1, link}});
}
