#pragma once

#include "communication/ChannelKeys.h"

#include <QByteArrayList>

class FrameReader;

/// Enciphered, compressed frames of one quote each. The benchmark `framesFloor` is the least that reading them costs.
namespace QuoteFrames {

/// Enough different frames that the processor cannot learn their branches by heart.
inline constexpr int frameCount = 1000;
inline constexpr int quoteSize = 280;

// The quotes are for the instruments of one watch list, whose tokens follow each other.
inline constexpr int segmentId = 1;
inline constexpr int firstToken = 11000;
inline constexpr int instrumentCount = 20;

inline const ChannelKeys keys{.loggedIn = true, .key = QStringLiteral("4907318265501734")};

const QByteArrayList& frames();
/// Takes every frame to the bus's listeners as a socket would, with a read and a drain for each.
void deliverAll(FrameReader& reader);

} // namespace QuoteFrames
