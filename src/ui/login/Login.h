#pragma once

#include "ui/login/LoginCB.h"

/// The layout of the login screen.
class Login final : public LoginCB {
    Q_OBJECT

public:
    Login();

private:
    void addOptions();
    void addLinks();
};
