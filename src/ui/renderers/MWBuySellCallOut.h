#pragma once

#include "bl/trading/watch/MWRObject.h"
#include "ui/components/Callout.h"

/// Starts an order on a row's instrument by raising `NEW_ORDER`, at the best price that the row showed on opening.
class MWBuySellCallOut : public Callout {
    Q_OBJECT

public:
    explicit MWBuySellCallOut(const MWRObject& row);

private:
    void sell();
    void requestOrder(const QString& side, const QString& price);

    ScripPtr oScrip;
    QString sBuyPrice;
    QString sSellPrice;
};
