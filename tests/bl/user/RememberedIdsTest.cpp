#include "bl/user/RememberedIds.h"
#include "common/LocalStore.h"
#include "support/FreshEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Constants;

namespace {

TEST(RememberedIds, ComeBackOnlyAsTheFormWouldTakeThem)
{
    FreshEnvironment fresh;
    const std::pair<QJsonObject, const char*> cases[]{
        {{}, "none"},
        {{{"sMemberId", "HO"}, {"sUserId", "TRADER"}}, "HO/TRADER"},
        {{{"sMemberId", ""}, {"sUserId", "Trader7"}}, "/Trader7"},
        {{{"sMemberId", "HO"}}, "none"},
        {{{"sMemberId", "H O"}, {"sUserId", "TRADER"}}, "/TRADER"},
        {{{"sMemberId", "HO"}, {"sUserId", "TRADER12345"}}, "none"},
        {{{"sUserId", "TRADER<b>"}}, "none"},
        {{{"sUserId", 42}}, "none"},
    };
    for (const auto& [store, recalled] : cases) {
        ASSERT_TRUE(LocalStore::write(USER_RMS, store));
        const auto ids = RememberedIds::read();
        EXPECT_EQ(ids ? ids->memberId + "/" + ids->userId : "none", recalled) << QJsonDocument(store).toJson().data();
    }
}

} // namespace
