#include "bl/trading/alerts/ScannerCatalogue.h"

#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "common/bus/Request.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr auto volumePercentageId = "3063"_L1;
constexpr auto ltqPercentageId = "3064"_L1;

QString valueOf(const QString& field)
{
    return field.section(u'=', 1, 1);
}

EventScannnerCondition readCondition(const QString& entry)
{
    const QStringList items = entry.split(u'#');
    return {
        .sScannerId = FindValue(items, C_V_TAG_ES_SCANNERID),
        .sCondition = FindValue(items, C_V_TAG_ES_CONDITION),
        .nPriceDisplay = leadingInteger(FindValue(items, C_V_TAG_ES_PRICEDISPLAY)),
        .nReocurrance = toInt64(FindValue(items, C_V_TAG_ES_REOCURRANCE)),
        .isAlertSet = leadingInteger(FindValue(items, C_V_TAG_ES_ALERTSET)) != 0,
        .nPrice = leadingReal(FindValue(items, C_V_TAG_ES_PRICE)),
    };
}

EventScannerTable readTable(const QString& entry)
{
    const QStringList elements = entry.split(C_S_RECORD_DELIMITER);
    EventScannerTable table{valueOf(elements.first())};
    for (const QString& condition : elements.value(1).split(C_S_FIELD_DELIMITER, Qt::SkipEmptyParts))
        table.conditions << readCondition(condition);
    return table;
}

QList<EventScannnerCondition> ticked(const ScannerCatalogue& catalogue)
{
    QList<EventScannnerCondition> conditions;
    for (const auto& tables : catalogue.lists)
        conditions += tables.value(0).conditions;
    conditions.removeIf([](const EventScannnerCondition& condition) { return !condition.isAlertSet; });
    return conditions;
}

QString percentageRefusal(const EventScannnerCondition& condition)
{
    if (condition.nPriceDisplay != 1 || condition.nPrice.value_or(0) != 0)
        return {};
    if (condition.sScannerId == ltqPercentageId)
        return u"LTQ percentage can not be 0"_s;
    if (condition.sScannerId == volumePercentageId)
        return u"Volume percentage can not be 0"_s;
    return condition.nPrice ? QString() : u"Percentage field can not be Blank"_s;
}

} // namespace

std::optional<ScannerCatalogue> ScannerCatalogue::read(const QString& answer)
{
    const QStringList parts = answer.split(C_S_ROW_DELIMITER);
    ScannerCatalogue catalogue;

    const QStringList tables = parts.value(1).split(C_S_COMMA_DELIMITER);
    for (std::size_t position = 0; const QString& table : tables) {
        if (!table.isEmpty())
            catalogue.lists[std::min(position, catalogue.lists.size() - 1)] << readTable(table);
        ++position;
    }
    if (std::ranges::all_of(catalogue.lists, &QList<EventScannerTable>::isEmpty))
        return std::nullopt;

    const QStringList state = parts.first().split(C_S_FIELD_DELIMITER);
    catalogue.isRunning = valueOf(state.first()) == u"true";
    if (catalogue.isRunning) {
        catalogue.profileId = FindValue(state, C_V_TAG_PROFILEID);
        if (state.size() > 2)
            catalogue.modes = toInt(valueOf(state[2]));
    }
    return catalogue;
}

QString ScannerCatalogue::refusal() const
{
    const auto conditions = ticked(*this);
    if (conditions.isEmpty())
        return u"Select Atleast one Condition to Start the Event Scanner"_s;
    for (auto condition = conditions.rbegin(); condition != conditions.rend(); ++condition) {
        if (QString text = percentageRefusal(*condition); !text.isEmpty())
            return text;
    }
    return {};
}

QString ScannerCatalogue::startBody(const QString& profileId, int modes) const
{
    QString list;
    for (const EventScannnerCondition& condition : ticked(*this)) {
        list += condition.sScannerId + u'#' + QString::number(condition.nReocurrance);
        if (condition.nPriceDisplay == 1)
            list += u'$' + shortestText(condition.nPrice.value_or(0));
        list += u',';
    }
    return Request()
        .add(C_V_TAG_PROFILEID, profileId)
        .add("Modes Allowed", modes)
        .add("CONDITION", list)
        .dropBar()
        .text();
}

QString ScannerTexts::runningModes(int modes)
{
    constexpr int all = C_V_TAG_EMAIL | C_V_TAG_SMS | C_V_TAG_MSGBOX;
    if ((modes & ~all) != 0)
        return {};
    QStringList names;
    if ((modes & C_V_TAG_EMAIL) != 0)
        names << email;
    if ((modes & C_V_TAG_SMS) != 0)
        names << sms;
    if ((modes & C_V_TAG_MSGBOX) != 0)
        names.insert(modes == all ? 0 : names.size(), messageBox);
    return names.join(u' ');
}

QString ScannerTexts::normalisedPercentage(const QString& edited)
{
    constexpr int wholeDigits = 3;
    if (edited.startsWith(u'.'))
        return {};
    const bool hasLeadingZero = edited.size() > 1 && edited[0] == u'0' && edited[1] != u'.';
    QString text = edited.sliced(hasLeadingZero ? 1 : 0);
    const QStringList parts = text.split(u'.');
    if (parts.first().size() <= wholeDigits)
        return text;
    return parts.size() == 1 ? text.left(wholeDigits) : QString(text.left(wholeDigits) + u'.' + parts[1]);
}
