#pragma once

#include "communication/ChannelKeys.h"

#include <QByteArray>

#include <optional>

namespace FrameWriter {

/// The whole request that carries `message` to the trading server `host`. Only the first row of a text goes on a
/// socket. Nothing when the key is unusable or the payload is too long for its length field.
std::optional<QByteArray> write(QStringView message, QStringView host, const ChannelKeys& keys);

} // namespace FrameWriter
