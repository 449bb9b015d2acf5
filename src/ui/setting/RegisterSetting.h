#pragma once

#include "ui/setting/RegisterSettingCB.h"

/// The layout of the broker-settings screen.
class RegisterSetting final : public RegisterSettingCB {
    Q_OBJECT

public:
    RegisterSetting();

private:
    Value addValue(const QString& caption, const char* labelName, const char* inputName);
};
