/*
 * Collects the scrip, the condition, the remarks and the delivery choices of an alert, and hands
 * them out as one AlertForm when asked; it neither checks nor sends them. Control runs from left
 * to right: the first parameter decides what the second may be and which characters the value
 * accepts, and the second decides whether a value can be typed at all. The drop-down handlers
 * therefore run after every programmatic change here as well as after the user's own.
 */
#include "ui/trading/alerts/SetAlertG.h"

#include "common/AlertVocabulary.h"
#include "common/Numbers.h"
#include "common/ScreenValues.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/FormField.h"
#include "ui/components/Label.h"
#include "ui/components/TextInput.h"
#include "ui/components/ToggleSwitch.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"

#include <QGridLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int buttonWidth = 100;

} // namespace

SetAlertG::SetAlertG(const ScripPtr& scrip)
    : btnSubmit(withName(new Button(u"Set"_s, Button::Kind::Primary), "btnSubmit"))
    , lblScrip(withName(new Label({}, u"fs14 txtbd"_s), "lblScrip"))
    , cParam1(withName(new CallDown, "cParam1"))
    , cOperator(withName(new CallDown, "cOperator"))
    , cParam2(withName(new CallDown, "cParam2"))
    , txtUserInput(withName(new TextInput, "txtUserInput"))
    , txtRemarks(withName(new TextInput, "txtRemarks"))
    , chkPopUpMessage(withName(new ToggleSwitch, "chkPopUpMessage"))
    , chkSMS(withName(new ToggleSwitch, "chkSMS"))
    , chkEmail(withName(new ToggleSwitch, "chkEmail"))
    , chkBoxValidity(withName(new ToggleSwitch, "chkBoxValidity"))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(Metrics::margin);

    auto* lookup = new IconButton(Img_lookup, u"Look up scrip"_s);
    auto* scripRow = new QHBoxLayout;
    scripRow->setSpacing(Metrics::gap);
    scripRow->addWidget(lblScrip);
    scripRow->addWidget(lookup);
    scripRow->addStretch();
    column->addLayout(scripRow);
    column->addLayout(createFields());
    column->addLayout(createSwitches());
    column->addStretch();
    column->addLayout(createButtons());

    // The same limit that the caption of the field announces to the user.
    txtRemarks->setRestrict(TextInputRestrictAlphNumeric);
    connect(lookup, &IconButton::clicked, this, &SetAlertG::symbolLookupClick);
    connect(cParam1, &CallDown::change, this, &SetAlertG::cParam1_changeHandler);
    connect(cParam2, &CallDown::change, this, &SetAlertG::cParam2_changeHandler);
    // The order matters: clear() also drops the scrip, so the given one has to be set after it.
    clear();
    setScrip(scrip);
}

QLayout* SetAlertG::createFields()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(Metrics::gap);
    grid->addLayout(captioned(u"Alert when"_s, cParam1), 0, 0);
    grid->addLayout(captioned(u"Is"_s, cOperator), 0, 1);
    grid->addLayout(captioned(u"Compared with"_s, cParam2), 0, 2);
    grid->addLayout(captioned(u"Value"_s, txtUserInput), 1, 2);
    // Remarks takes the first two columns, which leaves Value directly under "Compared with", the
    // drop-down that enables it.
    grid->addLayout(captioned(u"Remarks (letters and digits)"_s, txtRemarks), 1, 0, 1, 2);
    // Spare width is shared 3 to 1 to 3, as the operators need less room than the parameters: of
    // 70 spare pixels the middle column gets about 10.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 3);
    return grid;
}

QLayout* SetAlertG::createSwitches()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::margin);
    row->addLayout(captioned(u"Pop-up"_s, chkPopUpMessage));
    row->addLayout(captioned(u"SMS"_s, chkSMS));
    row->addLayout(captioned(u"E-mail"_s, chkEmail));
    // The stretch sets the validity switch apart from the three ways of delivery.
    row->addStretch();
    row->addLayout(captioned(u"GTC"_s, chkBoxValidity));
    chkBoxValidity->setToolTip(u"Good till cancelled"_s);
    return row;
}

