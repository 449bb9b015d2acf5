#pragma once

#include "ui/components/Callout.h"

/// Offers a row's alerts and its news, as far as each is allowed. It closes with the choice as its result.
class AlertsNewsCallOut : public Callout {
    Q_OBJECT

public:
    static constexpr QLatin1StringView alerts{"ALERTS"};
    static constexpr QLatin1StringView news{"NEWS"};

    AlertsNewsCallOut(bool bAlertsAllowed, bool bNewsAllowed);

private:
    void addChoice(const QString& caption, const QString& picture, QLatin1StringView choice);
};
