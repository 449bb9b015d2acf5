/*
 * Converts an index to and from JSON. One table of names and members drives both directions, which
 * keeps reading and writing in step; the numeric Selected is handled beside it.
 */
#include "bl/trading/marketdata/IndexObject.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TextField {
    QLatin1StringView name;
    QString IndexObject::*member;
};

// A new text field needs an entry here, or it is lost on saving. Changing a name leaves the values
// already stored under the old one unread.
constexpr std::array textFields{
    TextField{"MarketSegmentId"_L1, &IndexObject::MarketSegmentId},
    TextField{"Token"_L1, &IndexObject::Token},
    TextField{"Symbol"_L1, &IndexObject::Symbol},
    TextField{"Description"_L1, &IndexObject::Description},
    TextField{"ExchangeName"_L1, &IndexObject::ExchangeName},
    TextField{"IsDefault"_L1, &IndexObject::IsDefault},
};
constexpr auto selectedField = "Selected"_L1;

} // namespace

IndexObject IndexObject::fromJson(const QJsonObject& record)
{
    IndexObject index;
    // toString() does not convert: a token stored as a JSON number would read as empty.
    for (const TextField& field : textFields)
        index.*field.member = record[field.name].toString();
    index.Selected = record[selectedField].toInt();
    return index;
}

QJsonObject IndexObject::toJson() const
{
    QJsonObject record;
    for (const TextField& field : textFields)
        record[field.name] = this->*field.member;
    record[selectedField] = Selected;
    return record;
}