QLayout* SetAlertG::createButtons()
{
    auto* btnClear = new Button(u"Clear"_s);
    connect(btnClear, &Button::clicked, this, &SetAlertG::clear);

    auto* row = new QHBoxLayout;
    row->setSpacing(Metrics::gap);
    row->addStretch();
    for (Button* button : {btnSubmit, btnClear}) {
        button->setMinimumWidth(buttonWidth);
        row->addWidget(button);
    }
    return row;
}

void SetAlertG::offer(const PickList& operators)
{
    cOperator->setDataProvider(operators);
    cParam1->setDataProvider(AlertForm::firstParameters());
    // Called directly, so that the third drop-down and the value field match the new first
    // parameter without depending on a change signal.
    cParam1_changeHandler();
}

// A snapshot of the controls as they stand. The scrip may be null and the texts empty, so the
// caller has to test the result before it sends anything.
AlertForm SetAlertG::form() const
{
    return {
        .scrip = oScrip,
        .parameter1 = cParam1->selectedData(),
        .comparison = cOperator->selectedData(),
        .parameter2 = cParam2->selectedData(),
        .value = txtUserInput->text(),
        .remarks = txtRemarks->text(),
        .byPopUp = chkPopUpMessage->isChecked(),
        .bySms = chkSMS->isChecked(),
        .byEmail = chkEmail->isChecked(),
        .goodTillCancelled = chkBoxValidity->isChecked(),
    };
}

void SetAlertG::setScrip(const ScripPtr& scrip)
{
    // Null is a valid state, in which the label asks the user to choose.
    oScrip = scrip;
    lblScrip->setText(scrip ? scrip->description() : u"Select Scrip"_s);
}

void SetAlertG::symbolLookupClick()
{
    SymbolLookupPopup* lookup = ZunoCB::getInstance()->displaySymbolLookupPopup(
        ScripLookup_Activity_OrderEntryChangeScrip, ScripLookup_Mode_Single_Select);
    EventTarget::of(lookup).addEventListener(CustomEvent::SCRIP_ADD, this, [this, lookup](CustomEvent& event) {
        // A pick counts only once the lookup has agreed to close; otherwise the form keeps its
        // scrip and its texts.
        if (!lookup->closePopUp())
            return;
        // The value and the remarks were written for the previous scrip, so they go. The
        // parameters, the operator and the switches stay.
        txtUserInput->clear();
        txtRemarks->clear();
        setScrip(payload<ScripPick>(event.oData).Scrip);
    });
}

void SetAlertG::cParam1_changeHandler()
{
    // Nothing is selected while the drop-downs are still empty. The lists are then left alone, but
    // the value field is still brought into line below.
    if (cParam1->selectedItem()) {
        const int parameter = Utilities::toInt(cParam1->selectedData());
        cParam2->setDataProvider(AlertForm::secondParameters(parameter));
        txtUserInput->setRestrict(AlertForm::valueCharacters(parameter));
    }
    cParam2_changeHandler();
}

void SetAlertG::cParam2_changeHandler()
{
    const bool usesValue = Utilities::toInt(cParam2->selectedData()) == C_V_SETALERTS_USEVALUE;
    // The field is emptied as well as disabled, because form() reads its text regardless and would
    // otherwise pass on a number that the condition does not use.
    txtUserInput->setEnabled(usesValue);
    if (!usesValue)
        txtUserInput->clear();
}

void SetAlertG::clear()
{
    txtRemarks->clear();
    // The comparison is true for one switch, so the pop-up is turned on and SMS, e-mail and GTC
    // are turned off.
    for (ToggleSwitch* toggle : {chkPopUpMessage, chkSMS, chkEmail, chkBoxValidity})
        toggle->setChecked(toggle == chkPopUpMessage);
    cParam1->setSelectedItemByIndex(0);
    cOperator->setSelectedItemByIndex(0);
    // The handler reads the first drop-down, so it has to follow the reset to index 0.
    cParam1_changeHandler();
    setScrip(nullptr);
}
