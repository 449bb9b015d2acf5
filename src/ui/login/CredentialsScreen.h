#pragma once

#include "bl/user/FormChecks.h"
#include "bl/user/LoginFlow.h"
#include "ui/components/Button.h"
#include "ui/login/FormScreen.h"

class TermsRow;

/// A screen that ends in a login: it takes the ids and the password, and shows the user how the attempt goes.
class CredentialsScreen : public FormScreen {
    Q_OBJECT

protected:
    CredentialsScreen(const QString& title, LoginFlow::Purpose purpose);

    /// Adds the member id, user id and password rows.
    void addCredentialRows();
    TextInput* addPasswordInput(const QString& caption, const char* name);
    static CheckBox* newRememberBox();
    /// Adds the terms row to the card; `submit` then waits for its box where the broker wants that.
    void addTermsRow();

    /// Fits the form to the broker settings in force, and unticks the terms box.
    void applyBrokerSettings();
    /// Puts the cursor into the first of the shown boxes that is empty.
    void focusFirstEmptyBox();
    /// Checks the form, and starts the attempt or shows what is wrong.
    void submitForm(bool streaming);

    LoginFlow flow;

    // Made by the layout. The login screen has no boxes for a new password.
    TextInput* txtMemberId = nullptr;
    TextInput* txtLogin = nullptr;
    TextInput* txtPassword = nullptr;
    TextInput* txtNewPassword = nullptr;
    TextInput* txtConfirmPassword = nullptr;
    CheckBox* chkRememberMyId = nullptr;
    Button* submit = nullptr;

private:
    TextInput* addIdInput(const QString& caption, const char* name);
    /// In the order of `PasswordForm::Field`.
    QList<TextInput*> boxes() const;
    PasswordForm typedForm() const;
    void show2FAScreen(const SecondFactorPrompt& prompt);

    const LoginFlow::Purpose m_purpose;
    TermsRow* hGrpTCLinks = nullptr;
};
