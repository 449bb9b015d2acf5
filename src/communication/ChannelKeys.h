#pragma once

#include <QString>

/// What decides the form of a channel's next frame, in either direction.
struct ChannelKeys {
    bool encrypted = true;
    bool compressed = true;
    bool loggedIn = false;
    /// The pre-login key, or the channel's session key once it is logged in.
    QString key;

    /// The keys of a channel in this login state, under the broker's switches as they stand.
    static ChannelKeys current(bool loggedIn, const QString& sessionKey);

    /// The byte that opens a frame.
    char marker() const;
};

namespace Frame {

/// Stands between the messages of a frame, and before each message of a plain stream.
inline constexpr char separator = '\x02';
/// A length field is this many decimal digits, zero-filled on the left.
inline constexpr int lengthDigits = 5;

} // namespace Frame
