#pragma once

#include "communication/ChannelKeys.h"

#include <QByteArrayList>

/// Enciphered, compressed frames of one quote each. The benchmark `framesFloor` is the least that reading them costs.
namespace QuoteFrames {

/// Enough different frames that the processor cannot learn their branches by heart.
inline constexpr int frameCount = 1000;
inline constexpr int quoteSize = 280;
inline const ChannelKeys keys{.loggedIn = true, .key = QStringLiteral("4907318265501734")};

const QByteArrayList& frames();

} // namespace QuoteFrames
