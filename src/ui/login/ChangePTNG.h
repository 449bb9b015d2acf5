#pragma once

#include "ui/login/RequestPanel.h"

/// Changes the logged-in user's PTN. It reports in message boxes, and closes after a success.
class ChangePTNGCB : public RequestPanel {
    Q_OBJECT

protected:
    void submit() override;

    TextInput* txtPTN = nullptr;
    TextInput* txtNewPTN = nullptr;
    TextInput* txtConfirmPTN = nullptr;

private:
    bool validatePTN();
    void setPTN();
    void successCallbackAuthStatus(const QString& answer);
    void failCallbackAuthStatus();
};

class ChangePTNG : public ChangePTNGCB {
    Q_OBJECT

public:
    ChangePTNG();
};
