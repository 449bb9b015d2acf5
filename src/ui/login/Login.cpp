/*
 * Lays out the login screen from top to bottom and wires its buttons to the handlers inherited
 * from LoginCB. The constructor works in two stages: it first makes the controls, storing those
 * that the base class needs in inherited pointers, and then lets createCompleteHandler() bring
 * them to their opening state. After that the base class drives them through its own signals.
 */
#include "ui/login/Login.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "skins/Pictures.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/login/LoginFooter.h"
#include "ui/shell/ZunoCB.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

Login::Login()
{
    addCredentialRows();
    addOptions();
    addTermsRow();

    submit = newDefaultButton(u"Login"_s, "imgLogin");
    card()->addWidget(submit);
    connect(submit, &Button::clicked, this, &Login::btnLogin_clickHandler);

    addLinks();
    footer = new LoginFooter(oZuno->session);
    setFooter(footer);
    addCloseControl();
    addPartnerLogo();
    // Comes last because it works on the remember box and the Forgot Password link, which the
    // steps above create.
    createCompleteHandler();
}

void Login::addOptions()
{
    chkRememberMyId = newRememberBox();
    tglBtnStreaming = new ToggleSwitch(ToggleSwitch::Skin::Streaming);
    tglBtnStreaming->setObjectName("tglBtnStreaming");
    tglBtnStreaming->setAccessibleName(u"Login mode"_s);
    tglBtnStreaming->setChecked(true);

    auto* row = new QHBoxLayout;
    card()->addLayout(row);
    row->addWidget(chkRememberMyId);
    row->addStretch();
    row->addWidget(tglBtnStreaming);
}

void Login::addLinks()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    card()->addLayout(row);
    const auto addLink = [&](const QString& caption, const QString& picture, const char* name, auto handler) {
        auto* link = new Button(caption, Button::Kind::Link);
        link->setObjectName(name);
        link->setIcon(pictureIcon(picture, themeColors().accent));
        row->addWidget(link, link->sizeHint().width()); // Equal shares would crowd the long captions.
        connect(link, &Button::clicked, this, handler);
        return link;
    };
    addLink(u"Register"_s, Img_login_settings, "btnRegister", &Login::btnRegister_clickHandler);
    addLink(u"Change Password"_s, Img_login_changePswd, "btnChangePwd", &Login::btnChangePwd_clickHandler);
    // Of the three links only this one is kept in a member, since LoginCB shows or hides it as the
    // settings change.
    btnForgotPwd =
        addLink(u"Forgot Password"_s, Img_login_forgotPswd, "btnForgotPwd", &Login::btnForgotPwd_clickHandler);
}
