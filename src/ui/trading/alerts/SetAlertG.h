#pragma once

#include "bl/trading/alerts/AlertForm.h"

#include <QWidget>

class Button;
class CallDown;
class Label;
class TextInput;
class ToggleSwitch;

/// The form on which the condition of a price alert is entered.
class SetAlertG : public QWidget {
    Q_OBJECT

public:
    /// `scrip` may be null.
    explicit SetAlertG(const ScripPtr& scrip);

    /// Fills the three drop-downs, which are empty until then.
    void offer(const PickList& operators);
    AlertForm form() const;

    Button* const btnSubmit;

private:
    QLayout* createFields();
    QLayout* createSwitches();
    QLayout* createButtons();

    void setScrip(const ScripPtr& scrip);
    void symbolLookupClick();
    void cParam1_changeHandler();
    void cParam2_changeHandler();
    void clear();

    ScripPtr oScrip;
    Label* lblScrip;
    CallDown* cParam1;
    CallDown* cOperator;
    CallDown* cParam2;
    TextInput* txtUserInput;
    TextInput* txtRemarks;
    ToggleSwitch* chkPopUpMessage;
    ToggleSwitch* chkSMS;
    ToggleSwitch* chkEmail;
    ToggleSwitch* chkBoxValidity;
};
