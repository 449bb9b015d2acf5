#pragma once

#include "bl/user/RememberedIds.h"
#include "ui/login/AutoSettings.h"
#include "ui/login/CredentialsScreen.h"
#include "ui/login/NetworkWatch.h"

class LoginFooter;
class ToggleSwitch;

/// The first screen of every session: gets the broker settings in place, then logs the user in.
class LoginCB : public CredentialsScreen {
    Q_OBJECT

protected:
    LoginCB();

    /// The layout calls it once its controls exist.
    void createCompleteHandler();

    void btnLogin_clickHandler();
    void btnRegister_clickHandler();
    void btnChangePwd_clickHandler();
    void btnForgotPwd_clickHandler();

    ToggleSwitch* tglBtnStreaming = nullptr;
    Button* btnForgotPwd = nullptr;
    LoginFooter* footer = nullptr;

private:
    void viewActivate() override;
    void viewDeactivate() override;
    void onSettingsApplied();
    void onSettingsGivenUp();
    void onNetworkLost();
    void recallIds();
    void recallMemberId();

    std::optional<RememberedIds> m_recalledIds;
    NetworkWatch m_network;
    AutoSettings m_settings;
    Timer m_forgotPasswordRefresh;
};
