#pragma once

#include "ui/components/PopUpPanel.h"

class Scrip;
class User;

/// The latest news of one instrument, asked for once.
class ScripNewsPopup final : public PopUpPanel {
    Q_OBJECT

public:
    ScripNewsPopup(const Scrip& scrip, const User& user);
};
