/*
 * Gathers what is to be told of requests into four lists and shows each list as one box on the
 * next turn of the event loop. An event first takes back any earlier word that it overrides, from
 * the entries still waiting and from the boxes on screen, then queues its own. Boxes for unknown
 * outcomes and for orders not placed are remembered by handle and keys, so that they can be closed
 * later; the other two kinds are shown and not tracked.
 */
#include "bl/trading/requests/RequestNotices.h"

#include "common/AppHost.h"

#include <QTimer>

using namespace Constants;

namespace {

QSet<int> keysOf(const auto& due)
{
    QSet<int> keys;
    for (const auto& each : due)
        keys.insert(each.key);
    return keys;
}

QList<RequestTexts::Note> notesOf(const auto& due)
{
    QList<RequestTexts::Note> notes;
    for (const auto& each : due)
        notes << each.note;
    return notes;
}

} // namespace

RequestNotices::RequestNotices(AppHost& host)
    : m_host(host)
{
}

void RequestNotices::unknown(const RequestLife& life)
{
    m_unknown.append({life.serial(), RequestTexts::noteOf(life)});
    tellSoon();
}

void RequestNotices::notPlaced(const RequestLife& life)
{
    // The verdict replaces the notice that the outcome was unknown.
    forget(life.serial(), m_unknown, m_unknownShown, m_host);
    // Only an order can turn out to be placed after all; a change's verdict is kept apart from the order's number.
    m_notPlaced.append({life.placesOrder() ? life.clientOrderId() : -life.serial(), RequestTexts::noteOf(life)});
    tellSoon();
}

void RequestNotices::placedAfterAll(const RequestLife& life)
{
    forget(life.clientOrderId(), m_notPlaced, m_notPlacedShown, m_host);
    m_placedAfterAll.append({life.clientOrderId(), RequestTexts::noteOf(life)});
    tellSoon();
}

void RequestNotices::lapsed(const RequestLife& life)
{
    forget(life.serial(), m_unknown, m_unknownShown, m_host);
    m_lapsed.append({life.serial(), RequestTexts::noteOf(life)});
    tellSoon();
}

void RequestNotices::settled(const RequestLife& life)
{
    forget(life.serial(), m_unknown, m_unknownShown, m_host);
}

void RequestNotices::forget(int key, QList<Due>& due, QList<Shown>& shown, AppHost& host)
{
    // A request that settles before the telling runs is dropped here, and a list left empty shows
    // no box.
    due.removeIf([key](const Due& each) { return each.key == key; });
    for (auto box = shown.begin(); box != shown.end();) {
        // Only the box that loses its last key here closes: one that speaks of serials 4 and 7
        // stays when 4 settles and goes when 7 does.
        if (box->keys.remove(key) && box->keys.isEmpty()) {
            // Copied out first, as erasing the entry ends the life of what `box` points to.
            const int handle = box->handle;
            box = shown.erase(box);
            host.closeNotice(handle);
        } else {
            ++box;
        }
    }
}

void RequestNotices::tellSoon()
{
    if (std::exchange(m_tellingSoon, true))
        return;
    // With `m_moment` as its context, the call is dropped if this object is destroyed first, so
    // `this` is still valid when it runs.
    QTimer::singleShot(0, &m_moment, [this] { tell(); });
}

void RequestNotices::tell()
{
    m_tellingSoon = false;
    if (!m_unknown.isEmpty()) {
        m_unknownShown.append({m_host.displayNotice(RequestTexts::unknown(notesOf(m_unknown))), keysOf(m_unknown)});
        m_unknown.clear();
    }
    if (!m_notPlaced.isEmpty()) {
        m_notPlacedShown.append(
            {m_host.displayNotice(RequestTexts::notPlaced(notesOf(m_notPlaced))), keysOf(m_notPlaced)});
        m_notPlaced.clear();
    }
    if (!m_placedAfterAll.isEmpty()) {
        m_host.displayPopup(RequestTexts::placedAfterAll(notesOf(m_placedAfterAll)), ALERTYPE_INFO);
        m_placedAfterAll.clear();
    }
    if (!m_lapsed.isEmpty()) {
        m_host.displayPopup(RequestTexts::lapsed(notesOf(m_lapsed)), ALERTYPE_INFO);
        m_lapsed.clear();
    }
}
