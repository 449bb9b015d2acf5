#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace standin {

struct FrameMode {
    bool enciphered = true;
    bool compressed = true;
};

/// One frame for the terminal, holding all of `messages`. `sessionKey` is empty before the socket login.
QByteArray buildFrame(const QStringList& messages, FrameMode mode, const QString& sessionKey);

/// Takes the bytes of the first request off `stream`; nothing while it is incomplete.
std::optional<QByteArray> takeSocketRequest(QByteArray& stream);
/// The message in a request; nothing when any byte of the wrapper or the frame is not what it must be.
std::optional<QString> readSocketRequest(const QByteArray& request, FrameMode mode, const QString& sessionKey);

} // namespace standin
