/*
 * Collects the bid and ask levels of a record in one pass: a side tag selects the list to which
 * the level fields after it are added. The levels are views, so the record's text must outlive the
 * result.
 */
#include "bl/trading/marketdata/Depth.h"

#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;

namespace {

bool isLevel(const Parser::Element& field)
{
    return field.tag() == C_V_TAG_ORIGQTY || field.tag() == C_V_TAG_ORDPRICE || field.rawValue.contains(u'$');
}

Depth::Level readLevel(QStringView field)
{
    Depth::Level level;
    for (const Parser::Element& item : Parser::elements(field, u'$')) {
        if (item.tag() == C_V_TAG_ORIGQTY)
            level.quantity = item.value();
        else if (item.tag() == C_V_TAG_ORDPRICE)
            level.price = item.value();
    }
    return level;
}

} // namespace

Depth Depth::read(QStringView record)
{
    Depth depth;
    Side* side = nullptr;
    for (const Parser::Element& field : Parser::elements(record)) {
        if (field.tag() == C_V_TAG_BUYORSELL) {
            if (field.value() == u"1")
                side = &depth.buy;
            else
                side = field.value() == u"2" ? &depth.sell : nullptr;
        } else if (side && side->size() < levelsPerSide && isLevel(field)) {
            // The view runs from the key to the end of the value, because the field's own tag is
            // the level's first item.
            side->append(readLevel({field.key.begin(), field.rawValue.end()}));
        }
    }
    return depth;
}
