#pragma once

#include "standin/Server.h"

#include <QMap>

namespace standin {

/// Serves what needs no login: the settings page, links, timings, memberships, and the pages that a browser opens.
class SettingsDesk final {
public:
    enum Position { MemberIds = 2, Compression = 3, SocketCipher = 4, ForceLogin = 28, TermsCheck = 42 };

    explicit SettingsDesk(Server& server);
    Q_DISABLE_COPY_MOVE(SettingsDesk)

    /// Replaces a field of the settings page. `Compression` and `SocketCipher` switch the server's frames as well.
    void set(int position, const Word& value);
    /// All 68 fields, once the server has started.
    QStringList fields() const;

private:
    void sendSettings(const Request& request) const;

    Server& m_server;
    QMap<int, QString> m_replaced;
};

} // namespace standin
