#include "bl/trading/requests/RequestRecord.h"

#include "bl/trading/requests/CarriedRequests.h"
#include "bl/trading/requests/TradingDay.h"
#include "common/Clock.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>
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
/// How many times each run of the program has written the entry, by the run, with the day of its last write. An entry
/// that counts fewer writes of this run than it made is of a store taken away, or of an older copy put back, while the
/// run went on. Each run counts its own, as another run of the user id on the same data folder writes too.
constexpr QLatin1StringView writesKey{"writesByRun"};
constexpr QLatin1StringView countKey{"writes"};

/// Beside the entries, the day's setting-aside of a store that could not be read: that day, the file, the highest
/// number found in it (under `highestKey`) and the entries whose user id has been told.
constexpr QLatin1StringView setAsideKey{"setAside"};
constexpr QLatin1StringView fileKey{"file"};
constexpr QLatin1StringView toldKey{"told"};
/// The entries of other user ids that a setting-aside for one damaged entry kept as they were: their numbers need no
/// margin, and their users are not told.
constexpr QLatin1StringView intactKey{"intact"};
/// In place of a file told of: a store that could not be read, and could not be set aside yet either.
constexpr QLatin1StringView pendingSetAside{"pending"};

QDate currentDay()
{
    return TradingDay::today();
}

QString today()
{
    return currentDay().toString(Qt::ISODate);
}

