#pragma once

#include "common/Clock.h"
#include "ui/login/SecondFactorPanel.h"

struct SecondFactorVerdict;

/// Asks for the 2FA password that the broker has sent, and can have a new one sent.
class QuorixGCB : public SecondFactorPanel {
    Q_OBJECT

protected:
    explicit QuorixGCB(const SecondFactorPrompt& request);

    /// For the layout class, once the controls exist.
    void createCompleteHandler();
    void submit() override;
    void cancel() override;
    void btnRegenerate_ClickHandler();

    TextInput* txtCipher = nullptr;
    Label* lblMatrixMsg = nullptr;
    Button* btnRegenerate = nullptr;
    Label* lblTimer = nullptr;

private:
    void successCallbackAuthStatus(const QString& answer);
    void successCallbackRegenStatus(const QString& answer);
    FailureCallback failWith(QLatin1StringView text);
    void showVerdict(const SecondFactorVerdict& verdict);
    bool mayRegenerate() const;
    void setTimerValue(int secondsLeft);

    /// How long Regenerate rests after each press; 0 for not at all.
    const int nCoolingSeconds;
    const bool m_showsCountdown;
    int m_secondsLeft = 0;
    Timer m_cooling;
};

/// The cipher panel of the second-factor pop-up, in the broker's wording.
class QuorixG : public QuorixGCB {
    Q_OBJECT

public:
    explicit QuorixG(const SecondFactorPrompt& request);
};
