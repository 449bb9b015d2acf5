/*
 * Cuts a feed message into records and looks up values in them by tag. matching() splits the
 * message and keeps the records whose keyOf() is the wanted instrument. The results are views, so
 * the message must stay alive while they are used.
 */
#include "bl/trading/marketdata/FeedRecords.h"

#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

#include <algorithm>
#include <utility>

using namespace Constants;

namespace {

std::optional<int> readId(QStringView text)
{
    const auto id = Utilities::leadingInteger(text);
    // Without the range check a cast could wrap: 4294967297 would become 1 and pass for another
    // id.
    if (!id || !std::in_range<int>(*id))
        return std::nullopt;
    return static_cast<int>(*id);
}

} // namespace

namespace FeedRecords {

Records split(QStringView message)
{
    Records records;
    for (const QStringView piece : Parser::pieces(message, u'#')) {
        if (piece.contains(u'|'))
            records.append(piece);
    }
    return records;
}

Records matching(QStringView message, ScripKey key)
{
    Records records = split(message);
    // A record without a readable key yields nothing, which equals no key, so it is dropped too.
    records.removeIf([key](QStringView record) { return keyOf(record) != key; });
    return records;
}

std::optional<ScripKey> keyOf(QStringView record)
{
    std::optional<QStringView> segmentText;
    std::optional<QStringView> tokenText;
    for (const Parser::Element& field : Parser::elements(record)) {
        const int tag = field.tag();
        // The first occurrence counts even if it is no number; a later one does not replace it.
        if (tag == C_V_TAG_MKTSEGID && !segmentText)
            segmentText = field.rawValue;
        else if (tag == C_V_TAG_SCRIPTOKEN && !tokenText)
            tokenText = field.rawValue;
        if (segmentText && tokenText)
            break;
    }

    const auto segmentId = readId(segmentText.value_or(QStringView()));
    const auto token = readId(tokenText.value_or(QStringView()));
    if (!segmentId || !token)
        return std::nullopt;
    return ScripKey{*segmentId, *token};
}

// `found` must be at least as long as `tags` and start out null, since an entry that is not null
// counts as found already. A tag listed twice fills its first place alone.
void findValues(QStringView record, std::span<const int> tags, std::span<QStringView> found)
{
    size_t missing = tags.size();
    for (const Parser::Element& field : Parser::elements(record)) {
        const auto position = static_cast<size_t>(std::ranges::find(tags, field.tag()) - tags.begin());
        if (position == tags.size() || !found[position].isNull())
            continue;
        found[position] = field.value();
        if (--missing == 0)
            return;
    }
}

} // namespace FeedRecords
