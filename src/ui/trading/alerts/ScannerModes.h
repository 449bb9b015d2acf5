#pragma once

#include "ui/components/Button.h"

/// How the event scanner is to tell the user: a label that names the modes, and opens a check list of them.
class ScannerModes : public QWidget {
    Q_OBJECT

public:
    ScannerModes();

    /// Takes the modes of a running scanner. The check list is left as it is.
    void setRunningModes(int modes);
    /// The sum of the modes, with an open check list taken into account; nothing while none is chosen.
    std::optional<int> commit();

private:
    void lblMessageModeSelectionToggle();
    void setMsgModeListSelection();

    std::optional<int> messageMode;
    Button* lblMessageMode;
    IconButton* m_arrow;
    QWidget* lstMessageModes;
    /// Each mode's bit and box.
    QList<std::pair<int, CheckBox*>> m_boxes;
};
