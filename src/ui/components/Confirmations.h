#pragma once

#include "common/Callback.h"
#include "common/OrderSummary.h"
#include "ui/components/PopUpPanel.h"

#include <QList>

/// What the two confirmations do: on Yes or No close, and then call back. Enter says Yes and the back key No.
class ConfirmationCB : public PopUpPanel {
    Q_OBJECT

protected:
    ConfirmationCB();

    void setCallbacks(Callback<> success, Callback<> fail);

    Button* btnYes;
    Button* btnNo;

private:
    void btnYes_clickHandler();
    void btnNo_clickHandler();

    Callback<> m_success;
    Callback<> m_fail;
};

/// Asks a yes-or-no question.
class ConfirmationAlerts : public ConfirmationCB {
    Q_OBJECT

public:
    ConfirmationAlerts();

    void setMessage(const QString& text, Callback<> success = {}, Callback<> fail = {});
    /// For a question whose careful answer is No: Return then says No, and No is the button that stands out.
    void makeNoTheDefault();

private:
    Label* txtaMessage;
};

/// Shows an order and asks whether to send it.
class ConfirmationOrder : public ConfirmationCB {
    Q_OBJECT

public:
    ConfirmationOrder();

    void setMessage(const OrderSummary& oOrderObject, Callback<> success, Callback<> fail);

private:
    QList<Label*> m_values;
};
