#pragma once

#include "common/bus/DataManager.h"

#include <QObject>

class Session;

/// Hears, from login to logout, what the trading server sends unasked: participant ids, market status and notices.
class MessageManager final : public QObject, public ResponseListener {
public:
    explicit MessageManager(Session& session);

    void processMessage(const QString& message) override;

private:
    Session& m_session;
};
