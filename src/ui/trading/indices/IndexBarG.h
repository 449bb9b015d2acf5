#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

class IndexStrip;
class IndexTickerObjG;

/// The tickers of the user's indices: one row where the panel is a strip, and as many rows as fit where it is taller.
class IndexBarG : public HostedPanel {
    Q_OBJECT

public:
    IndexBarG();

    /// Stops every ticker, and starts one for each index of the user's list.
    void setIndices();
    const QList<IndexTickerObjG*>& items() const { return m_items; }

    void socketsLoggedIn() override { setIndices(); }
    void indicesChanged() override { setIndices(); }

private:
    IndexStrip* m_strip;
    QList<IndexTickerObjG*> m_items;
};
