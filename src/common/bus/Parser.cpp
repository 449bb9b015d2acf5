#include "common/bus/Parser.h"

#include <algorithm>

namespace {

template <typename Predicate>
std::optional<Parser::Element> findInList(const QStringList& texts, Predicate matches)
{
    for (const QStringView text : texts) {
        const qsizetype separator = text.indexOf(u'=');
        if (separator >= 0 && matches(text.first(separator)))
            return Parser::Element{text.first(separator), text.sliced(separator + 1)};
    }
    return std::nullopt;
}

} // namespace

namespace Parser {

QStringView Element::value() const
{
    const QStringView trimmed = rawValue.trimmed();
    return trimmed.size() == rawValue.size() || rawValue.contains(u'=') ? rawValue : trimmed;
}

QStringView Element::firstValue() const
{
    return {rawValue.begin(), std::find(rawValue.begin(), rawValue.end(), u'=')};
}

ElementIterator& ElementIterator::operator++()
{
    const char16_t* start = m_next;
    for (const char16_t* at = m_next; at != m_end; ++at) {
        if (*at == m_delimiter) {
            start = at + 1;
        } else if (*at == u'=') {
            m_next = std::find(at + 1, m_end, m_delimiter);
            m_element = {{start, at}, {at + 1, m_next}};
            return *this;
        }
    }
    m_done = true;
    return *this;
}

std::optional<Element> find(QStringView message, int tag)
{
    for (const Element& element : elements(message)) {
        if (element.tag() == tag)
            return element;
    }
    return std::nullopt;
}

QString FindValue(QStringView message, QAnyStringView tag)
{
    for (const Element& element : elements(message)) {
        if (QAnyStringView::equal(element.key, tag))
            return element.firstValue().toString();
    }
    return {};
}

QString FindValue(QStringView message, int tag)
{
    const auto element = find(message, tag);
    return element ? element->firstValue().toString() : QString();
}

QString FindArrayValue(const QStringList& elements, QAnyStringView tag)
{
    const auto element = findInList(elements, [tag](QStringView key) { return QAnyStringView::equal(key, tag); });
    return element ? element->firstValue().toString() : QString();
}

QStringList Split(const QString& text, const QString& delimiter)
{
    return text.isNull() ? QStringList() : text.split(delimiter);
}

} // namespace Parser

namespace Utilities {

QString FindValueInString(QStringView message, int tag)
{
    const auto element = Parser::find(message, tag);
    return element ? element->value().toString() : QString();
}

QString FindValue(const QStringList& elements, int tag)
{
    const auto element = findInList(elements, [tag](QStringView key) { return Parser::tagNumber(key) == tag; });
    return element ? element->value().toString() : QString();
}

} // namespace Utilities
