#pragma once

#include "ui/login/BrokerFactsPanel.h"

class QGridLayout;

/// Shows a tile for each of the broker's exchange memberships.
class MembershipDetailsLoginG final : public BrokerFactsPanel {
    Q_OBJECT

public:
    explicit MembershipDetailsLoginG(Session& session);

private:
    void showRecords(const QString& answer) override;
    void serverFailed() override;

    QGridLayout* TileGroupMemberDetails;
};
