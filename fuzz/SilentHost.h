#pragma once

#include "common/AppHost.h"

/// An application that ignores whatever it is asked.
struct SilentHost final : AppHost {
    void sessionExpired() override {}
    void handleHTTPException(int /*code*/) override {}
    void displayPopup(const QString& /*text*/, int /*type*/) override {}
    int displayNotice(const QString& /*text*/) override { return ++m_lastNotice; }
    void closeNotice(int /*handle*/) override {}
    void ShowTriggeredAlert(const QString& /*text*/) override {}
    bool openAddress(const QString& /*address*/) override { return false; }

private:
    int m_lastNotice = 0;
};
