/*
 * Builds the record of a login attempt and answers the questions that take more than one field:
 * the mode, the right to news and the protection limit of a segment.
 */
#include "bl/user/User.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "common/bus/Request.h"

using namespace Constants;
using namespace Utilities;

User::User(QString userId, const QString& password, const QString& newPassword, QString groupId, QString mobileNo,
           int loginMode, int applicationMode, bool termsAndConditionChecked)
    : sUserId(std::move(userId))
    , sPassword(replaceWithAlphaBetaChar(password))
    , sNewPassword(replaceWithAlphaBetaChar(newPassword))
    , sGroupId(std::move(groupId))
    , sMobileNo(std::move(mobileNo))
    , iLoginMode(loginMode)
    , iApplicationMode(applicationMode)
    , bTermsAndConditionChecked(termsAndConditionChecked)
{
    // A copy, so a later change of the global address does not alter where this login went.
    oUserInfo.sWebServer = C_S_WEBSERVER_URL;
}

bool User::isStreaming() const
{
    return iLoginMode == VAL_MODE_STREAMING;
}

bool User::isNewAllowed() const
{
    // Any device type other than "M" follows the second setting.
    const bool allowedOnDevice = C_S_DEVICE_TYPE == u"M" ? C_V_NEWS_ALLOWED_MOBILE : C_V_NEWS_ALLOWED_VEVAZU;
    return allowedOnDevice && !sNewsVendorId.isEmpty() && !sNewsCategories.isEmpty();
}

void User::setBrokerageDetails(const QString& details)
{
    if (!details.isEmpty())
        sBrokerageDetails = details;
}

void User::setMarketProtection(QStringView row)
{
    // Tested before the clearing, so that too short a text leaves the old limits standing.
    if (row.size() < 2)
        return;
    aMarketProtectionPercentage.clear();
    for (const QStringView item : row.split(u'#')) {
        const QList<QStringView> parts = item.split(u'=');
        const int segment = toInt(parts.first());
        // The first of two equal segments wins and an item without "=" is dropped: "1=500#7#1=900"
        // leaves just 1 with 500.
        if (parts.size() >= 2 && !aMarketProtectionPercentage.contains(segment))
            aMarketProtectionPercentage.insert(segment, toInt(parts[1]));
    }
}

int User::getMarketProtection(int mappedSegmentId) const
{
    return aMarketProtectionPercentage.value(mappedSegmentId);
}
