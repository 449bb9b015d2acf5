#pragma once

#include <QList>
#include <QStringList>
#include <QTime>

#include <concepts>

namespace standin {

/// A tag or a value, given as a text or as a whole number.
struct Word : QString {
    Word(const QString& text)
        : QString(text)
    {
    }

    Word(QLatin1StringView text)
        : QString(text)
    {
    }

    Word(const char* text)
        : QString(text)
    {
    }

    Word(std::integral auto value)
        : QString(number(value))
    {
    }
};

struct Field {
    Word tag;
    Word value;
};

/// The tag=value elements of a message or of a record, in order. A tag may occur more than once.
class Fields {
public:
    Fields() = default;
    Fields(std::initializer_list<Field> fields);

    /// "^^" separates elements too, so the routing tail of a request is read with the rest.
    static Fields parse(QString text, QChar separator = u'|');

    bool has(const Word& tag) const { return !values(tag).isEmpty(); }
    /// The tag's first value, or "".
    QString value(const Word& tag) const { return values(tag).value(0); }
    qint64 number(const Word& tag) const { return value(tag).toLongLong(); }
    QStringList values(const Word& tag) const;

    Fields& add(const Word& tag, const Word& value);
    Fields& add(const Fields& more);
    /// With no separator after the last element.
    QString joined(QChar separator = u'|') const;

private:
    QList<Field> m_fields;
};

/// A trading-server message: the header, with the right length in it and `sent` as its time, and then `body` as it is.
/// A desk gives its broker's time; a message that a test makes up goes with the system's.
QString withHeader(int code, const QString& body, QTime sent = QTime::currentTime());
/// The same for a body of plain elements, each closed by a bar: `message(109, {{19, "Logged off"}})`.
QString message(int code, const Fields& fields = {}, QTime sent = QTime::currentTime());

} // namespace standin
