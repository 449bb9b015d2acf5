#pragma once

#include <QAnyStringView>
#include <QString>

#include <concepts>

namespace Utilities {

/// "63=CV3.0|64=<code>|65=#|66=<local time>|"
QString GetHeader(int code);
/// Replaces the first "#" by the length of the result, in UTF-16 units.
QString setMessageLength(QString request);

/// Escapes the "|" and "=" of a password. The server undoes it.
QString replaceWithAlphaBetaChar(QString text);
/// False for a text that would add fields to a request or cut it short: one with "|", "^^" or a control character.
/// Everything the user types, passwords aside, must pass this before it goes into a request.
[[nodiscard]] bool isSafeTypedText(QStringView text);

} // namespace Utilities

/// Builds a request text. Every field is followed by a bar, and values are written as they are:
///
///     Request::trading(206).field(pairs).add(230, 1).add(4, token).tail().add(-100, profile).dropBar().text()
class Request {
public:
    /// A tag, or a text key such as "Index".
    struct Key {
        Key(int tag)
            : text(QString::number(tag))
        {
        }

        template <std::convertible_to<QAnyStringView> Name>
        Key(const Name& name)
            : text(QAnyStringView(name).toString())
        {
        }

        QString text;
    };

    /// Begins with nothing: for a run of fields that goes into another request.
    Request() = default;
    /// Begins with the header. The length is filled in by `text` and counts all before the tail.
    static Request trading(int code);
    /// Begins with the header and leaves its "#" standing.
    static Request headerWithoutLength(int code);
    /// Begins with "64=<code>|".
    static Request web(int code);

    Request& add(const Key& key, QAnyStringView value);
    Request& add(const Key& key, qint64 value);
    /// It would lose its fraction unnoticed; say how it is to be written.
    Request& add(const Key& key, std::floating_point auto value) = delete;

    template <typename Value>
    Request& addIf(bool condition, const Key& key, const Value& value)
    {
        return condition ? add(key, value) : *this;
    }

    /// A field without a key; it may be empty.
    Request& field(QAnyStringView text);
    /// Ready-made text, with no bar after it.
    Request& append(QAnyStringView text);
    /// Takes back the bar after the last field.
    Request& dropBar();
    /// Writes "^^|". What follows is for the web server alone: it is not counted, and a socket does not send it.
    Request& tail();

    [[nodiscard]] QString text() const;

private:
    QString& end() { return m_tail.isEmpty() ? m_body : m_tail; }

    QString m_body;
    QString m_tail;
    bool m_hasLength = false;
};
