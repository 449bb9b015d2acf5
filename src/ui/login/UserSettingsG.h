#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

class CallDown;
class ToggleSwitch;
class ZunoCB;

/// The user's tool settings. Three are kept on the device; the banned-scrip warning is kept by the broker.
class UserSettingsGCB : public HostedPanel {
    Q_OBJECT

protected:
    UserSettingsGCB();

    void setBannedScripWarning(bool warn);

    ZunoCB* const oZuno;
    CallDown* const ddlEQProductType;
    CallDown* const ddlDERProductType;
    CallDown* const ddlAdminMsgType;
    ToggleSwitch* const toggleSwitchBannedScripWarning;

private:
    void onWarningAnswer(const QString& answer);
    void onWarningFailed();
    void showWarningInForce();
};

class UserSettingsG : public UserSettingsGCB {
    Q_OBJECT

public:
    UserSettingsG();

private:
    QLayout* makeSettings();
    QLayout* makeButtons();
};
