#include "ui/login/ChangePasswordCB.h"

#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/bus/CustomEvent.h"
#include "ui/components/TextInput.h"

using namespace Constants;
using namespace Qt::StringLiterals;

ChangePasswordCB::ChangePasswordCB()
    : CredentialsScreen(u"Change Password"_s, LoginFlow::Purpose::PasswordChange)
{
    connect(this, &View::activated, this, &ChangePasswordCB::viewActivate);
    connect(&flow, &LoginFlow::refused, this, &ChangePasswordCB::onRefused);
}

void ChangePasswordCB::viewActivate()
{
    const auto expired = payload<ExpiredLogin>(pushedData());
    if (B_VOSKAL_ENABLED)
        txtMemberId->setText(expired.memberId);
    txtLogin->setText(expired.userId);
    focusFirstEmptyBox();
}

void ChangePasswordCB::onRefused(const QString& /*text*/, int code)
{
    if (code != C_V_LOGIN_PWD_REPEATED)
        return;
    txtNewPassword->clear();
    txtConfirmPassword->clear();
    txtNewPassword->setFocus();
}

void ChangePasswordCB::btnSubmit_clickHandler()
{
    submitForm(rdbModeStreaming->isChecked());
}

void ChangePasswordCB::btnClear_clickHandler()
{
    for (TextInput* box : {txtMemberId, txtLogin, txtPassword, txtNewPassword, txtConfirmPassword})
        box->clear();
    focusFirstEmptyBox();
}
