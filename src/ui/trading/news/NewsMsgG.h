#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

class NewsList;

/// The News tab: the latest items of every exchange that the user may trade.
class NewsMsgG final : public HostedPanel {
    Q_OBJECT

public:
    NewsMsgG();

    void tabChosen() override { btnRefresh_clickHandler(); }

private:
    void btnRefresh_clickHandler();

    NewsList* m_news;
};
