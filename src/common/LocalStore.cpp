#include "common/LocalStore.h"

#include "common/Environment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString pathOf(QLatin1StringView name)
{
    return QDir(environment().storeDirectory).filePath(name + u".json"_s);
}

/// Another terminal holds a store only for one read and one write.
constexpr int lockWait = 5000;

} // namespace

QJsonObject LocalStore::read(QLatin1StringView name)
{
    if (environment().storeDirectory.isEmpty())
        return {};
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool LocalStore::update(QLatin1StringView name, const std::function<void(QJsonObject& entries)>& change)
{
    if (environment().storeDirectory.isEmpty() || !QDir().mkpath(environment().storeDirectory))
        return false;
    // A lock left by a program that has died is taken over once it is older than Qt's stale time.
    QLockFile lock(pathOf(name) + u".lock"_s);
    if (!lock.tryLock(lockWait))
        return false;
    QJsonObject entries = read(name);
    change(entries);
    return write(name, entries);
}

bool LocalStore::write(QLatin1StringView name, const QJsonObject& entries)
{
    if (environment().storeDirectory.isEmpty() || !QDir().mkpath(environment().storeDirectory))
        return false;
    const QByteArray bytes = QJsonDocument(entries).toJson();
    QSaveFile file(pathOf(name));
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(bytes) == bytes.size() && file.commit();
}
