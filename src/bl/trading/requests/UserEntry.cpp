#include "bl/trading/requests/UserEntry.h"

#include "common/Clock.h"
#include "common/LocalStore.h"

#include <QCryptographicHash>
#include <QJsonArray>

namespace {

// Ids that differ only in case may be one account at the broker, and taking two for one only skips numbers.
QString storeKey(const QString& userId)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(userId.trimmed().toUpper().toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

namespace UserEntry {

QJsonObject read(const QString& userId)
{
    return LocalStore::read(Constants::CLIENT_ORDER_NUMBERS_RMS).value(storeKey(userId)).toObject();
}

bool update(const QString& userId, const std::function<void(QJsonObject& entry)>& change)
{
    const QString key = storeKey(userId);
    const QString today = Clock::current().now().date().toString(Qt::ISODate);
    return LocalStore::update(Constants::CLIENT_ORDER_NUMBERS_RMS, [&](QJsonObject& store) {
        QJsonObject entry = store.value(key).toObject();
        change(entry);
        store[key] = entry;
        // What was handed out on another day no longer counts; a request of another day waits to be told of.
        for (auto each = store.begin(); each != store.end();) {
            const QJsonObject kept = each.value().toObject();
            if (kept.value(dayKey).toString() != today && kept.value(requestsKey).toArray().isEmpty())
                each = store.erase(each);
            else
                ++each;
        }
    });
}

} // namespace UserEntry
