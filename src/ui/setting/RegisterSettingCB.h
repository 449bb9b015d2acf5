#pragma once

#include "ui/login/FormScreen.h"
#include "ui/login/NetworkWatch.h"

class Label;

/// Takes the address of a broker's settings page and the broker code, and downloads the settings.
class RegisterSettingCB : public FormScreen {
    Q_OBJECT

protected:
    /// One value: its label shows in the viewing state, its input in the editing state.
    struct Value {
        Label* label = nullptr;
        TextInput* input = nullptr;
    };

    RegisterSettingCB();

    /// The layout calls it once its controls exist.
    void createCompleteHandler();

    void btnUpdate_clickHandler();
    void btnClear_clickHandler();
    void btnBack_clickHandler();

    Value brokerIPOrDNS;
    Value brokerVDir;
    Value brokerCode;
    Button* btnUpdate = nullptr;
    Button* btnClear = nullptr;
    Button* btnCancel = nullptr;
    IconButton* btnBack = nullptr;
    IconButton* btnClose = nullptr;

private:
    void viewActivate() override;
    void setEditable(bool editable);
    bool isValidData();
    void startDownload();
    void download();
    void onAnswer(const QString& answer);
    void onFailure();
    void applySettings(const QStringList& fields);
    void endDownload(const QString& text, int type);

    NetworkWatch m_network;
    bool bEditable = false;
    int attemptCount = 0;
    QString sBrokerURL;
    QString sBrokerCode;
};
