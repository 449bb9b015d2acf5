#include "common/LocalStore.h"
#include "support/FreshEnvironment.h"

#include <QFile>
#include <QJsonArray>

using namespace Constants;

namespace {

class LocalStores : public testing::Test {
protected:
    static QString userFile() { return environment().storeDirectory + "/user.json"; }

    FreshEnvironment fresh;
};

} // namespace

TEST_F(LocalStores, AWriteReplacesThatStoreAndOnlyItsOwnerMayReadIt)
{
    environment().storeDirectory += "/not/made/yet";
    const QJsonObject entries{{"sUserId", "Zoë"}, {"aList", QJsonArray{1, 2}}};
    ASSERT_TRUE(LocalStore::write(USER_RMS, {{"sMemberId", "7"}}));
    ASSERT_TRUE(QFile::setPermissions(userFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(LocalStore::write(USER_RMS, entries));

    EXPECT_EQ(LocalStore::read(USER_RMS), entries);
    EXPECT_TRUE(LocalStore::read(LINKS_VALUES_RMS).isEmpty());
    EXPECT_FALSE(QFile::permissions(userFile()).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(LocalStores, ADamagedStoreIsEmpty)
{
    for (const char* damage : {"", "{\"sUserId\": \"A", "[1, 2]", "\xff\xfe"}) {
        QFile file(userFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage);
        file.close();
        EXPECT_TRUE(LocalStore::read(USER_RMS).isEmpty()) << damage;
    }
}

TEST_F(LocalStores, AFailedWriteIsReported)
{
    ASSERT_TRUE(LocalStore::write(USER_RMS, {}));
    environment().storeDirectory = userFile();
    EXPECT_FALSE(LocalStore::write(USER_RMS, {{"sUserId", "A"}}));
}
