#pragma once

#include "ui/trading/marketwatch/ProfileGCB.h"

/// The layout of the management panel.
class ProfileG : public ProfileGCB {
    Q_OBJECT

public:
    explicit ProfileG(Session& session);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
