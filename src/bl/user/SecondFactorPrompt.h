#pragma once

#include <QString>

/// What the second-factor pop-up is opened with.
struct SecondFactorPrompt {
    QString userId{};
    QString memberId{};
    /// One of the `SecondLevelAuth_` occasions.
    int mode = 0;
    int vendor = 0;
    /// The cipher panel may offer to regenerate the cipher.
    bool cipherLinkEnabled = false;
    int cipherValidity = 0;
    QString cipherMessage{};
};
