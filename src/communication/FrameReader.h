#pragma once

#include "communication/ChannelKeys.h"
#include "communication/Zlib.h"
#include "crypto/DESCrypto.h"

#include <QStringList>

#include <optional>

/// Turns one channel's byte stream back into message texts. What cannot be read is skipped, and reading goes on.
class FrameReader {
public:
    /// A plain stream has no length field to bound a message, so a longer one is dropped.
    static constexpr qsizetype maxPlainMessage = qsizetype(1) << 20;
    static constexpr qsizetype maxInflatedFrame = qsizetype(16) << 20;

    /// Takes the bytes of one read. Call `next` until it gives nothing before appending more.
    void append(QByteArrayView chunk);
    /// The next whole frame's messages (never none), or nothing until more bytes arrive. Bytes after that frame are not
    /// looked at yet, so a login answer can change the keys for them.
    std::optional<QStringList> next(const ChannelKeys& keys);

    /// How many bytes wait for the rest of their frame.
    qsizetype heldSize() const { return unread().size(); }

private:
    /// What is known of the plain message at the front that no separator has ended yet, so that each byte of it is
    /// looked at a bounded number of times however it trickles in. Positions count from the message's first byte.
    struct PlainMessage {
        /// Searched for the end of the message and for the ends of fields.
        qsizetype scanned = 0;
        qsizetype fieldStart = 0;
        /// The value of its first whole length field, as the text reads it.
        std::optional<QString> length;
        /// The characters before `counted`, where a character begins, come to so many UTF-16 units.
        qsizetype counted = 0;
        qsizetype units = 0;
    };

    QByteArrayView unread() const { return QByteArrayView(m_buffer).sliced(m_position); }
    std::optional<QByteArrayView> takePayload(char marker);
    QStringList decode(QByteArrayView payload, const ChannelKeys& keys);
    std::optional<QString> takePlainMessage();
    void noteField(QByteArrayView message, qsizetype end);
    bool isComplete(QByteArrayView message);

    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_inOverlongMessage = false;
    PlainMessage m_plain;

    QString m_key;
    DESCrypto m_cipher;
    Zlib::Inflater m_inflater{maxInflatedFrame};
};
