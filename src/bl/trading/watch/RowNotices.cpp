#include "bl/trading/watch/RowNotices.h"

#include "bl/trading/watch/QuoteList.h"
#include "bl/user/ServerNotice.h"
#include "bl/user/User.h"
#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;
using namespace Utilities;

namespace {

QStringList listIn(const QString& message, int tag)
{
    return FindValueInString(message, tag).split(C_S_COMMA_DELIMITER, Qt::SkipEmptyParts);
}

bool overlap(const QStringList& first, const QStringList& second)
{
    return std::ranges::any_of(first, [&](const QString& entry) { return second.contains(entry); });
}

/// Whether one entry of a news item's instrument list names the instrument. The parser type's second character says
/// what the entries are: underlyings, instruments, or else ISINs.
bool names(const QString& entry, QStringView parserType, const Scrip& scrip)
{
    const QStringList parts = entry.split(C_S_RECORD_DELIMITER);
    const auto is = [&](int position, int number) { return parts.value(position) == QString::number(number); };
    const int segment = scrip.getMapMarketSegmentId();
    const QStringView kind = parserType.mid(1, 1);
    if (kind == u"2")
        return is(0, segment) ? is(2, scrip.getTokenNo()) : is(1, segment) && is(2, scrip.getAssetTokenNo());
    if (kind == u"3")
        return is(0, segment) && is(1, scrip.getTokenNo());
    return entry == scrip.getISIN();
}

void markTriggered(QuoteList& list, const QStringList& alertFields)
{
    const auto segment = leadingInteger(alertFields[1]);
    const auto token = leadingInteger(alertFields[2]);
    for (int position = 0; position < list.rowCount(); ++position) {
        MWRObject& row = *list.rows()[position];
        if (segment == row.oScrip->getMapMarketSegmentId() && token == row.oScrip->getTokenNo()) {
            row.sAlertCondition = C_S_ALERT_TRIGGERED;
            list.rowChanged(position);
            return;
        }
    }
}

} // namespace

void RowNotices::updateAlertsIndicator(QuoteList& list, const QList<PendingAlert>& alerts)
{
    for (int position = 0; position < list.rowCount(); ++position) {
        MWRObject& row = *list.rows()[position];
        if (row.sAlertCondition == C_S_ALERT_TRIGGERED)
            continue;
        const auto isForRow = [&](const PendingAlert& alert) {
            return ScripKey::of(*alert.oScrip) == ScripKey::of(*row.oScrip);
        };
        row.sAlertCondition = std::ranges::any_of(alerts, isForRow) ? C_S_ALERT_SET : C_S_ALERT_NULL;
        list.rowChanged(position);
    }
}

std::optional<QString> RowNotices::processAdminMessage(QuoteList& list, const QString& message)
{
    const ServerNotice notice = ServerNotice::read(message);
    if (notice.isTriggeredAlert()) {
        markTriggered(list, notice.alertFields());
    } else if (notice.subject.toUpper() == u"VAROVOREZOZ") {
        const QStringList parts = FindValueInString(message, C_V_TAG_ERRSTRING).split(C_S_ALERTSPLITCHAR);
        if ((toInt(parts.value(1)) & C_V_TAG_MSGBOX) != 0)
            return parts.first();
    }
    return std::nullopt;
}

std::optional<QString> RowNotices::processNewsMessage(QuoteList& list, const User& user, const QString& message)
{
    if (FindValueInString(message, C_V_TAG_NEWS_ACTIVE_FLAG) != u"Y"
        || !overlap(listIn(message, C_V_TAG_NEWS_VENDORCODE), user.sNewsVendorId)
        || !overlap(listIn(message, C_V_TAG_NEWS_CATEGORIES), user.sNewsCategories))
        return std::nullopt;

    const QStringList entries = listIn(message, C_V_TAG_ISIN);
    const QString parserType = FindValueInString(message, C_V_TAG_NEWS_PARSER_TYPE);
    const bool isHot = FindValueInString(message, C_V_TAG_NEWSTYPE) == u"H";
    bool marked = false;
    for (int position = 0; position < list.rowCount(); ++position) {
        MWRObject& row = *list.rows()[position];
        if (std::ranges::none_of(entries, [&](const QString& entry) { return names(entry, parserType, *row.oScrip); }))
            continue;
        row.sNewsCondition = isHot ? C_V_NEWS_HOT_INDICATOR_COLOUR : C_V_NEWS_UNREAD_INDICATOR_COLOUR;
        list.rowChanged(position);
        marked = true;
    }

    const QString delivery = FindValueInString(message, C_V_TAG_NEWS_ERRORCODE);
    QString headline = FindValueInString(message, C_V_TAG_NEWS_HEADLINE);
    if (!marked || headline.isEmpty() || (delivery != u"1" && delivery != u"3"))
        return std::nullopt;
    return headline.replace(C_C_CHAR_CEQUALS, C_S_FIELD_DELIMITER);
}
