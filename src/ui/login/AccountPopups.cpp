#include "ui/login/AccountPopups.h"

#include "common/WireValues.h"
#include "ui/login/ChangePTNG.h"
#include "ui/login/ChangePasswdG.h"
#include "ui/login/QuorixG.h"
#include "ui/login/SecondLevelAuthG.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int popUpWidth = 480;

RequestPanel* newSecondFactorPanel(const SecondFactorPrompt& prompt)
{
    if (prompt.vendor == C_V_VENDOR_CIPHER)
        return new QuorixG(prompt);
    return new SecondLevelAuthG(prompt);
}

} // namespace

AccountPopup::AccountPopup(const QString& title, RequestPanel* panel)
    : PopUpPanel(title)
{
    panel->closeCallback = {this, [this] { closePopUp(); }};
    body()->addWidget(panel);
    setInitialFocus(panel);
    setBackButton(panel->cancelButton());
    setPreferredSize({popUpWidth, 0});
}

SecondLevelAuthPopup::SecondLevelAuthPopup(const SecondFactorPrompt& prompt)
    : AccountPopup(u"Second Level Authentication"_s, newSecondFactorPanel(prompt))
{
}

ChangePasswdPopup::ChangePasswdPopup()
    : AccountPopup(u"Change Password"_s, new ChangePasswdG)
{
}

ChangePTNPopup::ChangePTNPopup()
    : AccountPopup(u"Change PTN"_s, new ChangePTNG)
{
}
