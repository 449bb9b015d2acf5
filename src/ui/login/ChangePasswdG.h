#pragma once

#include "ui/login/RequestPanel.h"

/// Changes the logged-in user's password. It reports in its error line, and stays open after a success.
class ChangePasswdGCB : public RequestPanel {
    Q_OBJECT

protected:
    void submit() override;
    void btnPasswdPolicy_clickHandler();
    static bool hasPasswordPolicy();

    TextInput* txtLogin = nullptr;
    TextInput* txtPassword = nullptr;
    TextInput* txtNewPassword = nullptr;
    TextInput* txtConfirmPassword = nullptr;

private:
    void successChangePasswordCallBack(const QString& answer);
    void failCallback();
};

class ChangePasswdG : public ChangePasswdGCB {
    Q_OBJECT

public:
    ChangePasswdG();

private:
    TextInput* addId(const char* name, const QString& caption, const QString& id);
};
