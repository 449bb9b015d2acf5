#include "communication/ChannelKeys.h"

#include "common/Settings.h"

using namespace Constants;

ChannelKeys ChannelKeys::current(bool loggedIn, const QString& sessionKey)
{
    return {bEncryption, bCompression, loggedIn, loggedIn ? sessionKey : STR_ENCRYPT_KEY};
}

char ChannelKeys::marker() const
{
    if (!encrypted)
        return compressed ? '\x05' : Frame::separator;
    if (compressed)
        return loggedIn ? '\x07' : '\x06';
    return loggedIn ? '\x04' : '\x03';
}
