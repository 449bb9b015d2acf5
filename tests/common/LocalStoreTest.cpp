#include "common/LocalStore.h"
#include "support/FreshEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace Constants;

namespace {

class LocalStores : public testing::Test {
protected:
    static QString userFile() { return environment().storeDirectory + "/user.json"; }

    static void damage(const QByteArray& bytes)
    {
        QFile file(userFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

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

TEST_F(LocalStores, AStoreThatCannotBeReadIsNeitherMissingNorWrittenOverAndIsSetAsideWhole)
{
    using State = LocalStore::Contents::State;
    EXPECT_EQ(LocalStore::load(USER_RMS).state, State::Missing);
    QStringList aside;
    for (const char* damaged : {"", "{\"sUserId\": \"A", "[1, 2]", "\xff\xfe"}) {
        SCOPED_TRACE(damaged);
        damage(damaged);
        EXPECT_EQ(LocalStore::load(USER_RMS).state, State::Unreadable);
        bool changed = false;
        EXPECT_EQ(LocalStore::update(USER_RMS, [&changed](QJsonObject&) { changed = true; }),
                  LocalStore::Update::Unreadable);
        EXPECT_FALSE(changed);
        EXPECT_EQ(bytesOf(userFile()), damaged);

        // All in one second of the clock: each is set aside under a name of its own.
        QString asideName;
        const auto begin = [&](const QByteArray& bytes, const QString& fileName) {
            asideName = fileName;
            return QJsonObject{{"aside", QString::fromLatin1(bytes.toHex())}};
        };
        ASSERT_EQ(LocalStore::setAside(USER_RMS, begin), LocalStore::Update::Done);
        EXPECT_TRUE(asideName.startsWith("user.unreadable-")) << asideName.toStdString();
        EXPECT_FALSE(aside.contains(asideName));
        aside << asideName;
        EXPECT_EQ(bytesOf(QDir(environment().storeDirectory).filePath(asideName)), damaged);
        EXPECT_EQ(LocalStore::read(USER_RMS),
                  (QJsonObject{{"aside", QString::fromLatin1(QByteArray(damaged).toHex())}}));
        // A store that can be read again is not set aside.
        EXPECT_EQ(LocalStore::setAside(USER_RMS, begin), LocalStore::Update::Done);
        EXPECT_EQ(aside.last(), asideName);
        EXPECT_EQ(QDir(environment().storeDirectory).entryList({"user.unreadable-*"}).size(), aside.size());
    }
}
