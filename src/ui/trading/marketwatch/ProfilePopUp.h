#pragma once

#include "ui/components/PopUpPanel.h"

#include <any>

class Session;

/// The pop-up around the management panel. The user's way out of it raises `NEW_PROFILE`, whose `oData` is the new
/// `Profile` if one was named.
class ProfilePopUp : public PopUpPanel {
    Q_OBJECT

public:
    explicit ProfilePopUp(Session& session);

protected:
    void closeRequested() override { closeWith({}); }

private:
    void closeWith(std::any newProfile);
};
