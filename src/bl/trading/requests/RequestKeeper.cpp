#include "bl/trading/requests/RequestKeeper.h"

#include "bl/trading/orders/BookRecord.h"
#include "bl/trading/orders/OrderRequest.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/requests/RequestNotices.h"
#include "bl/trading/requests/RequestRows.h"
#include "bl/trading/requests/RequestTexts.h"
#include "common/AppHost.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"

#include <QMetaObject>

#include <algorithm>
#include <optional>

using namespace Constants;
using namespace Qt::StringLiterals;
using RequestFlow::Sign;
using Stage = RequestLife::Stage;

namespace {

QString positionKey(const RequestLife::Position& position)
{
    return u"%1|%2|%3"_s.arg(position.segmentId).arg(position.token).arg(position.product);
}

qint64 priceUnits(const QString& price)
{
    return Utilities::leadingInteger(price).value_or(0);
}

/// Whether a request or response type is about an order that is being placed, rather than changed.
bool placesOrder(int type)
{
    return type == C_V_ORDER_REQUEST_ENTRY || type == C_V_ORDER_RESPONSE_ERROR;
}

bool changesOrder(int type)
{
    return type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_CANCEL
           || type == C_V_ORDER_REQUEST_MODIFY_ERROR || type == C_V_ORDER_REQUEST_CANCEL_ERROR;
}

/// While anything is followed, so that a request lapses at the end of its day even when nothing else is heard.
constexpr std::chrono::minutes dayCheckInterval{1};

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

    // What this run holds is what the local store holds; after a restart only the store has it.
    if (m_kept.empty()) {
        RequestRecord::Loaded loaded = m_record.load(m_lastSerial);
        for (RequestLife& life : loaded.lives) {
            // This run has gone on following those that it let go for another user id's login; one that another
            // terminal sent meanwhile counts from now.
            if (const auto letGoAt = m_letGoAt.find(life.key()); letGoAt != m_letGoAt.end()) {
                life.m_followedBefore += std::max(Clock::current().steady() - *letGoAt, std::chrono::milliseconds(0));
                m_letGoAt.erase(letGoAt);
            }
            keep(std::move(life));
        }
        if (loaded.unreadable)
            tellUnreadable();
    }
    const QDate today = currentDay();
    enterDay(today);
    // A request never crosses a trading day: that day's book, not this one, has its outcome.
    for (Kept& kept : m_kept)
        step(kept, kept.life.day() < today ? Sign::NewDay : Sign::SessionEnded);
    // A verdict that the broker has contradicted while nobody was logged in is corrected by the books just in.
    for (Kept& kept : m_kept) {
        if (!kept.life.isWatched())
            continue;
        if (const OrderDetailsPtr row = rows.listedWith(kept.life.clientOrderId()))
            step(kept, Sign::Shown, {.rejected = OrderUpdates::wasRejected(*row)});
    }
    for (Kept& kept : m_kept) {
        if (kept.life.isFollowed())
            resume(kept);
    }
    checkDayWhileFollowed();
    emit requestsChanged();
}

