#include "ui/login/CredentialsScreen.h"

#include "common/ScreenValues.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "ui/components/TextInput.h"
#include "ui/login/AccountPopups.h"
#include "ui/login/TermsRow.h"
#include "ui/shell/ZunoCB.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

CredentialsScreen::CredentialsScreen(const QString& title, LoginFlow::Purpose purpose)
    : FormScreen(title)
    , flow(oZuno->session, purpose, oZuno->getDeviceOS())
    , m_purpose(purpose)
{
    const auto inform = [this](const QString& text) { oZuno->displayPopup(text, ALERTYPE_INFO); };
    connect(&flow, &LoginFlow::progress, oZuno, &ZunoCB::displayIndicator);
    connect(&flow, &LoginFlow::progressEnded, oZuno, &ZunoCB::closeIndicator);
    connect(&flow, &LoginFlow::refused, this, inform);
    connect(&flow, &LoginFlow::fellBackToLite, this, inform);
    connect(&flow, &LoginFlow::failed, this,
            [this](const QString& text) { oZuno->displayPopup(text, ALERTYPE_ERROR); });
    connect(&flow, &LoginFlow::secondFactorNeeded, this, &CredentialsScreen::show2FAScreen);
    connect(&flow, &LoginFlow::done, this, [this] { oZuno->replaceScreens(Screen::MarketWatch); });
    connect(this, &View::deactivated, &flow, &LoginFlow::cancel);
}

TextInput* CredentialsScreen::addIdInput(const QString& caption, const char* name)
{
    TextInput* input = addInput(caption, name);
    input->setMaxChars(FormChecks::longestId);
    input->setRestrict(TextInputRestrictAlphNumeric);
    return input;
}

TextInput* CredentialsScreen::addPasswordInput(const QString& caption, const char* name)
{
    TextInput* input = addInput(caption, name);
    input->setMasked(true);
    return input;
}

void CredentialsScreen::addCredentialRows()
{
    txtMemberId = addIdInput(u"Member Id"_s, "txtMemberId");
    txtLogin = addIdInput(u"User Id"_s, "txtLogin");
    txtPassword = addPasswordInput(u"Password"_s, "txtPassword");
}

CheckBox* CredentialsScreen::newRememberBox()
{
    auto* box = new CheckBox(u"Remember my Id"_s);
    box->setObjectName("chkRememberMyId");
    return box;
}

void CredentialsScreen::addTermsRow()
{
    hGrpTCLinks = new TermsRow;
    card()->addWidget(hGrpTCLinks);
    connect(hGrpTCLinks->chkTC, &CheckBox::clicked, this, [this](bool ticked) { submit->setEnabled(ticked); });
    connect(hGrpTCLinks, &TermsRow::linkTapped, this, [this] { oZuno->openAddress(TERMS_AND_CONDITION_URL); });
}

void CredentialsScreen::applyBrokerSettings()
{
    for (TextInput* box : {txtPassword, txtNewPassword, txtConfirmPassword}) {
        if (box)
            box->setMaxChars(C_V_PASSWORD_LENGTH);
    }
    setRowVisible(txtMemberId, B_VOSKAL_ENABLED);
    hGrpTCLinks->setVisible(TERMS_AND_CONDITION_CHECK);
    hGrpTCLinks->chkTC->setChecked(false);
    submit->setEnabled(!TERMS_AND_CONDITION_CHECK);
}

QList<TextInput*> CredentialsScreen::boxes() const
{
    return {txtMemberId, txtLogin, txtPassword, txtNewPassword, txtConfirmPassword};
}

void CredentialsScreen::focusFirstEmptyBox()
{
    for (TextInput* box : boxes()) {
        if (box && !box->isHidden() && box->text().isEmpty()) {
            box->setFocus();
            return;
        }
    }
}

PasswordForm CredentialsScreen::typedForm() const
{
    const auto text = [](const TextInput* box) { return box ? box->text() : QString(); };
    return {text(txtMemberId), text(txtLogin), text(txtPassword), text(txtNewPassword), text(txtConfirmPassword)};
}

void CredentialsScreen::submitForm(bool streaming)
{
    const PasswordForm form = typedForm().tidied();
    const auto fault = m_purpose == LoginFlow::Purpose::Login ? FormChecks::checkLogin(form)
                                                              : FormChecks::checkLoginWithNewPassword(form);
    if (fault) {
        oZuno->displayPopup(fault->text, ALERTYPE_INFO, boxes().at(static_cast<int>(fault->field)));
        return;
    }
    flow.start({.memberId = form.memberId,
                .userId = form.userId,
                .password = form.password,
                .newPassword = form.newPassword,
                .streaming = streaming,
                .termsAccepted = hGrpTCLinks->chkTC->isChecked(),
                .rememberIds = chkRememberMyId->isChecked()});
}

void CredentialsScreen::show2FAScreen(const SecondFactorPrompt& prompt)
{
    SecondLevelAuthPopup* popUp =
        oZuno->displaySecondLevelAuthPopup(prompt.userId, prompt.memberId, prompt.mode, prompt.vendor,
                                           prompt.cipherLinkEnabled, prompt.cipherValidity, prompt.cipherMessage);
    const auto confirmed = prompt.mode == SecondLevelAuth_Login ? CustomEvent::SECONDLEVELAUTH_LOGIN
                                                                : CustomEvent::SECONDLEVELAUTH_CHANGE_PWD;
    EventTarget::of(popUp).addEventListener(confirmed, &flow, &LoginFlow::confirmSecondFactor);
}
