#pragma once

#include "common/AppHost.h"

#include <QStringList>

/// Stands in for the application and notes what was asked of it.
struct RecordingHost final : AppHost {
    int expiries = 0;
    QList<int> failures;
    QStringList popups;
    QStringList notices;
    QStringList addresses;

    void sessionExpired() override { ++expiries; }
    void handleHTTPException(int code) override { failures << code; }
    void displayPopup(const QString& text, int /*type*/) override { popups << text; }
    void ShowTriggeredAlert(const QString& text) override { notices << text; }

    bool openAddress(const QString& address) override
    {
        addresses << address;
        return true;
    }
};
