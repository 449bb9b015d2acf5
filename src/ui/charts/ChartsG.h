#pragma once

#include "bl/trading/marketdata/ChartsGCB.h"

#include <QWidget>

class AreaChartExtended;
class Label;
class QStackedLayout;

/// A price chart under the values of its touched bar, or the reason why there is none.
class ChartsG : public QWidget {
    Q_OBJECT

public:
    ChartsG(Session& session, ChartsGCB::Subject subject);
    ~ChartsG() override;

    void setCrossVisible(bool visible);
    AreaChartExtended* chLine() const { return m_area; }

    ChartsGCB logic;
    /// The fill of the area.
    Bindable<QColor> gradientTop;
    Bindable<QColor> gradientBottom;

private:
    QLayout* createTipRow();
    void showFace();

    QStackedLayout* m_faces;
    Label* lblErrorMessage;
    AreaChartExtended* m_area;
    /// Made when it is first wanted.
    QWidget* chOHLC = nullptr;
};
