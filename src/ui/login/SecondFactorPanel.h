#pragma once

#include "bl/user/SecondFactorPrompt.h"
#include "ui/login/RequestPanel.h"

/// What the token panel and the cipher panel share. An accepted value raises the bubbling event of the prompt's mode on
/// the panel, and then closes it.
class SecondFactorPanel : public RequestPanel {
    Q_OBJECT

protected:
    explicit SecondFactorPanel(SecondFactorPrompt request);

    /// Empty before a login has succeeded.
    QString sessionToken() const;
    /// Tells the user of "-102" or an HTTP status; true if it was either.
    bool reportChannelFailure(const QString& answer);
    /// Lets the next keys replace a spent value. Masked, it is easily typed on to, and a wrong try counts at the
    /// broker.
    static void offerToRetype(TextInput* box);
    /// For a value that could not be sent, after `beginRequest`.
    void refuseValue();
    void confirm();

    const SecondFactorPrompt prompt;
};
