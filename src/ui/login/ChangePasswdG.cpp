#include "ui/login/ChangePasswdG.h"

#include "bl/user/AccountAnswers.h"
#include "bl/user/AccountRequests.h"
#include "bl/user/FormChecks.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "ui/components/Button.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

void ChangePasswdGCB::submit()
{
    const PasswordForm form = PasswordForm{.userId = txtLogin->text(),
                                           .password = txtPassword->text(),
                                           .newPassword = txtNewPassword->text(),
                                           .confirmPassword = txtConfirmPassword->text()}
                                  .tidied();
    if (const auto fault = FormChecks::checkPasswordChange(form)) {
        showError(fault->text);
        return;
    }
    const auto [onAnswer, onFailure] =
        beginRequest({this, &ChangePasswdGCB::successChangePasswordCallBack}, {this, &ChangePasswdGCB::failCallback});
    AccountRequests::SendChangePasswordReqeust(oZuno->session, form.password, form.newPassword, onAnswer, onFailure);
}

void ChangePasswdGCB::successChangePasswordCallBack(const QString& answer)
{
    if (Utilities::toInt(answer) == C_V_WEBSERVER_EXCEPTION) {
        oZuno->handleHTTPException(C_V_WEBSERVER_EXCEPTION);
        return;
    }
    const auto outcome = AccountAnswers::readChangeAnswer(answer);
    if (!outcome)
        failCallback();
    else if (outcome->changed)
        showSuccess(outcome->message);
    else
        showError(outcome->message);
}

void ChangePasswdGCB::failCallback()
{
    showError(u"Unable to Change Password"_s);
}

bool ChangePasswdGCB::hasPasswordPolicy()
{
    return !C_S_ZUNO_TESSAN_URL.trimmed().isEmpty() && !C_S_TESSAN_PWDPOLICY_URL.trimmed().isEmpty();
}

void ChangePasswdGCB::btnPasswdPolicy_clickHandler()
{
    oZuno->openAddress(C_S_ZUNO_TESSAN_URL + C_S_TESSAN_PWDPOLICY_URL);
}

ChangePasswdG::ChangePasswdG()
{
    const User* user = oZuno->session.user.get();
    if (B_VOSKAL_ENABLED)
        addId("txtMemberId", u"Member Id"_s, user ? user->sGroupId : QString());
    txtLogin = addId("txtLogin", u"User Id"_s, user ? user->sUserId : QString());
    txtPassword = addSecretInput("txtPassword", u"Password"_s, C_V_PASSWORD_LENGTH);
    txtNewPassword = addSecretInput("txtNewPassword", u"New Password"_s, C_V_PASSWORD_LENGTH);
    txtConfirmPassword = addSecretInput("txtConfirmPassword", u"Confirm Password"_s, C_V_PASSWORD_LENGTH);

    if (hasPasswordPolicy()) {
        auto* link = new Button(u"Password Policy"_s, Button::Kind::Link);
        addSideControl(link, "lblPwdPolicy");
        connect(link, &Button::clicked, this, &ChangePasswdG::btnPasswdPolicy_clickHandler);
    }
}

TextInput* ChangePasswdG::addId(const char* name, const QString& caption, const QString& id)
{
    TextInput* input = addInput(name, caption);
    input->setText(id);
    input->setEnabled(false);
    return input;
}
