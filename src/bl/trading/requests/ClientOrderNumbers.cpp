#include "bl/trading/requests/ClientOrderNumbers.h"

#include "bl/trading/requests/UserEntry.h"
#include "common/Clock.h"

#include <algorithm>
#include <limits>

void ClientOrderNumbers::noteListed(int number)
{
    m_highest = std::max(m_highest, number);
}

std::optional<int> ClientOrderNumbers::next(const QString& userId)
{
    const QString day = Clock::current().now().date().toString(Qt::ISODate);
    std::optional<int> handed;
    // Read, raised and written under the store's lock, so that two terminals on one store never hand out one number.
    const bool kept = UserEntry::update(userId, [&](QJsonObject& entry) {
        if (entry.value(UserEntry::dayKey).toString() == day)
            m_highest = std::max(m_highest, entry.value(UserEntry::highestKey).toInt());
        // Starting again from 1 would reuse the numbers of the day's first orders.
        if (m_highest == std::numeric_limits<int>::max())
            return;
        handed = ++m_highest;
        entry[UserEntry::dayKey] = day;
        entry[UserEntry::highestKey] = m_highest;
    });
    m_refusal = !handed ? noneLeft : kept ? QLatin1StringView() : notKept;
    return kept ? handed : std::nullopt;
}
