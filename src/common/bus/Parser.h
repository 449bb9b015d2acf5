#pragma once

#include <QStringList>
#include <QStringTokenizer>

#include <iterator>
#include <limits>
#include <optional>

/// Reads the "tag=value|tag=value" texts of both servers. Nothing that returns views allocates.
namespace Parser {

/// The tag of an element whose key is not a number.
inline constexpr int noTag = std::numeric_limits<int>::min();

/// The number that `text` spells exactly, else `noTag`: "064", "+64" and " 64" are not 64.
constexpr int tagNumber(QStringView text)
{
    const bool negative = !text.isEmpty() && text.front() == u'-';
    const QStringView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 9 || (digits.front() == u'0' && text.size() > 1))
        return noTag;

    int number = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digits[i].unicode() - u'0';
        if (digit < 0 || digit > 9)
            return noTag;
        number = number * 10 + digit;
    }
    return negative ? -number : number;
}

/// One "key=value" of a message, as views into it.
struct Element {
    QStringView key;
    /// Everything after the first "=".
    QStringView rawValue;

    int tag() const { return tagNumber(key); }
    /// The value as readers take it: trimmed, unless it holds an "=" itself.
    QStringView value() const;
    /// The value up to its own first "=", untrimmed.
    QStringView firstValue() const;
};

/// Walks the elements of a text once, leaving out pieces that have no "=".
class ElementIterator {
public:
    ElementIterator(QStringView text, char16_t delimiter)
        : m_next(text.utf16())
        , m_end(m_next + text.size())
        , m_delimiter(delimiter)
    {
        ++*this;
    }

    ElementIterator begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    const Element& operator*() const { return m_element; }
    bool operator==(std::default_sentinel_t) const { return m_done; }
    ElementIterator& operator++();

private:
    const char16_t* m_next;
    const char16_t* m_end;
    char16_t m_delimiter;
    Element m_element;
    bool m_done = false;
};

/// `for (const auto& element : Parser::elements(message)) switch (element.tag()) ...`
inline ElementIterator elements(QStringView text, char16_t delimiter = u'|')
{
    return {text, delimiter};
}
/// A temporary would be gone before the loop begins.
ElementIterator elements(QString&& text, char16_t delimiter = u'|') = delete;

/// `for (QStringView row : Parser::pieces(answer, C_S_ROW_DELIMITER))`. Empty pieces count unless told otherwise.
template <typename Text, typename Delimiter>
auto pieces(Text&& text, Delimiter delimiter, Qt::SplitBehavior behavior = Qt::KeepEmptyParts)
{
    return qTokenize(std::forward<Text>(text), std::move(delimiter), behavior);
}

/// The first element with this tag.
std::optional<Element> find(QStringView message, int tag);

/// The first matching element's `firstValue`, or "".
QString FindValue(QStringView message, QAnyStringView tag);
QString FindValue(QStringView message, int tag);
QString FindArrayValue(const QStringList& elements, QAnyStringView tag);
/// No pieces at all for a null text; an empty one has one empty piece.
QStringList Split(const QString& text, const QString& delimiter);

} // namespace Parser

namespace Utilities {

/// The first matching element's `value`, or "".
QString FindValueInString(QStringView message, int tag);
QString FindValue(const QStringList& elements, int tag);

} // namespace Utilities
