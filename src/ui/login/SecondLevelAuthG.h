#pragma once

#include "ui/login/SecondFactorPanel.h"

/// Asks for a token value or a PTN, or for two consecutive values to bring a token back into step.
class SecondLevelAuthGCB : public SecondFactorPanel {
    Q_OBJECT

protected:
    using SecondFactorPanel::SecondFactorPanel;

    void submit() override;
    void cancel() override;
    void btnSynchronize_clickHandler();

    TextInput* txtToken1 = nullptr;
    TextInput* txtToken2 = nullptr;
    Button* btnSynchronize = nullptr;

private:
    bool validateToken();
    void AuthenticateUser();
    void successCallbackAuthStatus(const QString& answer);
    void failCallbackAuthStatus();

    bool synchronizeVisible = false;
};

/// The token panel, for the second-factor pop-up and the order ticket. Of the prompt it needs the ids and the mode.
class SecondLevelAuthG : public SecondLevelAuthGCB {
    Q_OBJECT

public:
    explicit SecondLevelAuthG(const SecondFactorPrompt& request);
};
