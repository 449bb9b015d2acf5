#pragma once

#include "bl/user/SecondFactorPrompt.h"
#include "ui/components/PopUpPanel.h"

class RequestPanel;

/// A titled pop-up around one panel, which closes it.
class AccountPopup : public PopUpPanel {
    Q_OBJECT

protected:
    /// Takes over `panel`.
    AccountPopup(const QString& title, RequestPanel* panel);
};

/// Asks for the second factor in the vendor's way. The opener listens on it for the event of the prompt's mode.
class SecondLevelAuthPopup : public AccountPopup {
    Q_OBJECT

public:
    explicit SecondLevelAuthPopup(const SecondFactorPrompt& prompt);
};

class ChangePasswdPopup : public AccountPopup {
    Q_OBJECT

public:
    ChangePasswdPopup();
};

class ChangePTNPopup : public AccountPopup {
    Q_OBJECT

public:
    ChangePTNPopup();
};
