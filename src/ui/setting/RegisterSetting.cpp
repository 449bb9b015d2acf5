/*
 * Builds the controls of the broker settings screen, connects them to the handlers of the base
 * class and then lets that class fill them. The base class only declares the control pointers, so
 * they are null until this constructor sets them.
 */
#include "ui/setting/RegisterSetting.h"

#include "css/Theme.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

RegisterSetting::RegisterSetting()
{
    auto* hint = new Label(u"Your broker gives you these details."_s, u"fs12"_s);
    hint->setColor(themeColors().mutedText);
    card()->insertWidget(0, hint);

    brokerIPOrDNS = addValue(u"Broker IP/DNS"_s, "lblBrokerIPOrDNS", "txtBrokerIPOrDNS");
    brokerVDir = addValue(u"Virtual Directory"_s, "lblBrokerVDir", "txtBrokerVDir");
    brokerCode = addValue(u"Broker Code"_s, "lblBrokerCode", "txtBrokerCode");

    // The caption is left empty because setEditable sets it for the current state.
    btnUpdate = newDefaultButton({}, "btnUpdate");
    btnClear = newButton(u"Clear"_s, "btnClear");
    btnCancel = newButton(u"Back"_s, "btnCancel");
    addButtonRow({btnUpdate, btnClear, btnCancel});
    btnBack = addBackControl();
    btnClose = addCloseControl();
    addPartnerLogo();

    connect(btnUpdate, &Button::clicked, this, &RegisterSetting::btnUpdate_clickHandler);
    connect(btnClear, &Button::clicked, this, &RegisterSetting::btnClear_clickHandler);
    connect(btnCancel, &Button::clicked, this, &RegisterSetting::btnBack_clickHandler);
    connect(btnBack, &Button::clicked, this, &RegisterSetting::btnBack_clickHandler);
    // Must come last, since it uses the values and buttons created above.
    createCompleteHandler();
}

// Adds two rows under the same caption, one for the label and one for the input; setEditable shows
// one and hides the other.
RegisterSetting::Value RegisterSetting::addValue(const QString& caption, const char* labelName, const char* inputName)
{
    auto* label = new Label({}, u"fs13 txtbd"_s);
    label->setObjectName(labelName);
    label->setElided(true);
    addRow(caption, label);
    return {label, addInput(caption, inputName)};
}