void RequestKeeper::resume(Kept& kept)
{
    RequestLife& life = kept.life;
    // The moments of the store that stamped it have gone with it.
    life.m_windowClosedAt = 0;
    if (life.placesOrder()) {
        if (m_rows->listedWith(life.clientOrderId())) {
            step(kept, Sign::Shown);
            return;
        }
        if (life.m_row)
            m_rows->showRow(life.m_row);
    } else if (life.changesOrder()) {
        life.m_row = m_rows->findOrder(life.gatewayOrderId());
        if (!life.m_row || OrderUpdates::hasEnded(*life.m_row) || showsChangeMade(life, *life.m_row)) {
            step(kept, Sign::Shown);
            return;
        }
    }
    showMark(life);
    // A look-up that fell due meanwhile is made now; one after the window has closed also counts the books asked for
    // from now on, as these books count them.
    if (std::exchange(life.m_lookUpDue, false) || life.isWindowClosed())
        step(kept, Sign::LookUpDue);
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

void RequestKeeper::forgetUser()
{
    // Those of another user id stay in the local store for that user id, with the time followed so far.
    if (!m_userId.isEmpty()) {
        for (Kept& kept : m_kept) {
            if (kept.life.isFollowed() || kept.life.isWatched()) {
                store(kept.life);
                m_letGoAt.insert(kept.life.key(), Clock::current().steady());
            } else if (!kept.life.isStored()) {
                store(kept.life);
            }
        }
    }
    m_kept.clear();
    m_positions.clear();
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

std::optional<int> RequestKeeper::nextClientOrderNumber()
{
    const std::optional<int> number = m_record.handOut(m_rows ? m_rows->highestClientOrderNumber() : 0);
    afterRecordChange();
    return number;
}

std::optional<int> RequestKeeper::start(RequestLife life)
{
    // Only what the record holds comes back after the program dies; a request that it cannot hold does not leave.
    life.m_stored = m_record.add(life);
    if (life.m_stored && m_record.takeBeganAnew()) {
        // The store begun anew holds it alone; those held are older, and are kept first.
        m_record.remove(life);
        recoverRecord();
        life.m_stored = m_record.add(life);
    }
    afterRecordChange();
    if (!life.m_stored) {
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
    life.m_day = currentDay();
    life.m_row = row;
    if (row && row->oBeforeRequest && sent.fields().changesPlacedOrder())
        life.m_changedFrom = ChangedFrom{*row->oBeforeRequest, row->iOldPendingQty, row->iOldTradedQty};
    return start(std::move(life));
}

std::optional<int> RequestKeeper::sendConversion(const RequestLife::ConversionSent& sent)
{
    checkDay();
    RequestLife life(++m_lastSerial, sent, Clock::current().now());
    life.m_day = currentDay();
    life.m_positionsType = m_positionsType;
    if (const auto held = m_positions.constFind(positionKey(sent.position)); held != m_positions.cend()) {
        // Conversions of one position are settled oldest first: this one shows once those before it have.
        qint64 before = sent.side == C_V_ORDER_BUY ? held->first : held->second;
        for (const RequestLife* open : openOn(sent.position)) {
            if (open->kind() == RequestLife::Kind::Conversion && open->conversionSide() == sent.side)
                before -= open->conversionQuantity();
        }
        life.m_convertedFrom = before;
    }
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
    const int clientOrderId = message.number(C_V_TAG_CLIENTORDERNO);
    // The oldest of the requests that the message may be for hears it, and how many there are, unless it names it.
    const auto tell = [this](const QList<Kept*>& candidates, Sign sign, bool namesIt) {
        if (!candidates.isEmpty())
            step(*candidates.first(), sign, {.mayBeFor = namesIt ? 1 : static_cast<int>(candidates.size())});
    };
    if (code == C_V_MSGCODES_POSITION_CONVERSION_ACK || code == C_V_MSGCODES_POSITION_CONVERSION_RESPONSE) {
        // An acknowledgement says only that the server has the request; the conversion may still fail or be made.
        const bool isRefusal = !message.isEmpty(C_V_TAG_ERRSTRING);
        if (code == C_V_MSGCODES_POSITION_CONVERSION_ACK && !isRefusal)
            return;
        // One that names no client order number may be for any open conversion.
        const QList<Kept*> candidates = openWhere([clientOrderId](const RequestLife& life) {
            return life.kind() == RequestLife::Kind::Conversion
                   && (clientOrderId == 0 || life.clientOrderId() == clientOrderId);
        });
        tell(candidates, isRefusal ? Sign::Refused : Sign::Answered, clientOrderId != 0);
        return;
    }
    if (code != C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT && code != C_V_MSGCODES_ORDER_RESPONSE)
        return;
    const int type = message.number(C_V_TAG_ORDRESPONSE_TYPE);
    if (placesOrder(type) && clientOrderId != 0) {
        const QList<Kept*> candidates = openWhere([clientOrderId](const RequestLife& life) {
            return life.placesOrder() && life.clientOrderId() == clientOrderId;
        });
        tell(candidates, Sign::Answered, true);
    } else if (changesOrder(type) && !message.isEmpty(C_V_TAG_GATEWAYORDERNO)) {
        // A message of a change names its order, not the request.
        const bool isModification = type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_MODIFY_ERROR;
        const auto kind = isModification ? RequestLife::Kind::Modification : RequestLife::Kind::Cancellation;
        const QString gatewayOrderId = message.gatewayOrderId();
        const QList<Kept*> candidates = openWhere([kind, &gatewayOrderId](const RequestLife& life) {
            return life.kind() == kind && life.gatewayOrderId() == gatewayOrderId;
        });
        tell(candidates, Sign::Answered, false);
    }
}

bool RequestKeeper::hearListing(const OrderDetails& row, bool isNew)
{
    // The books that a login brings are read when it takes the requests over: another user id's book must not settle
    // them by a number that happens to match.
    if (!m_rows)
        return false;
    checkDay();
    const int clientOrderId = row.oIOrder->getClientOrderId();
    const QString gatewayOrderId = row.oIOrder->getGatewayOrderId();
    bool toldPlacedAfterAll = false;
    // The books of a login come in before it takes the requests over; a request of a day that has ended is not judged
    // by them, nor settled by a number of the new day.
    const QDate today = currentDay();
    for (Kept& kept : m_kept) {
        const RequestLife& life = kept.life;
        if (life.day() < today)
            continue;
        // An order told as not placed, or as failed, whose row the broker lists after all.
        if (life.isWatched() && isNew && clientOrderId != 0 && life.clientOrderId() == clientOrderId) {
            const unsigned effects = step(kept, Sign::Shown, {.rejected = OrderUpdates::wasRejected(row)});
            toldPlacedAfterAll |= (effects & RequestFlow::TellPlacedAfterAll) != 0;
            continue;
        }
        if (!life.isFollowed())
            continue;
        // The broker has the order, so its request is settled, whatever became of its answer.
        if (life.placesOrder() && clientOrderId != 0 && life.clientOrderId() == clientOrderId)
            step(kept, Sign::Shown);
        // Nothing more can come of a change to an order that has ended, or of one that the listing shows made.
        // Otherwise the row shows the broker's values, still marked while the outcome is unknown, and the look-ups go
        // on, as the change may yet be made over them.
        else if (life.changesOrder() && life.gatewayOrderId() == gatewayOrderId
                 && (OrderUpdates::hasEnded(row) || showsChangeMade(life, row)))
            step(kept, Sign::Shown);
        else if (life.changesOrder() && life.gatewayOrderId() == gatewayOrderId)
            showMark(life);
    }
    return toldPlacedAfterAll;
}

void RequestKeeper::hearWholeBook(quint64 sent)
{
    if (!m_rows)
        return;
    checkDay();
    for (Kept& kept : m_kept) {
        const quint64 closedAt = kept.life.windowClosedAt();
        // A listed order would have settled its request as the book was merged.
        if (kept.life.isFollowed() && closedAt != 0 && closedAt < sent)
            step(kept, Sign::WholeBookWithout);
    }
}

void RequestKeeper::hearPositions(int type, const QList<NetPosition>& positions)
{
    checkDay();
    // Daily positions and those to expiry count one position apart; a conversion is judged by the kind it was sent
    // from.
    if (std::exchange(m_positionsType, type) != type)
        m_positions.clear();
    QHash<QString, std::pair<qint64, qint64>> listed;
    for (const NetPosition& position : positions)
        listed.insert(positionKey(positionOf(position)), {position.buy.quantity(), position.sell.quantity()});
    m_positions.insert(listed);
    // A conversion moves its quantity off its side of the position; trades since then only add to it. Those of one
    // position are made in the order sent, so each is judged with the quantities of those before it.
    for (Kept& kept : m_kept) {
        const RequestLife& life = kept.life;
        if (!life.isOpen() || life.kind() != RequestLife::Kind::Conversion || !life.position() || !life.convertedFrom()
            || life.m_positionsType != type)
            continue;
        const auto now = listed.constFind(positionKey(*life.position()));
        if (now == listed.cend())
            continue;
        const qint64 side = life.conversionSide() == C_V_ORDER_BUY ? now->first : now->second;
        if (side <= *life.convertedFrom() - life.conversionQuantity())
            step(kept, Sign::Shown);
    }
}

void RequestKeeper::countForThoseBefore(const RequestLife& made)
{
    for (Kept& kept : m_kept) {
        RequestLife& life = kept.life;
        if (&life == &made)
            return;
        if (life.isOpen() && life.kind() == RequestLife::Kind::Conversion && life.position() == made.position()
            && life.conversionSide() == made.conversionSide() && life.m_convertedFrom) {
            *life.m_convertedFrom -= made.conversionQuantity();
            store(life);
        }
    }
}

bool RequestKeeper::showsChangeMade(const RequestLife& life, const OrderDetails& row)
{
    // A cancellation shows only in the end of its order.
    if (life.kind() != RequestLife::Kind::Modification || !life.order())
        return false;
    const OrderFields& sent = life.order()->fields();
    const OrderRecord record = row.record();
    const OrderFields& listed = record.order;
    if (priceUnits(listed.sPrice) != priceUnits(sent.sPrice)
        || priceUnits(listed.sTriggerPrice) != priceUnits(sent.sTriggerPrice))
        return false;
    const std::optional<ChangedFrom>& before = life.changedFrom();
    if (!before)
        return true;
    // A term that the modification changed must show, whichever it is; one that it left alone may be anything. The
    // book shows no more disclosed than is pending.
    const QString validity = validityName(sent);
    if (before->terms.sValidity != validity && listed.sValidity != validity)
        return false;
    if (before->terms.iDiscQty != sent.iDiscQty && listed.iDiscQty != std::min(sent.iDiscQty, record.pendingQty))
        return false;
    // A new quantity is what is left to trade, which fills since the sending have lowered.
    return sent.iQuantity == before->pendingQty
           || record.pendingQty + record.tradedQty - before->tradedQty == sent.iQuantity;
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
    life.m_stage = next.stage;
    life.m_doubt = next.doubt;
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
    if ((effects & StampWindow) && m_rows)
        life.m_windowClosedAt = m_rows->nextMoment();
    if (effects & TellUnknown)
        m_notices->unknown(life);
    if (effects & TakeBack)
        takeBack(life);
    if ((effects & RemoveRow) && m_rows && life.row())
        m_rows->removeRow(*life.row());
    if ((effects & RememberVerdict) && life.order())
        life.m_watched = true;
    if (effects & Unwatch)
        life.m_watched = false;
    if (effects & TellNotPlaced)
        m_notices->notPlaced(life);
    if ((effects & TellPlacedAfterAll) && life.order())
        m_notices->placedAfterAll(*life.order());
    if (effects & TellLapsed)
        m_notices->lapsed(life);
    if (effects & CountForThoseBefore)
        countForThoseBefore(life);
    if (effects & (LookUpBook | LookUpPositions)) {
        // With no session, the next login of its user id makes it.
        if (!m_rows)
            life.m_lookUpDue = true;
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

// --- Times ---

// One timer walks the look-up times, as a timer holds one run at a time. Once the window has closed, a request that is
// still unknown, because no whole book has come back since, is looked up again each `lookUpAfterWindow`.
void RequestKeeper::scheduleLookUp(Kept& kept)
{
    const RequestLife& life = kept.life;
    const auto upcoming = std::ranges::find_if(RequestLife::lookUpTimes,
                                               [&life](std::chrono::seconds at) { return at > life.m_lookedUpTo; });
    const bool awaitsWholeBook = life.isUnknown() || (life.stage() == Stage::Accepted && life.placesOrder());
    if (upcoming == RequestLife::lookUpTimes.end() && !awaitsWholeBook)
        return;
    const std::chrono::seconds at =
        upcoming != RequestLife::lookUpTimes.end() ? *upcoming : life.m_lookedUpTo + RequestLife::lookUpAfterWindow;
    const auto left = std::max(std::chrono::milliseconds(at) - life.followed(), std::chrono::milliseconds(0));
    kept.lookUp.once(left, [this, &kept, at] {
        checkDay();
        if (!kept.life.isFollowed())
            return;
        kept.life.m_lookedUpTo = at;
        scheduleLookUp(kept);
        step(kept, Sign::LookUpDue);
    });
}

// The day is that of the device's calendar, unless a request followed is of a later one: the clock has been set back,
// and that day has not ended.
QDate RequestKeeper::currentDay() const
{
    QDate day = Clock::current().now().date();
    for (const Kept& kept : m_kept) {
        if (kept.life.isFollowed() || kept.life.isWatched())
            day = std::max(day, kept.life.day());
    }
    return day;
}

// Before any sign of a session is applied, so that no book, message or number of a new day settles a request of the
// last. Without a session the next login checks it.
void RequestKeeper::checkDay()
{
    if (!m_rows)
        return;
    const QDate today = currentDay();
    enterDay(today);
    for (Kept& kept : m_kept) {
        if ((kept.life.isFollowed() || kept.life.isWatched()) && kept.life.day() < today)
            step(kept, Sign::NewDay);
    }
}

void RequestKeeper::enterDay(QDate today)
{
    // A verdict is of its day's book. A day that only seems earlier, because the clock has been set back, keeps them.
    if (const QDate last = std::exchange(m_day, today); !last.isValid() || today > last)
        m_notices->forgetVerdicts();
}

void RequestKeeper::checkDayWhileFollowed()
{
    if (!m_rows || m_dayCheck.isActive()
        || std::ranges::none_of(m_kept, [](const Kept& kept) { return kept.life.isFollowed(); }))
        return;
    m_dayCheck.repeat(dayCheckInterval, [this] {
        checkDay();
        if (!m_rows || std::ranges::none_of(m_kept, [](const Kept& kept) { return kept.life.isFollowed(); }))
            m_dayCheck.stop();
    });
}

// --- Questions ---

RequestLife::Position RequestKeeper::positionOf(const NetPosition& position)
{
    return {position.oScrip->getMarketSegmentId(), position.oScrip->getTokenNo(), position.product};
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
    const QDate today = Clock::current().now().date();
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

void RequestKeeper::store(RequestLife& life)
{
    if (m_userId.isEmpty())
        return;
    if (life.isFollowed() || life.isWatched())
        life.m_stored = m_record.keep(life);
    else
        life.m_stored = m_record.remove(life);
    afterRecordChange();
}

void RequestKeeper::afterRecordChange()
{
    if (m_record.takeBeganAnew())
        recoverRecord();
    // One that ended while the record could not be changed is still in it, and would come back after a restart.
    if (!m_record.isNotHad()) {
        for (Kept& kept : m_kept) {
            if (!kept.life.isFollowed() && !kept.life.isWatched() && !kept.life.m_stored)
                kept.life.m_stored = m_record.remove(kept.life);
        }
    }
    if (m_record.isNotHad() && !std::exchange(m_newMomentDue, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_newMomentDue = false;
                m_record.newMoment();
            },
            Qt::QueuedConnection);
    }
}

void RequestKeeper::recoverRecord()
{
    if (std::exchange(m_recovering, true))
        return;
    for (Kept& kept : m_kept) {
        if (kept.life.isFollowed() || kept.life.isWatched())
            kept.life.m_stored = m_record.add(kept.life);
    }
    m_record.takeBeganAnew();
    m_record.noteTold();
    tellUnreadable();
    m_recovering = false;
}

// Told once the event loop turns, as the other notices are, so that a login shows it over the screen that it opens.
void RequestKeeper::tellUnreadable()
{
    QMetaObject::invokeMethod(
        this, [this] { m_host.displayPopup(RequestRecord::unreadable, ALERTYPE_INFO); }, Qt::QueuedConnection);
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
