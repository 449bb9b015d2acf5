#include "standin/Fields.h"

using namespace Qt::StringLiterals;

namespace standin {

Fields::Fields(std::initializer_list<Field> fields)
    : m_fields(fields)
{
}

Fields Fields::parse(QString text, QChar separator)
{
    Fields fields;
    for (const QString& element : text.replace("^^"_L1, separator).split(separator)) {
        if (const qsizetype equals = element.indexOf(u'='); equals >= 0)
            fields.add(element.first(equals), element.sliced(equals + 1));
    }
    return fields;
}

QStringList Fields::values(const Word& tag) const
{
    QStringList found;
    for (const Field& field : m_fields) {
        if (field.tag == tag)
            found << field.value;
    }
    return found;
}

Fields& Fields::add(const Word& tag, const Word& value)
{
    m_fields.append({tag, value});
    return *this;
}

Fields& Fields::add(const Fields& more)
{
    m_fields += more.m_fields;
    return *this;
}

QString Fields::joined(QChar separator) const
{
    QStringList elements;
    for (const Field& field : m_fields)
        elements << field.tag + u'=' + field.value;
    return elements.join(separator);
}

QString withHeader(int code, const QString& body, QTime sent)
{
    const QString before = u"63=CV3.0|64=%1|65="_s.arg(code);
    const QString after = "|66="_L1 + sent.toString(u"HH:mm:ss") + u'|' + body;
    // The length counts its own digits.
    const qsizetype rest = before.size() + after.size();
    qsizetype length = rest;
    while (length != rest + QString::number(length).size())
        ++length;
    return before + QString::number(length) + after;
}

QString message(int code, const Fields& fields, QTime sent)
{
    const QString body = fields.joined();
    return withHeader(code, body.isEmpty() ? body : body + u'|', sent);
}

} // namespace standin
