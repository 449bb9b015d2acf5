/*
 * Runs the login screen around its form. Activation starts the network watch; once that reports a
 * network, setBrokerSettings() is called, and its outcome comes back as applied or gaveUp, upon
 * which the form is refreshed and the remembered member id is fitted to it again. Deactivation
 * stops both helpers. The handlers use controls that the derived layout creates, so none of them
 * may run before its constructor has made them.
 */
#include "ui/login/LoginCB.h"

#include "bl/user/BrokerAddresses.h"
#include "common/Editions.h"
#include "common/Settings.h"
#include "css/Customization.h"
#include "ui/components/AboutG.h"
#include "ui/components/TextInput.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/login/ChangePasswordCB.h"
#include "ui/login/LoginFooter.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr auto forgotPasswordDelay = 500ms;

} // namespace

LoginCB::LoginCB()
    : CredentialsScreen(Text_LoginTitle, LoginFlow::Purpose::Login)
    , m_network(*oZuno)
    , m_settings(*oZuno)
{
    connect(this, &View::activated, this, &LoginCB::viewActivate);
    connect(this, &View::deactivated, this, &LoginCB::viewDeactivate);
    connect(&m_network, &NetworkWatch::available, &m_settings, &AutoSettings::setBrokerSettings);
    connect(&m_network, &NetworkWatch::lost, this, &LoginCB::onNetworkLost);
    connect(&m_settings, &AutoSettings::applied, this, &LoginCB::onSettingsApplied);
    connect(&m_settings, &AutoSettings::gaveUp, this, &LoginCB::onSettingsGivenUp);
    // An expired password takes both ids along to the change screen, whereas
    // btnChangePwd_clickHandler() opens the same screen without them.
    connect(&flow, &LoginFlow::passwordExpired, this, [this](const QString& memberId, const QString& userId) {
        oZuno->pushScreen(Screen::ChangePassword, ExpiredLogin{memberId, userId});
    });
}

void LoginCB::createCompleteHandler()
{
    applyBrokerSettings();
    recallIds();
    btnForgotPwd->setVisible(Editions::is(CLIENT_TOLMAR) || hasForgotPasswordPage());
}

void LoginCB::viewActivate()
{
    focusFirstEmptyBox();
    m_network.start();
}

void LoginCB::viewDeactivate()
{
    m_network.stop();
    m_settings.stop();
}

void LoginCB::onSettingsApplied()
{
    footer->grpAbout->setAboutDetails();
    applyBrokerSettings();
    recallMemberId();
    focusFirstEmptyBox();
    btnForgotPwd->setVisible(Editions::is(CLIENT_TOLMAR));
    // Up to this moment the edition alone decides whether the link shows; after the delay
    // hasForgotPasswordPage() takes over.
    m_forgotPasswordRefresh.once(forgotPasswordDelay, [this] { btnForgotPwd->setVisible(hasForgotPasswordPage()); });
}

void LoginCB::onSettingsGivenUp()
{
    // An answer that broke off has still applied its first fields.
    applyBrokerSettings();
    recallMemberId();
    focusFirstEmptyBox();
    btnForgotPwd->setVisible(Editions::is(CLIENT_TOLMAR));
}

void LoginCB::onNetworkLost()
{
    m_settings.setBrokerDefaultsettings();
    focusFirstEmptyBox();
}

/// The box says that it remembers the ids, so a form that opens after such a login holds them.
void LoginCB::recallIds()
{
    // Kept in a member rather than a local, because recallMemberId() needs the ids again each time
    // settings arrive.
    m_recalledIds = RememberedIds::read();
    if (!m_recalledIds)
        return;
    txtLogin->setText(m_recalledIds->userId);
    chkRememberMyId->setChecked(true);
    recallMemberId();
}

// Only while the box is shown, since a hidden one is sent all the same. Settings that arrive later may show or hide it.
void LoginCB::recallMemberId()
{
    // What the user typed is left alone. With "M1" remembered, a shown empty box gets "M1" and a
    // shown box with "M2" keeps it; a hidden box is cleared if it holds "M1" but not if it holds
    // "M2".
    if (!m_recalledIds)
        return;
    if (B_VOSKAL_ENABLED && txtMemberId->text().isEmpty())
        txtMemberId->setText(m_recalledIds->memberId);
    else if (!B_VOSKAL_ENABLED && txtMemberId->text() == m_recalledIds->memberId)
        txtMemberId->clear();
}

void LoginCB::btnLogin_clickHandler()
{
    submitForm(tglBtnStreaming->isChecked());
}

void LoginCB::btnRegister_clickHandler()
{
    oZuno->pushScreen(Screen::RegisterSetting);
}

void LoginCB::btnChangePwd_clickHandler()
{
    oZuno->pushScreen(Screen::ChangePassword);
}

void LoginCB::btnForgotPwd_clickHandler()
{
    oZuno->openAddress(forgotPasswordUrl());
}
