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
    QByteArrayView unread() const { return QByteArrayView(m_buffer).sliced(m_position); }
    std::optional<QByteArrayView> takePayload(char marker);
    QStringList decode(QByteArrayView payload, const ChannelKeys& keys);
    std::optional<QString> takePlainMessage();

    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_inOverlongMessage = false;

    QString m_key;
    DESCrypto m_cipher;
    Zlib::Inflater m_inflater{maxInflatedFrame};
};
