#pragma once

#include "bl/trading/marketdata/IndexTickerObjGCB.h"
#include "ui/components/PaintPace.h"

#include <QWidget>

/// One tile of the index bar. It is drawn by hand, so that a new value costs no more than asking for a repaint.
class IndexTickerObjG : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize smallest{180, 48};

    IndexTickerObjG(Session& session, const IndexObject& index);

    IndexTickerObjGCB ticker;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintPace m_pace{[this] { update(); }};
};
