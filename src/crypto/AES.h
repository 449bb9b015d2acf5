#pragma once

#include <QByteArray>

#include <optional>

/// AES (FIPS 197) in CBC mode, without padding. There is no result unless the key has 16, 24 or 32 bytes, the IV has
/// 16, and the data is whole blocks.
namespace AES {

inline constexpr int blockSize = 16;

std::optional<QByteArray> encrypt(QByteArrayView key, QByteArrayView data, QByteArrayView iv);
std::optional<QByteArray> decrypt(QByteArrayView key, QByteArrayView data, QByteArrayView iv);

} // namespace AES
