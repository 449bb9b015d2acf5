/*
 * Supplies `PrintTo` overloads that GoogleTest finds by argument-dependent lookup. The text
 * overloads end in the `QStringView` one, which adds quotes, whereas `operator<<` streams a
 * `QString` without them.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <ostream>

// Let GoogleTest show Qt's texts in a failure. Part of the tests' precompiled header.

inline void PrintTo(QStringView text, std::ostream* out)
{
    *out << '"' << text.toUtf8().toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    PrintTo(QStringView(text), out);
}

inline void PrintTo(QLatin1StringView text, std::ostream* out)
{
    PrintTo(QString(text), out);
}

// Bytes outside the unreserved and listed characters appear as %XX, so an unprintable 0x01 shows
// as %01.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" |=$^:/").toStdString() << '"';
}

inline void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
