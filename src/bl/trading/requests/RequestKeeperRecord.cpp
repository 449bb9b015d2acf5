// The keeper's side of its user id's record in the local store: what goes in and out of it, and how the keeper
// recovers when the store could not be had or was begun anew.

#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestRows.h"
#include "common/AppHost.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>

using namespace Constants;

std::optional<int> RequestKeeper::nextClientOrderNumber()
{
    const std::optional<int> number = m_record.handOut(m_rows ? m_rows->highestClientOrderNumber() : 0);
    afterRecordChange();
    return number;
}

void RequestKeeper::loadRecord()
{
    RequestRecord::Loaded loaded = m_record.load(m_lastSerial);
    for (RequestLife& life : loaded.lives) {
        // This run has gone on following those that it let go for another user id's login; one that another
        // terminal sent meanwhile counts from now. Another terminal may have followed one of them meanwhile and kept
        // that time: the same time is not counted twice.
        if (const auto letGo = m_letGoAt.find(life.key()); letGo != m_letGoAt.end()) {
            const auto followedSince = letGo->followed + (Clock::current().steady() - letGo->at);
            life.countFollowedBefore(std::max(followedSince - life.followed(), std::chrono::milliseconds(0)));
            m_letGoAt.erase(letGo);
        }
        keep(std::move(life));
    }
    if (loaded.unreadable)
        tellUnreadable();
    // Noting that the user id was told may have found the store held.
    afterRecordChange();
}

void RequestKeeper::forgetUser()
{
    // Those of another user id stay in the local store for that user id, with the time followed so far.
    if (!m_userId.isEmpty()) {
        for (Kept& kept : m_kept) {
            if (kept.life.isFollowed() || kept.life.isWatched()) {
                store(kept.life);
                m_letGoAt.insert(kept.life.key(), {Clock::current().steady(), kept.life.followed()});
            } else if (!kept.life.isStored()) {
                store(kept.life);
            }
        }
    }
    m_kept.clear();
    m_ledger.clear();
    m_recoveryDue = false;
}

bool RequestKeeper::storeNew(RequestLife& life)
{
    life.noteStored(m_record.add(life));
    if (life.isStored() && m_record.takeBeganAnew()) {
        // The store begun anew holds it alone; those held are older, and are kept first.
        m_record.remove(life);
        recoverRecord();
        life.noteStored(m_record.add(life));
    }
    afterRecordChange();
    return life.isStored();
}

void RequestKeeper::store(RequestLife& life)
{
    if (m_userId.isEmpty())
        return;
    if (life.isFollowed() || life.isWatched())
        life.noteStored(m_record.keep(life));
    else
        life.noteStored(m_record.remove(life));
    afterRecordChange();
}

void RequestKeeper::afterRecordChange()
{
    watchStoreAgain();
    // A recovery that the store could not take is tried again with the next change that it takes.
    if (m_record.takeBeganAnew() || (m_recoveryDue && !m_record.isNotHad()))
        recoverRecord();
    // One that ended while the record could not be changed is still in it, and would come back after a restart.
    if (!m_record.isNotHad()) {
        for (Kept& kept : m_kept) {
            if (!kept.life.isFollowed() && !kept.life.isWatched() && !kept.life.isStored())
                kept.life.noteStored(m_record.remove(kept.life));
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
    m_recoveryDue = false;
    for (Kept& kept : m_kept) {
        if (kept.life.isFollowed() || kept.life.isWatched()) {
            kept.life.noteStored(m_record.add(kept.life));
            m_recoveryDue |= !kept.life.isStored();
        }
    }
    m_record.takeBeganAnew();
    // The user id has been told of the store set aside, now or when it could not yet be set aside.
    const bool toTell = m_record.takeToTell();
    m_record.noteTold();
    if (toTell)
        tellUnreadable();
    m_recovering = false;
}

void RequestKeeper::watchStore()
{
    if (const QStringList watched = m_storeWatch.files() + m_storeWatch.directories(); !watched.isEmpty())
        m_storeWatch.removePaths(watched);
    const QFileInfo file(LocalStore::path(CLIENT_ORDER_NUMBERS_RMS));
    // The folder tells of the file's going and coming back; the file, of a copy written over it.
    if (file.dir().exists())
        m_storeWatch.addPath(file.dir().path());
    if (file.exists())
        m_storeWatch.addPath(file.filePath());
}

// Each change of the store, this run's own included, is looked at; only a loss leads to a write.
void RequestKeeper::keepUpStore()
{
    if (!m_userId.isEmpty() && m_record.keepUp())
        afterRecordChange();
    watchStoreAgain();
}

void RequestKeeper::watchStoreAgain()
{
    // A file written over by a rename is no longer the one watched, nor is a folder made since.
    const QFileInfo file(LocalStore::path(CLIENT_ORDER_NUMBERS_RMS));
    if (!m_storeWatch.directories().contains(file.dir().path()) && file.dir().exists())
        m_storeWatch.addPath(file.dir().path());
    if (!m_storeWatch.files().contains(file.filePath()) && file.exists())
        m_storeWatch.addPath(file.filePath());
}

// Told once the event loop turns, as the other notices are, so that a login shows it over the screen that it opens.
void RequestKeeper::tellUnreadable()
{
    QMetaObject::invokeMethod(
        this, [this] { m_host.displayPopup(RequestRecord::unreadable, ALERTYPE_INFO); }, Qt::QueuedConnection);
}
