#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <span>

/// A row of a table that ties codes to texts. Where a code or a text is repeated, its first row counts.
struct CodeText {
    int code;
    QLatin1StringView text;
};

namespace Utilities {

inline QString textOfCode(std::span<const CodeText> table, qint64 code, QLatin1StringView otherwise = {})
{
    const auto row = std::ranges::find(table, code, &CodeText::code);
    return row == table.end() ? otherwise : row->text;
}

inline std::optional<int> codeOfText(std::span<const CodeText> table, QStringView text)
{
    const auto row = std::ranges::find_if(table, [text](const CodeText& each) { return each.text == text; });
    return row == table.end() ? std::nullopt : std::optional(row->code);
}

} // namespace Utilities
