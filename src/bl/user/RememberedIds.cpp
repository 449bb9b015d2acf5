#include "bl/user/RememberedIds.h"

#include "bl/user/FormChecks.h"
#include "bl/user/User.h"
#include "common/LocalStore.h"
#include "common/Validation.h"

#include <QJsonValue>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Installed terminals hold these keys, so their spelling is fixed.
constexpr auto memberIdKey = "sMemberId"_L1;
constexpr auto userIdKey = "sUserId"_L1;

/// The store is a file that anything may have changed, so only what an id box would take goes back into one.
QString formId(const QJsonValue& stored)
{
    const QString id = stored.toString();
    return id.size() <= FormChecks::longestId && Utilities::IsAlphaNumeric(id) ? id : QString();
}

} // namespace

std::optional<RememberedIds> RememberedIds::read()
{
    const QJsonObject store = LocalStore::read(USER_RMS);
    RememberedIds ids{.memberId = formId(store.value(memberIdKey)), .userId = formId(store.value(userIdKey))};
    if (ids.userId.isEmpty())
        return {};
    return ids;
}

void RememberedIds::write(const User& user, bool remember)
{
    const QJsonObject ids{{memberIdKey, user.sGroupId}, {userIdKey, user.sUserId}};
    LocalStore::write(USER_RMS, remember ? ids : QJsonObject());
}
