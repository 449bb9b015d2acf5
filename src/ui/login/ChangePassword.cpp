#include "ui/login/ChangePassword.h"

#include "common/Settings.h"
#include "skins/Skin.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

ChangePassword::ChangePassword()
{
    addCredentialRows();
    txtNewPassword = addPasswordInput(u"New Password"_s, "txtNewPassword");
    txtConfirmPassword = addPasswordInput(u"Confirm Password"_s, "txtConfirmPassword");
    addOptions();
    addTermsRow();
    addButtons();
    connect(addBackControl(), &Button::clicked, this, &ChangePassword::backKeyPressed);
    applyBrokerSettings();
}

void ChangePassword::addOptions()
{
    chkRememberMyId = newRememberBox();
    rdbModeLite = new RadioButton(C_S_LITE_MODE_CAPTION);
    rdbModeLite->setObjectName("rdbModeLite");
    rdbModeStreaming = new RadioButton(C_S_STREAM_MODE_CAPTION);
    rdbModeStreaming->setObjectName("rdbModeStreaming");
    rdbModeStreaming->setChecked(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::margin);
    card()->addLayout(row);
    row->addWidget(chkRememberMyId);
    row->addStretch();
    row->addWidget(rdbModeLite);
    row->addWidget(rdbModeStreaming);
}

void ChangePassword::addButtons()
{
    submit = newDefaultButton(u"Submit"_s, "btnSubmit");
    Button* btnClear = newButton(u"Clear"_s, "btnClear");
    Button* btnCancel = newButton(u"Cancel"_s, "btnCancel");
    addButtonRow({submit, btnClear, btnCancel});
    connect(submit, &Button::clicked, this, &ChangePassword::btnSubmit_clickHandler);
    connect(btnClear, &Button::clicked, this, &ChangePassword::btnClear_clickHandler);
    connect(btnCancel, &Button::clicked, this, &ChangePassword::backKeyPressed);
}
