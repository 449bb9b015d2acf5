#pragma once

#include "common/Clock.h"
#include "ui/components/PopUpPanel.h"

/// Holds the screen while an answer is awaited, and lets go by itself should none come.
class ProgessIndicator : public PopUpPanel {
    Q_OBJECT

public:
    ProgessIndicator();

    /// Shows the text and starts the time-out from zero.
    void setMessage(const QString& text);

private:
    Label* txtaMessage;
    Timer refreshTimer;
};
