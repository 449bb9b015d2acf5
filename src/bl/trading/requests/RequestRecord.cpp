#include "bl/trading/requests/RequestRecord.h"

#include "bl/trading/requests/CarriedRequests.h"
#include "common/Clock.h"
#include "common/Settings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace Constants;
using namespace Qt::StringLiterals;
using Update = LocalStore::Update;

namespace {

// A user id's entry.
constexpr QLatin1StringView dayKey{"day"};
constexpr QLatin1StringView highestKey{"highest"};
/// The requests by their keys.
constexpr QLatin1StringView requestsKey{"requestsByKey"};
/// The requests as older versions kept them, in an array without keys.
constexpr QLatin1StringView olderRequestsKey{"requests"};
/// The highest numbers of the days before the entry's own, by day, should the clock be set back to one of them.
constexpr QLatin1StringView earlierKey{"earlier"};
/// How many such days are kept, and how long an entry with no request outlives its day.
constexpr int earlierDays = 7;
/// The file of the setting-aside whose margin the numbering has gone past.
constexpr QLatin1StringView marginKey{"pastMarginOf"};
/// In a kept request: its place among those of its user id, oldest first.
constexpr QLatin1StringView sequenceKey{"sequence"};

/// Beside the entries, the day's setting-aside of a store that could not be read: that day, the file, the highest
/// number found in it (under `highestKey`) and the entries whose user id has been told.
constexpr QLatin1StringView setAsideKey{"setAside"};
constexpr QLatin1StringView fileKey{"file"};
constexpr QLatin1StringView toldKey{"told"};
/// In place of a file told of: a store that could not be read, and could not be set aside yet either.
constexpr QLatin1StringView pendingSetAside{"pending"};

QDate currentDay()
{
    return Clock::current().now().date();
}

QString today()
{
    return currentDay().toString(Qt::ISODate);
}

/// The earliest day whose numbers may still be of the broker's day, though the device's date may have passed it: the
/// clock may have been set on past midnight. The broker's clock, as the last login read it and as the steady clock has
/// moved it on since, may be on an earlier day; and the time that has passed on the steady clock since this run last
/// handed out a number, counted from the time of day that the clock showed then, may not have reached that day's end.
/// The steady clock stands still while the computer sleeps, which can only make a day seem to last longer.
QString earliestOpenDay(const QDateTime& lastHandedAt, std::chrono::milliseconds lastHandedAtSteady)
{
    const QDateTime now = Clock::current().now();
    QDate day = now.date();
    if (iServerTimeReading) {
        const qint64 since = Clock::current().steady().count() - iServerTimeReading->steadyMsecs;
        day = std::min(day, QDateTime::fromMSecsSinceEpoch(iServerTimeReading->serverMsecs + since).date());
    }
    if (lastHandedAt.isValid()) {
        const auto since = Clock::current().steady() - lastHandedAtSteady;
        day = std::min(day, lastHandedAt.addMSecs(since.count()).date());
    }
    return day.toString(Qt::ISODate);
}

// Ids that differ only in case may be one account at the broker, and taking two for one only skips numbers.
QString storeKey(const QString& userId)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(userId.trimmed().toUpper().toUtf8(), QCryptographicHash::Sha256).toHex());
}

/// The requests of an entry by their keys, those that an older version kept included. Their keys are drawn from what
/// they hold, so that every terminal that reads them knows them by the same keys.
QJsonObject requestsOf(const QJsonObject& entry)
{
    QJsonObject requests = entry.value(requestsKey).toObject();
    const QJsonArray older = entry.value(olderRequestsKey).toArray();
    for (qsizetype at = 0; at < older.size(); ++at) {
        QJsonObject request = older.at(at).toObject();
        const QByteArray text = QJsonDocument(request).toJson(QJsonDocument::Compact);
        const QString key =
            u"older-"_s + QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
        request[sequenceKey] = at - older.size();
        if (!requests.contains(key))
            requests[key] = request;
    }
    return requests;
}

/// The highest client order number of the requests that the entry holds, of whatever day.
qint64 highestHeld(const QJsonObject& entry)
{
    qint64 highest = 0;
    for (const QJsonValue each : requestsOf(entry)) {
        const QJsonObject request = each.toObject();
        highest = std::max({highest, request.value(u"clientOrder"_s).toInteger(),
                            request.value(u"order"_s).toObject().value(u"clientOrder"_s).toInteger()});
    }
    return highest;
}

void setRequests(QJsonObject& entry, const QJsonObject& requests)
{
    entry.remove(olderRequestsKey);
    if (requests.isEmpty())
        entry.remove(requestsKey);
    else
        entry[requestsKey] = requests;
}

