#include "bl/trading/requests/RequestKeeper.h"

#include "bl/trading/orders/OrderUpdates.h"
#include "bl/trading/requests/ChangeCheck.h"
#include "bl/trading/requests/RequestMatching.h"
#include "bl/trading/requests/RequestNotices.h"
#include "bl/trading/requests/RequestRows.h"
#include "bl/trading/requests/RequestTexts.h"
#include "common/AppHost.h"

#include <QMetaObject>

#include <algorithm>
#include <optional>

using namespace Constants;
using RequestFlow::Sign;
using Stage = RequestLife::Stage;

namespace {

/// Ids that differ only in case may be one account at the broker.
bool isSameUser(const QString& one, const QString& other)
{
    return one.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

RequestKeeper::RequestKeeper(AppHost& host)
    : m_host(host)
    , m_notices(std::make_unique<RequestNotices>(host))
{
    connect(&m_storeWatch, &QFileSystemWatcher::fileChanged, this, &RequestKeeper::keepUpStore);
    connect(&m_storeWatch, &QFileSystemWatcher::directoryChanged, this, &RequestKeeper::keepUpStore);
}

RequestKeeper::~RequestKeeper() = default;

// --- Sessions ---

void RequestKeeper::takeOver(const QString& userId, RequestRows& rows)
{
    if (!isSameUser(userId, m_userId)) {
        forgetUser();
        m_record = RequestRecord(userId);
    }
    m_userId = userId;
    m_rows = &rows;
    m_record.noteLogin();
    watchStore();

    // What this run holds is what the local store holds; after a restart only the store has it.
    if (m_kept.empty())
        loadRecord();
    const QDate today = currentDay();
    enterDay(today);
    // A request never crosses a trading day: that day's book, not this one, has its outcome.
    for (Kept& kept : m_kept) {
        if (kept.life.day() < today)
            step(kept, Sign::NewDay);
        else
            step(kept, Sign::TakenOver, booksAtLogin(kept.life));
    }
    checkDayWhileFollowed();
    emit requestsChanged();
}

RequestFlow::Facts RequestKeeper::booksAtLogin(RequestLife& life)
{
    if (!life.isFollowed() && !life.isWatched())
        return {};
    // The moments of the store that stamped it have gone with it.
    life.forgetWindowStamp();
    RequestFlow::Facts facts{.lookUpDue = life.takeLookUpDue()};
    if (life.placesOrder()) {
        const OrderDetailsPtr listed = m_rows->listedWith(life.clientOrderId());
        facts.shown = listed != nullptr;
        facts.rejected = listed && OrderUpdates::wasRejected(*listed);
    } else if (life.changesOrder()) {
        // A change is shown by its order's row in these books; one whose order is gone has nothing left to change.
        life.showIn(m_rows->findOrder(life.gatewayOrderId()));
        facts.shown = !life.row() || ChangeCheck::isOver(life, *life.row());
    }
    return facts;
}

void RequestKeeper::leave()
{
    // A request whose day has just ended lapses at the next login, whose box tells of it; the session's own box has
    // said that its day has ended.
    m_dayCheck.stop();
    for (Kept& kept : m_kept) {
        if (kept.life.isFollowed())
            step(kept, Sign::SessionEnded);
        // The next login takes over what the record holds: a row numbered meanwhile, or a change that could not be kept
        // when it came; and an end that it could not take then must not come back.
        if (kept.life.isFollowed() || kept.life.isWatched() || !kept.life.isStored())
            store(kept.life);
    }
    m_rows = nullptr;
}

// --- Sending ---

RequestKeeper::Kept& RequestKeeper::keep(RequestLife life)
{
    Kept& kept = m_kept.emplace_back(std::move(life));
    if (kept.life.stage() == Stage::Awaited) {
        const auto left = RequestLife::answerTimeLimit - kept.life.followed();
        kept.notice.once(std::max(left, std::chrono::milliseconds(0)), [this, &kept] {
            checkDay();
            step(kept, Sign::AnswerOverdue);
        });
    }
    if (kept.life.isFollowed())
        scheduleLookUp(kept);
    return kept;
}

std::optional<int> RequestKeeper::start(RequestLife life)
{
    // Only what the record holds comes back after the program dies; a request that it cannot hold does not leave.
    if (!storeNew(life)) {
        takeBack(life);
        return std::nullopt;
    }
    const int serial = keep(std::move(life)).life.serial();
    checkDayWhileFollowed();
    emit requestsChanged();
    return serial;
}

std::optional<int> RequestKeeper::send(const IOrder& sent, const OrderDetailsPtr& row)
{
    checkDay();
    RequestLife life(++m_lastSerial, sent, Clock::current().now());
    life.placeOnDay(currentDay());
    life.showIn(row);
    if (row && row->oBeforeRequest && sent.fields().changesPlacedOrder())
        life.noteChangedFrom(ChangedFrom{*row->oBeforeRequest, row->iOldPendingQty, row->iOldTradedQty});
    return start(std::move(life));
}

std::optional<int> RequestKeeper::sendConversion(const RequestLife::ConversionSent& sent)
{
    checkDay();
    RequestLife life(++m_lastSerial, sent, Clock::current().now());
    life.placeOnDay(currentDay());
    life.judgeBy(m_ledger.positionsType(), m_ledger.convertedFrom(sent, openOn(sent.position)));
    return start(std::move(life));
}

bool RequestKeeper::hearPost(int serial, PostVerdict verdict)
{
    checkDay();
    Kept* kept = find(serial);
    if (!kept || !kept->life.isOpen())
        return false;
    switch (verdict) {
    case PostVerdict::Accepted:
        step(*kept, Sign::Taken);
        break;
    case PostVerdict::Refused:
        step(*kept, Sign::Refused);
        break;
    case PostVerdict::NotSent:
        step(*kept, Sign::NotSent);
        break;
    case PostVerdict::Unknown:
        step(*kept, Sign::UnclearAnswer);
        break;
    case PostVerdict::Message:
        step(*kept, Sign::Acknowledged);
        break;
    case PostVerdict::Expired:
        step(*kept, Sign::Answered);
        break;
    }
    return true;
}

void RequestKeeper::withdraw(int serial)
{
    checkDay();
    if (Kept* kept = find(serial))
        step(*kept, Sign::NotSent);
}

void RequestKeeper::loseConnection()
{
    checkDay();
    for (Kept& kept : m_kept)
        step(kept, Sign::ConnectionLost);
}

// --- What the books and the stream say ---

QList<RequestKeeper::Kept*> RequestKeeper::openWhere(const std::function<bool(const RequestLife&)>& matches)
{
    QList<Kept*> open;
    for (Kept& kept : m_kept) {
        if (kept.life.isOpen() && matches(kept.life))
            open << &kept;
    }
    return open;
}

void RequestKeeper::hear(int code, const BookRecord& message)
{
    // Between sessions the requests belong to no books; the next login's own books are read when it takes them over,
    // whichever user id it is of.
    if (!m_rows)
        return;
    checkDay();
    const std::optional<RequestMatching::Match> match = RequestMatching::ofMessage(code, message);
    if (!match)
        return;
    // The oldest of the requests that the message may be for hears it, and how many there are, unless it names it.
    const QList<Kept*> candidates = openWhere(match->mayBeFor);
    if (!candidates.isEmpty())
        step(*candidates.first(), match->sign, {.mayBeFor = match->namesIt ? 1 : static_cast<int>(candidates.size())});
}

bool RequestKeeper::hearListing(const OrderDetails& row, bool isNew)
{
    // The books that a login brings are read when it takes the requests over: another user id's book must not settle
    // them by a number that happens to match.
    if (!m_rows)
        return false;
    checkDay();
    const RequestMatching::Listed listed(row, isNew);
    bool toldPlacedAfterAll = false;
    // The books of a login come in before it takes the requests over; a request of a day that has ended is not judged
    // by them, nor settled by a number of the new day.
    const QDate today = currentDay();
    for (Kept& kept : m_kept) {
        if (kept.life.day() < today)
            continue;
        switch (RequestMatching::ofListing(kept.life, listed)) {
        case RequestMatching::Listing::Nothing:
            break;
        case RequestMatching::Listing::ListedAfterAll: {
            const unsigned effects = step(kept, Sign::Shown, {.rejected = OrderUpdates::wasRejected(row)});
            toldPlacedAfterAll |= (effects & RequestFlow::TellPlacedAfterAll) != 0;
            break;
        }
        case RequestMatching::Listing::Shown:
            step(kept, Sign::Shown);
            break;
        case RequestMatching::Listing::ChangeNotShown:
            showMark(kept.life);
            break;
        }
    }
    return toldPlacedAfterAll;
}

void RequestKeeper::hearWholeBook(quint64 sent)
{
    if (!m_rows)
        return;
    checkDay();
    for (Kept& kept : m_kept) {
        if (RequestMatching::isWithout(kept.life, sent))
            step(kept, Sign::WholeBookWithout);
    }
}

void RequestKeeper::hearPositions(int type, const QList<NetPosition>& positions)
{
    checkDay();
    const ConversionLedger::Quantities told = m_ledger.hear(type, positions);
    for (Kept& kept : m_kept) {
        if (ConversionLedger::showsMade(kept.life, type, told))
            step(kept, Sign::Shown);
    }
}

void RequestKeeper::countForThoseBefore(const RequestLife& made)
{
    for (Kept& kept : m_kept) {
        if (&kept.life == &made)
            return;
        if (ConversionLedger::countFor(kept.life, made))
            store(kept.life);
    }
}

// --- One step ---

unsigned RequestKeeper::step(Kept& kept, Sign sign, RequestFlow::Facts facts)
{
    RequestLife& life = kept.life;
    facts.streaming = m_rows && m_rows->hearsStream();
    const RequestFlow::Step next = RequestFlow::next(life, sign, facts);
    const bool wasOpen = life.isOpen();
    const bool wasWatched = life.isWatched();
    const bool moved = next.stage != life.stage();
    life.moveTo(next.stage, next.doubt);
    if (wasOpen && !life.isOpen()) {
        kept.notice.stop();
        m_notices->settled(life);
    }
    if (!life.isFollowed())
        kept.lookUp.stop();
    carryOut(kept, next.effects);
    showMark(life);
    if (!moved && wasWatched == life.isWatched())
        return next.effects;
    if (!life.isFollowed() && !life.isWatched())
        pruneSoon();
    store(life);
    emit requestsChanged();
    if (wasOpen && !life.isOpen())
        emit requestEnded(life);
    return next.effects;
}

void RequestKeeper::carryOut(Kept& kept, unsigned effects)
{
    RequestLife& life = kept.life;
    using namespace RequestFlow;
    if ((effects & ShowRow) && m_rows && life.row())
        m_rows->showRow(life.row());
    if ((effects & StampWindow) && m_rows)
        life.stampWindow(m_rows->nextMoment());
    if (effects & TellUnknown)
        m_notices->unknown(life);
    if (effects & TakeBack)
        takeBack(life);
    if ((effects & RemoveRow) && m_rows && life.row())
        m_rows->removeRow(*life.row());
    if ((effects & RememberVerdict) && life.order())
        life.watch();
    if (effects & Unwatch)
        life.unwatch();
    if (effects & TellNotPlaced)
        m_notices->notPlaced(life);
    if ((effects & TellPlacedAfterAll) && life.order())
        m_notices->placedAfterAll(life);
    if (effects & TellLapsed)
        m_notices->lapsed(life);
    if (effects & CountForThoseBefore)
        countForThoseBefore(life);
    if (effects & (LookUpBook | LookUpPositions)) {
        // With no session, the next login of its user id makes it.
        if (!m_rows)
            life.noteLookUpDue();
        else if (effects & LookUpBook)
            m_rows->lookUpBook();
        else
            m_rows->lookUpPositions();
    }
}

void RequestKeeper::takeBack(const RequestLife& life)
{
    if (!m_rows || !life.row())
        return;
    if (life.placesOrder()) {
        m_rows->removeRow(*life.row());
    } else if (life.row()->oBeforeRequest) {
        OrderUpdates::revert(*life.row());
        m_rows->refreshRow(*life.row());
    }
}

void RequestKeeper::showMark(const RequestLife& life)
{
    const OrderDetailsPtr& row = life.row();
    if (!row)
        return;
    QString mark;
    for (const Kept& kept : m_kept) {
        if (kept.life.row() == row && kept.life.isUnknown()) {
            mark = RequestTexts::unconfirmedRow(kept.life);
            // Every entry has shown a row since its sending; should it have lost it, one whose outcome is unknown
            // must still stay in sight, or the user would send it again.
            if (kept.life.placesOrder() && m_rows && !m_rows->listedWith(kept.life.clientOrderId()))
                m_rows->showRow(row);
            break;
        }
    }
    if (row->sUnconfirmed == mark)
        return;
    row->sUnconfirmed = mark;
    if (m_rows)
        m_rows->refreshRow(*row);
}

// --- Questions ---

RequestLife::Position RequestKeeper::positionOf(const NetPosition& position)
{
    return ConversionLedger::positionOf(position);
}

QList<const RequestLife*> RequestKeeper::open(const std::function<bool(const RequestLife&)>& matches) const
{
    QList<const RequestLife*> lives;
    for (const Kept& kept : m_kept) {
        if (kept.life.isOpen() && (!matches || matches(kept.life)))
            lives << &kept.life;
    }
    return lives;
}

QList<const RequestLife*> RequestKeeper::openOn(const RequestLife::Position& position) const
{
    return open([&position](const RequestLife& life) { return life.position() == position; });
}

QList<const RequestLife*> RequestKeeper::openChangesOf(const QString& gatewayOrderId) const
{
    return open([&gatewayOrderId](const RequestLife& life) {
        return life.changesOrder() && life.gatewayOrderId() == gatewayOrderId;
    });
}

QString RequestKeeper::unsettledWarning() const
{
    const QList<const RequestLife*> lives = open();
    if (lives.isEmpty())
        return {};
    // Only what the store keeps comes back after a restart, and only on its own day.
    const QDate today = currentDay();
    RequestTexts::NextLogin next = RequestTexts::NextLogin::ShowsThem;
    if (std::ranges::any_of(lives, [](const RequestLife* life) { return !life->isStored(); }))
        next = RequestTexts::NextLogin::NotKept;
    else if (std::ranges::any_of(lives, [&today](const RequestLife* life) { return life->day() < today; }))
        next = RequestTexts::NextLogin::AnotherDay;
    return RequestTexts::leftOpen(lives, next);
}

void RequestKeeper::warnOfOpen()
{
    if (const QString warning = unsettledWarning(); !warning.isEmpty())
        m_host.displayPopup(warning, ALERTYPE_INFO);
}

// --- Keeping ---

RequestKeeper::Kept* RequestKeeper::find(int serial)
{
    for (Kept& kept : m_kept) {
        if (kept.life.serial() == serial)
            return &kept;
    }
    return nullptr;
}

// A request's own timer may be what ended it, so it is let go only once that call has returned.
void RequestKeeper::pruneSoon()
{
    if (std::exchange(m_pruneDue, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pruneDue = false;
            // One whose end the record could not take yet stays until it does.
            m_kept.remove_if([](const Kept& kept) {
                return !kept.life.isFollowed() && !kept.life.isWatched() && kept.life.isStored();
            });
        },
        Qt::QueuedConnection);
}
