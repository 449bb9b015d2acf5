#pragma once

#include <QString>

#include <optional>

/// The web server's string cipher: AES-192 in CBC mode with PKCS#7 padding, under the deployment's key and IV.
namespace AES {

/// The cipher text in lower-case hex. Empty only when the deployment has no usable key or IV.
QString encryptString(QStringView text);
/// Nothing when `hex` is not cipher text, which is how a plain answer is recognised. The empty text gives itself.
std::optional<QString> decryptString(QStringView hex);

} // namespace AES
