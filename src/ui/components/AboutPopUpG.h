#pragma once

#include "ui/components/AboutG.h"
#include "ui/components/PopUpPanel.h"

/// The About panel as a pop-up.
class AboutPopUpG : public PopUpPanel {
    Q_OBJECT

public:
    explicit AboutPopUpG(const std::optional<AboutUser>& user = {});
};
