#pragma once

#include "common/AppHost.h"

#include <QMap>
#include <QStringList>

/// Stands in for the application and notes what was asked of it.
struct RecordingHost final : AppHost {
    int expiries = 0;
    QList<int> failures;
    QStringList popups;
    QStringList notices;
    QStringList addresses;
    /// The boxes of `displayNotice` that are still up, by handle. Their texts are in `popups` too.
    QMap<int, QString> noticesUp;
    /// The handles that `closeNotice` took down, in order.
    QList<int> noticesTakenDown;

    void sessionExpired() override { ++expiries; }
    void handleHTTPException(int code) override { failures << code; }
    void displayPopup(const QString& text, int /*type*/) override { popups << text; }
    void ShowTriggeredAlert(const QString& text) override { notices << text; }

    int displayNotice(const QString& text) override
    {
        popups << text;
        noticesUp.insert(++m_lastNotice, text);
        return m_lastNotice;
    }

    void closeNotice(int handle) override
    {
        if (noticesUp.remove(handle) != 0)
            noticesTakenDown << handle;
    }

    /// As if the user had pressed OK on the box.
    void userCloses(int handle) { noticesUp.remove(handle); }

    bool openAddress(const QString& address) override
    {
        addresses << address;
        return true;
    }

private:
    int m_lastNotice = 0;
};
