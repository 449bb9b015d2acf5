#pragma once

#include "ui/login/ChangePasswordCB.h"

/// The layout of the change-password screen.
class ChangePassword final : public ChangePasswordCB {
    Q_OBJECT

public:
    ChangePassword();

private:
    void addOptions();
    void addButtons();
};