/// What was handed out on another day no longer counts, nor do the verdicts of another day; a request of another day
/// waits to be told of.
void dropPastDays(QJsonObject& store, const QDate& day)
{
    for (auto each = store.begin(); each != store.end();) {
        if (each.key() == setAsideKey) {
            ++each;
            continue;
        }
        QJsonObject entry = each.value().toObject();
        QJsonObject requests = requestsOf(entry);
        const qsizetype before = requests.size();
        for (auto request = requests.begin(); request != requests.end();) {
            if (CarriedRequests::isVerdictOfAnotherDay(request.value().toObject(), day))
                request = requests.erase(request);
            else
                ++request;
        }
        // ISO dates compare as texts; a later day than the device's is of a clock set back, and still today. The
        // numbers of a past day stay for a while: a clock set on past midnight may be set back to it.
        if (requests.isEmpty() && entry.value(dayKey).toString() < day.addDays(-earlierDays).toString(Qt::ISODate)) {
            each = store.erase(each);
            continue;
        }
        if (requests.size() != before) {
            setRequests(entry, requests);
            each.value() = entry;
        }
        ++each;
    }
}

/// The highest number that the text of a store can still be read to hold, whoever it was handed to: the keys of its
/// user ids are hashed.
qint64 highestIn(const QByteArray& bytes)
{
    static const QRegularExpression number(uR"re("(?:highest|clientOrder)"\s*:\s*"?(\d{1,12}))re"_s);
    qint64 highest = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(QString::fromLatin1(bytes)))
        highest = std::max(highest, match.captured(1).toLongLong());
    return std::min<qint64>(highest, std::numeric_limits<int>::max());
}

QJsonObject beginAnew(const QByteArray& bytes, const QString& fileName)
{
    return {{setAsideKey, QJsonObject{{dayKey, today()}, {fileKey, fileName}, {highestKey, highestIn(bytes)}}}};
}

} // namespace

RequestRecord::RequestRecord(const QString& userId)
    : m_key(storeKey(userId))
{
}

Update RequestRecord::update(const Change& change)
{
    const QDate day = currentDay();
    const auto changeStore = [&](QJsonObject& store) {
        QJsonObject setAside = store.value(setAsideKey).toObject();
        if (setAside.value(dayKey).toString() < day.toString(Qt::ISODate))
            setAside = {};
        // Another terminal on the data folder has found the store unreadable and begun it anew without what this one
        // keeps.
        if (const QString file = setAside.value(fileKey).toString(); !file.isEmpty() && file != m_setAsideSeen) {
            m_setAsideSeen = file;
            m_beganAnew = true;
        }
        QJsonObject entry = store.value(m_key).toObject();
        change(entry, setAside);
        store[m_key] = entry;
        if (setAside.isEmpty())
            store.remove(setAsideKey);
        else
            store[setAsideKey] = setAside;
        dropPastDays(store, day);
    };
    // The lock is waited for briefly each time; many changes in one moment, such as those of a logout with many
    // requests open, must not add those waits up on the screen's thread.
    if (m_notHad)
        return Update::NotHad;
    Update result = LocalStore::update(CLIENT_ORDER_NUMBERS_RMS, changeStore);
    if (result == Update::Unreadable) {
        if (LocalStore::setAside(CLIENT_ORDER_NUMBERS_RMS, beginAnew) != Update::Done) {
            result = Update::NotHad;
        } else {
            m_beganAnew = true;
            result = LocalStore::update(CLIENT_ORDER_NUMBERS_RMS, changeStore);
            if (result != Update::Done)
                result = Update::NotHad;
        }
    }
    m_notHad = result == Update::NotHad;
    return result;
}

RequestRecord::Loaded RequestRecord::load(int& lastSerial)
{
    Loaded loaded;
    LocalStore::Contents contents = LocalStore::load(CLIENT_ORDER_NUMBERS_RMS);
    if (contents.state == LocalStore::Contents::State::Unreadable) {
        // Until it is set aside, nothing that it may hold can be taken for missing.
        loaded.unreadable = true;
        if (LocalStore::setAside(CLIENT_ORDER_NUMBERS_RMS, beginAnew) != Update::Done) {
            m_toldOf = pendingSetAside;
            return loaded;
        }
        contents = LocalStore::load(CLIENT_ORDER_NUMBERS_RMS);
    }

    const QJsonObject entry = contents.entries.value(m_key).toObject();
    if (const QString day = entry.value(dayKey).toString(); !day.isEmpty() && day > m_day) {
        m_day = day;
        m_handed = int(std::min<qint64>(entry.value(highestKey).toInteger(), std::numeric_limits<int>::max()));
    }
    const QJsonObject requests = requestsOf(entry);
    std::vector<std::pair<qint64, QString>> order;
    for (auto each = requests.begin(); each != requests.end(); ++each)
        order.emplace_back(each.value().toObject().value(sequenceKey).toInteger(), each.key());
    std::ranges::sort(order);
    for (const auto& [sequence, key] : order) {
        if (std::optional<RequestLife> life = CarriedRequests::read(requests.value(key).toObject(), lastSerial + 1)) {
            ++lastSerial;
            life->restoreKey(key);
            life->noteStored(true);
            loaded.lives.push_back(std::move(*life));
        }
    }

    const QJsonObject setAside = contents.entries.value(setAsideKey).toObject();
    // The user id is told of it now, unless it has been told already.
    if (setAside.value(dayKey).toString() >= today()) {
        m_setAsideSeen = setAside.value(fileKey).toString();
        m_toldOf = m_setAsideSeen;
        if (!setAside.value(toldKey).toArray().contains(QJsonValue(m_key)))
            loaded.unreadable = true;
    }
    if (loaded.unreadable)
        noteTold();
    return loaded;
}

