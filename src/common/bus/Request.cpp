#include "common/bus/Request.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Delimiters.h"
#include "common/Tags.h"

#include <algorithm>

using namespace Constants;

namespace Utilities {

QString GetHeader(int code)
{
    return Request()
        .add(C_V_TAG_MSGVERSION, C_V_TAG_COMMPROTOCOL)
        .add(C_V_TAG_MSGCODE, code)
        .add(C_V_TAG_MSGLENGTH, u"#")
        .add(C_V_TAG_MSGTIME, getDateTime(Clock::current().now(), DATETIME_hhCmmCss))
        .text();
}

QString setMessageLength(QString request)
{
    const qsizetype placeholder = request.indexOf(u'#');
    if (placeholder < 0)
        return request;

    // The length counts its own digits, which may carry it over a power of ten.
    const qsizetype digits = QString::number(request.size()).size();
    QString length = QString::number(request.size() - 1 + digits);
    if (length.size() > digits)
        length = QString::number(request.size() + digits);
    return request.replace(placeholder, 1, length);
}

QString replaceWithAlphaBetaChar(QString text)
{
    return text.replace(C_S_FIELD_DELIMITER, C_C_CHAR_ALPHA).replace(C_S_NAMEVALUE_DELIMITER, C_C_CHAR_BETA);
}

bool isSafeTypedText(QStringView text)
{
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    return !text.contains(C_S_FIELD_DELIMITER) && !text.contains(C_S_ROW_DELIMITER)
           && std::none_of(text.begin(), text.end(), isControl);
}

} // namespace Utilities

Request Request::trading(int code)
{
    Request request = headerWithoutLength(code);
    request.m_hasLength = true;
    return request;
}

Request Request::headerWithoutLength(int code)
{
    return Request().append(Utilities::GetHeader(code));
}

Request Request::web(int code)
{
    return Request().add(C_V_TAG_MSGCODE, code);
}

Request& Request::add(const Key& key, QAnyStringView value)
{
    return append(key.text).append(C_S_NAMEVALUE_DELIMITER).field(value);
}

Request& Request::add(const Key& key, qint64 value)
{
    return add(key, QString::number(value));
}

Request& Request::field(QAnyStringView text)
{
    return append(text).append(C_S_FIELD_DELIMITER);
}

Request& Request::append(QAnyStringView text)
{
    end() += text.toString();
    return *this;
}

Request& Request::dropBar()
{
    if (end().endsWith(C_S_FIELD_DELIMITER))
        end().chop(1);
    return *this;
}

Request& Request::tail()
{
    m_tail += C_S_ROW_DELIMITER;
    return append(C_S_FIELD_DELIMITER);
}

QString Request::text() const
{
    return (m_hasLength ? Utilities::setMessageLength(m_body) : m_body) + m_tail;
}
