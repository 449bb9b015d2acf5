#include "common/LocalStore.h"

#include "common/Environment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString pathOf(QLatin1StringView name)
{
    return QDir(environment().storeDirectory).filePath(name + u".json"_s);
}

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

bool LocalStore::write(QLatin1StringView name, const QJsonObject& entries)
{
    if (environment().storeDirectory.isEmpty() || !QDir().mkpath(environment().storeDirectory))
        return false;
    const QByteArray bytes = QJsonDocument(entries).toJson();
    QSaveFile file(pathOf(name));
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(bytes) == bytes.size() && file.commit();
}
