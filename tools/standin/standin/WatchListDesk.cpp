/*
 * Changes the watch lists inside the accounts themselves and keeps only the last id given out.
 * Answers start with 0 for success and 1 for refusal, while a deletion under an ended session gets
 * -100.
 */
#include "standin/WatchListDesk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {

WatchListDesk::WatchListDesk(Server& server, const Market& market, Accounts& accounts)
    : m_market(market)
    , m_accounts(accounts)
{
    server.serve(-15, [this](const Request& request) { request.answer(save(request)); });
    server.serve(-14, [this](const Request& request) { request.answer(remove(request)); });
}

QString WatchListDesk::save(const Request& request)
{
    Account* account = m_accounts.withUserCode(request.value(397));
    if (!account)
        return u"1"_s;

    QList<WatchList>& lists = account->watchLists;
    // An id of -1 asks for a new list. The counter starts at 100 and serves all accounts, so the
    // first new list is 101.
    const bool isNew = request.number(83) == -1;
    const WatchList saved{
        .id = isNew ? ++m_lastId : int(request.number(83)),
        .name = request.value(84),
        .instruments = m_market.named(request),
        .isDefault = request.number(61) == 2,
    };
    // Replacing needs a list that exists and isn't system-defined; otherwise nothing changes and
    // the answer is 1.
    const auto held = std::ranges::find(lists, saved.id, &WatchList::id);
    if (isNew)
        lists << saved;
    else if (held != lists.end() && !held->isSystemDefined)
        *held = saved;
    else
        return u"1"_s;

    // Marking one list as default takes the mark from the account's others. Saving a list without
    // the mark leaves them alone.
    if (saved.isDefault) {
        for (WatchList& list : lists)
            list.isDefault = list.id == saved.id;
    }
    // The record carries the id, which the terminal can't know beforehand for a new list.
    return u"0^^"_s + saved.record();
}

QString WatchListDesk::remove(const Request& request)
{
    // This request alone has no tags: token, user code, connection string and list id.
    const QStringList values = request.text.section(u'|', 1).split("^^"_L1);
    // `value` gives an empty string where a part is missing, so a short request can't read past
    // the end.
    if (m_accounts.hasEnded(values.value(0)))
        return u"-100"_s;
    Account* account = m_accounts.withUserCode(values.value(1));
    const auto isNamed = [id = values.value(3).toInt()](const WatchList& list) { return list.id == id; };
    // `removeIf` returns how many lists went, so an unknown id is answered with 1, just like an
    // unknown user.
    return account && account->watchLists.removeIf(isNamed) > 0 ? u"0"_s : u"1"_s;
}

} // namespace standin
