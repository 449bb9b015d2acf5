#pragma once

#include "ui/ASRendererClasses/StyleClient.h"
#include "ui/components/PaintPace.h"

#include <QWidget>

class BestFiveGroupGCB;

// Both views draw straight from the depth, so that an answer costs no more than asking for a repaint.

/// The instrument's name, the five levels of each side and their totals.
class BestFiveG : public QWidget, private StyleClient {
public:
    explicit BestFiveG(const BestFiveGroupGCB& depth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BestFiveGroupGCB& m_depth;
    PaintPace m_pace{[this] { update(); }};
};

/// The trade statistics beside or under the levels.
class BestFiveMoreInfo : public QWidget, private StyleClient {
public:
    explicit BestFiveMoreInfo(const BestFiveGroupGCB& depth);

    void setPortrait(bool portrait);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BestFiveGroupGCB& m_depth;
    PaintPace m_pace{[this] { update(); }};
    bool m_portrait = false;
};
