/*
 * Runs the ticket's checks as one ordered chain and reports the first that fails, with a mark
 * telling whether a figure is at fault. The checks share one signature so that the table can hold
 * them as plain function pointers, including those that ignore the context or the form. The small
 * checks of days, participant and time are kept here beside the table.
 */
#include "bl/trading/ticket/TicketChecks.h"

#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/Settings.h"

#include <array>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace TicketChecks {
namespace {

constexpr int mostDays = 100;
constexpr int goodTillGraceSeconds = 60;

QString validateDays(const TicketContext& /*context*/, const TicketForm& form)
{
    if (!form.isGoodTillDays())
        return {};
    if (form.days.value().isEmpty())
        return u"Please enter Days"_s;
    const qint64 days = toInt64(form.days.value());
    // From 1 to 100 days are accepted, both ends included.
    if (days <= 0)
        return u"Days should be greater than zero"_s;
    return days > mostDays ? u"Days should be less than or equal to 100"_s : QString();
}

QString validateParticipant(const TicketContext& context, const TicketForm& /*form*/)
{
    return context.foreignParticipant && context.scrip().getFII() == 1 ? u"Scrip is Blocked"_s : QString();
}

QString validateServerTimeDiff(const TicketContext& /*context*/, const TicketForm& form)
{
    // A box without a complete time passes, as does any time while the difference to the server's
    // clock is unknown.
    const QTime time = QTime::fromString(form.goodTillTime.value(), u"hh:mm:ss");
    if (!time.isValid() || !iServerTimeDifference)
        return {};
    const QDateTime deviceNow = Clock::current().now();
    // The difference is the device's clock minus the server's, in milliseconds: with 5000 and a
    // device at 10:00:05, the server is at 10:00:00.
    const QDateTime serverNow = deviceNow.addMSecs(-*iServerTimeDifference);
    QDateTime goodTill = deviceNow;
    goodTill.setTime(time);
    // With the server at 10:00:00, the minute of grace accepts 09:59:00 and refuses 09:58:59. The
    // date is the device's, as the box holds a time only.
    if (goodTill.addSecs(goodTillGraceSeconds) >= serverNow)
        return {};
    return u"GTT Time cannot be less than Current Server Time "_s + getDateTime(serverNow, DATETIME_hhCmmCss);
}

struct Link {
    QString (*check)(const TicketContext&, const TicketForm&);
    bool aboutFigure = false;
};

// The order decides which complaint is shown. A second leg's type is judged before its price,
// since the type determines which prices are examined.
constexpr auto chain = std::to_array<Link>({
    {validateModifiedType},
    {validateOrderType},
    {validateQty, true},
    {validatePrice, true},
    {validateMPOrderType},
    {validateSecondLegPrice, true},
    {validateDays, true},
    {validateParticipant},
    {validateMarketProtection},
    {validateServerTimeDiff},
});

} // namespace

std::optional<Refusal> ValidateOrder(const TicketContext& context, const TicketForm& form)
{
    for (const Link& link : chain) {
        if (const QString message = link.check(context, form); !message.isEmpty())
            return Refusal{message, link.aboutFigure};
    }
    return std::nullopt;
}

} // namespace TicketChecks
