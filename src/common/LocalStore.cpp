#include "common/LocalStore.h"

#include "common/Clock.h"
#include "common/Environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

static_assert(LocalStore::lockWait <= std::chrono::milliseconds(100), "the screen's thread must never wait longer");

QString pathOf(QLatin1StringView name)
{
    return QDir(environment().storeDirectory).filePath(name + u".json"_s);
}

bool hasDirectory()
{
    return !environment().storeDirectory.isEmpty() && QDir().mkpath(environment().storeDirectory);
}

/// The bytes of a store that is there; nothing when it is missing, or cannot be opened.
std::optional<QByteArray> bytesOf(const QString& path, bool& exists)
{
    QFile file(path);
    exists = file.exists();
    if (!exists || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(bytes) == bytes.size() && file.commit();
}

/// A name beside the store that no earlier setting-aside has taken.
QString asideName(QLatin1StringView name)
{
    const QString stamp = Clock::current().now().toString(u"yyyyMMdd-HHmmss"_s);
    const QDir directory(environment().storeDirectory);
    QString fileName = u"%1.unreadable-%2.json"_s.arg(name, stamp);
    for (int again = 2; directory.exists(fileName); ++again)
        fileName = u"%1.unreadable-%2-%3.json"_s.arg(name, stamp).arg(again);
    return fileName;
}

bool isUnreadable(const LocalStore::Contents& contents, const LocalStore::Check& isSound)
{
    return contents.state == LocalStore::Contents::State::Unreadable
           || (contents.state == LocalStore::Contents::State::Read && isSound && !isSound(contents.entries));
}

} // namespace

QString LocalStore::path(QLatin1StringView name)
{
    return pathOf(name);
}

QJsonObject LocalStore::read(QLatin1StringView name)
{
    return load(name).entries;
}

LocalStore::Contents LocalStore::load(QLatin1StringView name)
{
    if (environment().storeDirectory.isEmpty())
        return {};
    bool exists = false;
    const std::optional<QByteArray> bytes = bytesOf(pathOf(name), exists);
    if (!exists)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = bytes ? QJsonDocument::fromJson(*bytes, &error) : QJsonDocument();
    if (!bytes || error.error != QJsonParseError::NoError || !document.isObject())
        return {.state = Contents::State::Unreadable};
    return {.state = Contents::State::Read, .entries = document.object()};
}

LocalStore::Update LocalStore::update(QLatin1StringView name, const std::function<void(QJsonObject& entries)>& change,
                                      const Check& isSound)
{
    if (!hasDirectory())
        return Update::NotHad;
    // A lock left by a program that has died is taken over: Qt finds its process gone, or else its age past the stale
    // time.
    QLockFile lock(pathOf(name) + u".lock"_s);
    if (!lock.tryLock(int(lockWait.count())))
        return Update::NotHad;
    Contents contents = load(name);
    if (isUnreadable(contents, isSound))
        return Update::Unreadable;
    change(contents.entries);
    return write(name, contents.entries) ? Update::Done : Update::NotHad;
}

LocalStore::Update
LocalStore::setAside(QLatin1StringView name,
                     const std::function<QJsonObject(const QByteArray& bytes, const QString& fileName)>& begin,
                     const Check& isSound)
{
    if (!hasDirectory())
        return Update::NotHad;
    QLockFile lock(pathOf(name) + u".lock"_s);
    if (!lock.tryLock(int(lockWait.count())))
        return Update::NotHad;
    // Another program may have set it aside meanwhile, and begun the store that is there now.
    if (!isUnreadable(load(name), isSound))
        return Update::Done;
    bool exists = false;
    const std::optional<QByteArray> bytes = bytesOf(pathOf(name), exists);
    const QString fileName = asideName(name);
    if (!bytes || !writeBytes(QDir(environment().storeDirectory).filePath(fileName), *bytes))
        return Update::NotHad;
    return write(name, begin(*bytes, fileName)) ? Update::Done : Update::NotHad;
}

bool LocalStore::write(QLatin1StringView name, const QJsonObject& entries)
{
    return hasDirectory() && writeBytes(pathOf(name), QJsonDocument(entries).toJson());
}
