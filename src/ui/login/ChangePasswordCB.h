#pragma once

#include "ui/login/CredentialsScreen.h"

/// Pushed with the change-password screen when a login has met an expired password.
struct ExpiredLogin {
    QString memberId;
    QString userId;
};

/// Sets a new password before the login, and logs in with it.
class ChangePasswordCB : public CredentialsScreen {
    Q_OBJECT

protected:
    ChangePasswordCB();

    void btnSubmit_clickHandler();
    void btnClear_clickHandler();

    RadioButton* rdbModeLite = nullptr;
    RadioButton* rdbModeStreaming = nullptr;

private:
    void viewActivate() override;
    void onRefused(const QString& text, int code);
};
