#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace standin {

/// The web server's cipher: AES-192 in CBC, written as hex.
QString encipherWeb(const QString& text);
std::optional<QString> decipherWeb(const QString& hex);

/// The trading servers' cipher: two-key triple-DES in CBC. The data is filled with zeros to whole blocks.
QByteArray encipherSocket(QByteArray data, const QString& key);
std::optional<QByteArray> decipherSocket(const QByteArray& data, const QString& key);

QByteArray deflated(const QByteArray& data);
/// Nothing unless `data` is exactly one zlib stream.
std::optional<QByteArray> inflated(const QByteArray& data);

} // namespace standin
