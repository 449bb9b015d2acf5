#pragma once

#include "common/Callback.h"
#include "ui/components/PopUpPanel.h"

class TextInput;

/// Asks for the name under which the broker's own list is to be saved.
class SetDefaultProfileNamePopup : public PopUpPanel {
    Q_OBJECT

public:
    /// The callback gets the name as it was typed.
    explicit SetDefaultProfileNamePopup(Callback<const QString&> onNamed);

private:
    void submit();

    Callback<const QString&> funcSetProfileName;
    TextInput* txtProfileName;
};
