#include "bl/trading/requests/ClientOrderNumbers.h"

#include "common/Clock.h"
#include "common/LocalStore.h"

#include <QCryptographicHash>
#include <QJsonObject>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr auto dayKey = "day"_L1;
constexpr auto highestKey = "highest"_L1;

// Ids that differ only in case may be one account at the broker, and taking two for one only skips numbers. The store
// does not name who logged in on this device: whether an id is remembered is the user's choice at login.
QString storeKey(const QString& userId)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(userId.trimmed().toUpper().toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

void ClientOrderNumbers::noteListed(int number)
{
    m_highest = std::max(m_highest, number);
}

std::optional<int> ClientOrderNumbers::next(const QString& userId)
{
    const QString day = Clock::current().now().date().toString(Qt::ISODate);
    const QString key = storeKey(userId);
    QJsonObject store = LocalStore::read(Constants::CLIENT_ORDER_NUMBERS_RMS);
    if (const QJsonObject sent = store.value(key).toObject(); sent.value(dayKey).toString() == day)
        m_highest = std::max(m_highest, sent.value(highestKey).toInt());

    // Starting again from 1 would reuse the numbers of the day's first orders.
    if (m_highest == std::numeric_limits<int>::max())
        return std::nullopt;
    ++m_highest;

    // What was handed out on another day no longer counts, for any user id.
    for (auto entry = store.begin(); entry != store.end();) {
        if (entry.value().toObject().value(dayKey).toString() != day)
            entry = store.erase(entry);
        else
            ++entry;
    }
    store[key] = QJsonObject{{dayKey, day}, {highestKey, m_highest}};
    LocalStore::write(Constants::CLIENT_ORDER_NUMBERS_RMS, store);
    return m_highest;
}