/// The earliest day whose numbers may still be of the broker's day. Once a login has read the broker's clock, that is
/// the broker's day itself. Before, the device's date may have passed it, as the clock may have been set on past
/// midnight: the time that has passed on the steady clock since this run last handed out a number, counted from the
/// time of day that the clock showed then, may not have reached that day's end.
QString earliestOpenDay(const QDateTime& lastHandedAt, std::chrono::milliseconds lastHandedAtSteady)
{
    QDate day = currentDay();
    if (!TradingDay::isBrokers() && lastHandedAt.isValid()) {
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

/// A whole number that JSON holds exactly. One beyond any client order number is of the right type all the same: it is
/// read, and no number is handed out above it.
bool isWhole(const QJsonValue& value)
{
    constexpr double exact = 9007199254740992.0; // 2^53
    const double number = value.toDouble();
    return value.isDouble() && std::abs(number) <= exact && std::floor(number) == number;
}

bool isText(const QJsonValue& value)
{
    return value.isString();
}

bool isDay(const QJsonValue& value)
{
    return value.isString() && QDate::fromString(value.toString(), Qt::ISODate).isValid();
}

/// Whether `object` holds nothing under `key`, or what `isOfType` takes.
bool isOptional(const QJsonObject& object, QLatin1StringView key, bool (*isOfType)(const QJsonValue&))
{
    return !object.contains(key) || isOfType(object.value(key));
}

bool isSoundRequest(const QJsonValue& value)
{
    const QJsonObject request = value.toObject();
    return value.isObject() && isOptional(request, "clientOrder"_L1, isWhole) && isOptional(request, "day"_L1, isText)
           && isOptional(request, sequenceKey, isWhole) && isOptional(request, "order"_L1, [](const QJsonValue& order) {
                  return order.isObject() && isOptional(order.toObject(), "clientOrder"_L1, isWhole);
              });
}

template <class Values>
bool areSoundRequests(const Values& values)
{
    for (const QJsonValue each : values) {
        if (!isSoundRequest(each))
            return false;
    }
    return true;
}

/// Whether every value of a user id's entry that its numbers and requests are read from is of its type. An entry that
/// is not is damaged: read as missing, it would give the day's numbers out again from 1.
bool isSound(const QJsonValue& value)
{
    if (value.isUndefined())
        return true;
    const QJsonObject entry = value.toObject();
    if (!value.isObject() || !isOptional(entry, dayKey, isDay) || !isOptional(entry, highestKey, isWhole)
        || !isOptional(entry, marginKey, isText))
        return false;
    const QJsonValue writes = entry.value(writesKey);
    if (!writes.isUndefined()) {
        if (!writes.isObject())
            return false;
        for (const QJsonValue run : writes.toObject()) {
            if (!run.isObject() || !isOptional(run.toObject(), countKey, isWhole)
                || !isOptional(run.toObject(), dayKey, isDay))
                return false;
        }
    }
    const QJsonValue earlier = entry.value(earlierKey);
    if (!earlier.isUndefined()) {
        if (!earlier.isObject())
            return false;
        const QJsonObject days = earlier.toObject();
        for (auto each = days.begin(); each != days.end(); ++each) {
            if (!QDate::fromString(each.key(), Qt::ISODate).isValid() || !isWhole(each.value()))
                return false;
        }
    }
    const QJsonValue requests = entry.value(requestsKey);
    if (!requests.isUndefined() && (!requests.isObject() || !areSoundRequests(requests.toObject())))
        return false;
    const QJsonValue older = entry.value(olderRequestsKey);
    return older.isUndefined() || (older.isArray() && areSoundRequests(older.toArray()));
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

/// Raises the entry's highest number of `day` to `number`.
void raiseHighest(QJsonObject& entry, const QString& day, qint64 number)
{
    const QString kept = entry.value(dayKey).toString();
    if (kept == day) {
        entry[highestKey] = std::max(entry.value(highestKey).toInteger(), number);
        return;
    }
    QJsonObject earlier = entry.value(earlierKey).toObject();
    if (kept < day) {
        if (!kept.isEmpty())
            earlier[kept] = entry.value(highestKey);
        entry[dayKey] = day;
        entry[highestKey] = number;
    } else {
        earlier[day] = std::max(earlier.value(day).toInteger(), number);
    }
    if (!earlier.isEmpty())
        entry[earlierKey] = earlier;
}

/// What was handed out on another day no longer counts, nor do the verdicts of another day; a request of another day
/// waits to be told of. An entry that is damaged is left for its own user id to set aside.
void dropPastDays(QJsonObject& store, const QDate& day)
{
    for (auto each = store.begin(); each != store.end();) {
        if (each.key() == setAsideKey || !isSound(each.value())) {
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
        // ISO dates compare as texts; a later day than today's is of a clock set back, and still today. The
        // numbers of a past day stay for a while: a clock set on past midnight may be set back to it.
        if (requests.isEmpty() && entry.value(dayKey).toString() < day.addDays(-earlierDays).toString(Qt::ISODate)) {
            // Its counts of writes stay, so that no run of the user id takes the entry's end for a store that has lost
            // what it put in.
            if (entry.contains(writesKey)) {
                each.value() = QJsonObject{{writesKey, entry.value(writesKey)}};
                ++each;
            } else {
                each = store.erase(each);
            }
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
/// user ids are hashed. A number in text, with a fraction or with an exponent counts as what it says, rounded up.
qint64 highestIn(const QByteArray& bytes)
{
    static const QRegularExpression number(
        uR"re("(?:highest|clientOrder)"\s*:\s*"?(\d+(?:\.\d*)?(?:[eE][+-]?\d+)?))re"_s);
    constexpr auto most = double(std::numeric_limits<int>::max());
    double highest = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(QString::fromLatin1(bytes))) {
        bool isNumber = false;
        const double value = match.captured(1).toDouble(&isNumber);
        // Only a number too large for a double fails to read.
        highest = std::max(highest, isNumber && std::isfinite(value) ? std::ceil(value) : most);
    }
    return qint64(std::min(highest, most));
}

/// The store begun anew after `bytes` were set aside as `fileName`. When only the entry of `key` was damaged, the other
/// user ids' entries go on as they were. One that a setting-aside earlier that day began anew, and that has not yet
/// numbered past its margin, still needs a margin: the numbers that it may have handed out before are in neither file.
QJsonObject beginAnew(const QString& key, const QByteArray& bytes, const QString& fileName)
{
    QJsonObject setAside{{dayKey, today()}, {fileKey, fileName}, {highestKey, highestIn(bytes)}};
    QJsonObject store;
    const QJsonObject before = QJsonDocument::fromJson(bytes).object();
    QJsonObject earlier = before.value(setAsideKey).toObject();
    if (earlier.value(dayKey).toString() < today())
        earlier = {};
    const QJsonArray wasIntact = earlier.value(intactKey).toArray();
    QJsonArray intact;
    for (auto each = before.begin(); each != before.end(); ++each) {
        if (each.key() == key || each.key() == setAsideKey)
            continue;
        store[each.key()] = each.value();
        const QJsonObject entry = each.value().toObject();
        const bool wasPastMargin = earlier.isEmpty() || wasIntact.contains(QJsonValue(each.key()))
                                   || entry.value(marginKey).toString() == earlier.value(fileKey).toString();
        if (isSound(each.value()) && wasPastMargin)
            intact.append(each.key());
    }
    if (!intact.isEmpty())
        setAside[intactKey] = intact;
    // Those told of the day's earlier setting-aside have heard what this one would tell them.
    if (earlier.contains(toldKey))
        setAside[toldKey] = earlier.value(toldKey);
    store[setAsideKey] = setAside;
    return store;
}

} // namespace

RequestRecord::RequestRecord(const QString& userId)
    : m_key(storeKey(userId))
    , m_run(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

LocalStore::Check RequestRecord::soundness() const
{
    return [key = m_key](const QJsonObject& store) { return isSound(store.value(key)); };
}

Update RequestRecord::setAside() const
{
    return LocalStore::setAside(
        CLIENT_ORDER_NUMBERS_RMS,
        [key = m_key](const QByteArray& bytes, const QString& fileName) { return beginAnew(key, bytes, fileName); },
        soundness());
}

void RequestRecord::putBack(QJsonObject& entry) const
{
    // What this run holds is the latest state; an older copy of the store holds an earlier one.
    QJsonObject requests = requestsOf(entry);
    for (auto each = m_held.begin(); each != m_held.end(); ++each)
        requests[each.key()] = each.value();
    for (const QString& key : m_letGo)
        requests.remove(key);
    setRequests(entry, requests);
    if (!m_day.isEmpty())
        raiseHighest(entry, m_day, m_handed);
}

Update RequestRecord::update(const Change& change)
{
    const QDate day = currentDay();
    std::optional<qint64> written;
    const auto changeStore = [&](QJsonObject& store) {
        QJsonObject setAside = store.value(setAsideKey).toObject();
        if (setAside.value(dayKey).toString() < day.toString(Qt::ISODate))
            setAside = {};
        // Another terminal on the data folder has found the store unreadable and begun it anew without what this one
        // keeps. An entry that it kept as it was is none the worse, and its user is not told.
        if (const QString file = setAside.value(fileKey).toString(); !file.isEmpty() && file != m_setAsideSeen) {
            m_setAsideSeen = file;
            m_beganAnew = true;
            if (setAside.value(intactKey).toArray().contains(QJsonValue(m_key)))
                m_toldOf = file;
        }
        QJsonObject entry = store.value(m_key).toObject();
        // The store has been taken away, or an older copy put back, since this run last changed it: what this run
        // holds goes back in, and what it has let go does not come back.
        QJsonObject runs = entry.value(writesKey).toObject();
        const qint64 writes = runs.value(m_run).toObject().value(countKey).toInteger();
        if (writes < m_writes)
            putBack(entry);
        change(entry, setAside);
        written = std::max(writes, m_writes) + 1;
        runs[m_run] = QJsonObject{{countKey, *written}, {dayKey, day.toString(Qt::ISODate)}};
        // A run that has not written for a while has ended, or holds nothing that it could lose.
        const QString oldest = day.addDays(-earlierDays).toString(Qt::ISODate);
        for (auto run = runs.begin(); run != runs.end();) {
            if (run.value().toObject().value(dayKey).toString() < oldest)
                run = runs.erase(run);
            else
                ++run;
        }
        entry[writesKey] = runs;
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
    Update result = LocalStore::update(CLIENT_ORDER_NUMBERS_RMS, changeStore, soundness());
    if (result == Update::Unreadable) {
        if (setAside() != Update::Done) {
            result = Update::NotHad;
        } else {
            m_beganAnew = true;
            result = LocalStore::update(CLIENT_ORDER_NUMBERS_RMS, changeStore, soundness());
            if (result != Update::Done)
                result = Update::NotHad;
        }
    }
    m_notHad = result == Update::NotHad;
    if (result == Update::Done && written)
        m_writes = *written;
    return result;
}

RequestRecord::Loaded RequestRecord::load(int& lastSerial)
{
    Loaded loaded;
    LocalStore::Contents contents = LocalStore::load(CLIENT_ORDER_NUMBERS_RMS);
    const bool isDamaged = contents.state == LocalStore::Contents::State::Read && !soundness()(contents.entries);
    if (contents.state == LocalStore::Contents::State::Unreadable || isDamaged) {
        // Until it is set aside, nothing that it may hold can be taken for missing.
        loaded.unreadable = true;
        if (setAside() != Update::Done) {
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
            m_held.insert(key, requests.value(key).toObject());
            loaded.lives.push_back(std::move(*life));
        }
    }

    const QJsonObject setAside = contents.entries.value(setAsideKey).toObject();
    // The user id is told of it now, unless it has been told already.
    if (setAside.value(dayKey).toString() >= today()) {
        m_setAsideSeen = setAside.value(fileKey).toString();
        m_toldOf = m_setAsideSeen;
        const QJsonValue key(m_key);
        if (!setAside.value(toldKey).toArray().contains(key) && !setAside.value(intactKey).toArray().contains(key))
            loaded.unreadable = true;
    }
    if (loaded.unreadable)
        noteTold();
    // This run's count of writes begins, so that a store that loses what it holds from now on is known.
    else if (!m_held.isEmpty() || !m_day.isEmpty())
        update([](QJsonObject& /*entry*/, QJsonObject& /*setAside*/) {});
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

bool RequestRecord::keepUp()
{
    if (m_writes == 0 || m_notHad)
        return false;
    const LocalStore::Contents contents = LocalStore::load(CLIENT_ORDER_NUMBERS_RMS);
    // One that cannot be read is set aside by the next change.
    if (contents.state == LocalStore::Contents::State::Unreadable)
        return false;
    const QJsonObject runs = contents.entries.value(m_key).toObject().value(writesKey).toObject();
    // A try that failed, such as on a full disk, is not made again for each change of the folder that it made itself:
    // the next change of the record tries again.
    if (runs.value(m_run).toObject().value(countKey).toInteger() >= m_writes || m_keepUpFailedAt == m_writes)
        return false;
    if (update([](QJsonObject& /*entry*/, QJsonObject& /*setAside*/) {}) != Update::Done)
        m_keepUpFailedAt = m_writes;
    return true;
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
        const bool isPastMargin = setAside.isEmpty() || entry.value(marginKey).toString() == setAsideFile
                                  || setAside.value(intactKey).toArray().contains(QJsonValue(m_key));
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
    if (TradingDay::isBrokers())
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
    std::optional<QJsonObject> held;
    const Update result = update([&](QJsonObject& entry, QJsonObject& /*setAside*/) {
        QJsonObject requests = requestsOf(entry);
        const QJsonValue kept = requests.value(life.key()).toObject().value(sequenceKey);
        // Another terminal of the user id has let it go, as the books will show this one too.
        if (!mayAdd && !kept.isDouble())
            return;
        QJsonObject& request = held.emplace(CarriedRequests::write(life));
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
    });
    if (result != Update::Done)
        return false;
    if (held) {
        m_held.insert(life.key(), *held);
        m_letGo.remove(life.key());
    } else {
        m_held.remove(life.key());
    }
    return true;
}

bool RequestRecord::remove(const RequestLife& life)
{
    const Update result = update([&life](QJsonObject& entry, QJsonObject& /*setAside*/) {
        QJsonObject requests = requestsOf(entry);
        requests.remove(life.key());
        setRequests(entry, requests);
    });
    if (result != Update::Done)
        return false;
    m_held.remove(life.key());
    m_letGo.insert(life.key());
    return true;
}