bool RequestRecord::takeToTell()
{
    // What the user id was told before the store could be set aside is of the file that it was then set aside as.
    if (m_toldOf == pendingSetAside)
        m_toldOf = m_setAsideSeen;
    return m_setAsideSeen != std::exchange(m_toldOf, m_setAsideSeen);
}

void RequestRecord::noteTold()
{
    // Should this fail, the user id is told again at its next login, which is better than never.
    update([this](QJsonObject& /*entry*/, QJsonObject& setAside) {
        if (setAside.isEmpty())
            return;
        QJsonArray told = setAside.value(toldKey).toArray();
        if (!told.contains(QJsonValue(m_key)))
            told.append(m_key);
        setAside[toldKey] = told;
    });
}

std::optional<int> RequestRecord::handOut(int highestListed)
{
    std::optional<int> handed;
    const Update result = update([&](QJsonObject& entry, QJsonObject& setAside) {
        // A record of a later day than the device's is of a clock set back: its numbers go on. A request that the
        // record still holds, of whatever day, never shares its number with a new one.
        const QString kept = entry.value(dayKey).toString();
        const QString day = std::max(today(), kept);
        if (m_day != day) {
            m_day = day;
            m_handed = 0;
        }
        QJsonObject earlier = entry.value(earlierKey).toObject();
        if (!kept.isEmpty() && kept != day)
            earlier[kept] = entry.value(highestKey);
        qint64 highest = std::max({qint64(highestListed), qint64(m_handed), highestHeld(entry)});
        if (kept == day)
            highest = std::max<qint64>(highest, entry.value(highestKey).toInteger());
        // A day that the device's date has not passed is still to come, or is today: a clock set on and back again
        // must not hand out its numbers twice. Nor must a clock set on past midnight hand out those of a day that the
        // broker is still on.
        const QString earliest = earliestOpenDay(m_handedAt, m_handedAtSteady);
        for (auto each = earlier.begin(); each != earlier.end(); ++each) {
            if (each.key() >= earliest)
                highest = std::max<qint64>(highest, each.value().toInteger());
        }
        const QString setAsideFile = setAside.value(fileKey).toString();
        const bool isPastMargin = setAside.isEmpty() || entry.value(marginKey).toString() == setAsideFile;
        // A number that this device may have handed out before the setting-aside is never handed out again.
        if (!isPastMargin) {
            highest = std::max(highest, std::max<qint64>(setAside.value(highestKey).toInteger(), highestListed)
                                            + marginAfterSetAside);
        }
        // Starting again from 1 would reuse the numbers of the day's first orders.
        if (highest >= std::numeric_limits<int>::max())
            return;
        handed = int(highest + 1);
        entry[dayKey] = day;
        entry[highestKey] = *handed;
        earlier.remove(day);
        while (earlier.size() > earlierDays)
            earlier.erase(earlier.begin());
        if (earlier.isEmpty())
            entry.remove(earlierKey);
        else
            entry[earlierKey] = earlier;
        if (!isPastMargin)
            entry[marginKey] = setAsideFile;
    });
    if (result != Update::Done) {
        m_refusal = notKept;
        return std::nullopt;
    }
    m_refusal = handed ? QLatin1StringView() : noneLeft;
    if (handed) {
        m_handed = *handed;
        m_handedAt = Clock::current().now();
        m_handedAtSteady = Clock::current().steady();
    }
    return handed;
}

void RequestRecord::noteLogin()
{
    if (iServerTimeReading)
        m_handedAt = {};
}

QDate RequestRecord::day() const
{
    return QDate::fromString(m_day, Qt::ISODate);
}

bool RequestRecord::add(const RequestLife& life)
{
    return put(life, true);
}

bool RequestRecord::keep(const RequestLife& life)
{
    return put(life, false);
}

bool RequestRecord::put(const RequestLife& life, bool mayAdd)
{
    return update([&life, mayAdd](QJsonObject& entry, QJsonObject& /*setAside*/) {
               QJsonObject requests = requestsOf(entry);
               const QJsonValue kept = requests.value(life.key()).toObject().value(sequenceKey);
               // Another terminal of the user id has let it go, as the books will show this one too.
               if (!mayAdd && !kept.isDouble())
                   return;
               QJsonObject request = CarriedRequests::write(life);
               if (kept.isDouble()) {
                   request[sequenceKey] = kept;
               } else {
                   qint64 last = 0;
                   for (const QJsonValue each : requests)
                       last = std::max(last, each.toObject().value(sequenceKey).toInteger());
                   request[sequenceKey] = last + 1;
               }
               requests[life.key()] = request;
               setRequests(entry, requests);
           })
           == Update::Done;
}

bool RequestRecord::remove(const RequestLife& life)
{
    return update([&life](QJsonObject& entry, QJsonObject& /*setAside*/) {
               QJsonObject requests = requestsOf(entry);
               requests.remove(life.key());
               setRequests(entry, requests);
           })
           == Update::Done;
}
