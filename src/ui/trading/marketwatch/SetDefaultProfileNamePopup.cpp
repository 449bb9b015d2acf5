/*
 * Asks for a profile name and hands it to a callback once the name is valid and the pop-up has
 * closed. Cancel closes the pop-up without calling back.
 */
#include "ui/trading/marketwatch/SetDefaultProfileNamePopup.h"

#include "bl/trading/watch/ProfileChanges.h"
#include "common/Validation.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

SetDefaultProfileNamePopup::SetDefaultProfileNamePopup(Callback<const QString&> onNamed)
    : PopUpPanel(u"Enter a name for the profile"_s)
    , funcSetProfileName(std::move(onNamed))
    , txtProfileName(new TextInput)
{
    setPreferredSize({380, 0});
    txtProfileName->setObjectName("txtProfileName");
    body()->addWidget(txtProfileName);
    setInitialFocus(txtProfileName);

    Button* btnOk = addButton(u"Ok"_s, Button::Kind::Primary);
    setDefaultButton(btnOk);
    connect(btnOk, &Button::clicked, this, &SetDefaultProfileNamePopup::submit);
    Button* btnCancel = addButton(u"Cancel"_s);
    setBackButton(btnCancel);
    connect(btnCancel, &Button::clicked, this, &PopUp::closePopUp);
}

void SetDefaultProfileNamePopup::submit()
{
    // The name is copied before closing, so the callback does not depend on the field.
    const QString name = txtProfileName->text();
    // A name that is empty or fails the check brings up a message and leaves this pop-up open,
    // with the typed text still there to correct.
    if (name.isEmpty() || !Utilities::IsAlphaNumericForProfile(name))
        ZunoCB::getInstance()->displayPopup(ProfileChanges::invalidNameText, ALERTYPE_INFO, txtProfileName);
    else if (closePopUp())
        funcSetProfileName(name);
}
