#pragma once

#include "ui/ASRendererClasses/StyleClient.h"
#include "ui/components/PaintPace.h"

#include <QPointer>
#include <QWidget>

class BestFiveGroupGCB;
class BestFiveMoreInfo;

// Both views draw straight from the depth, so that an answer costs no more than asking for a repaint. Every figure of
// the two comes out at one size, so each repaints when the other changes its shape.

/// The instrument's name, the five levels of each side and their totals.
class BestFiveG : public QWidget, private StyleClient {
public:
    explicit BestFiveG(const BestFiveGroupGCB& depth);

    /// The pixel size of every figure, here and beside or under the levels: the largest at which each of them fits.
    int figureSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class BestFiveMoreInfo;

    const BestFiveGroupGCB& m_depth;
    /// Null until the statistics are made, and once they are gone.
    QPointer<BestFiveMoreInfo> m_statistics;
    PaintPace m_pace{[this] { update(); }};
};

/// The trade statistics beside or under the levels.
class BestFiveMoreInfo : public QWidget, private StyleClient {
public:
    /// Its figures take the size of the levels' figures.
    BestFiveMoreInfo(const BestFiveGroupGCB& depth, BestFiveG& levels);

    void setPortrait(bool portrait);
    bool isPortrait() const { return m_portrait; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const BestFiveGroupGCB& m_depth;
    /// Null once the levels are gone.
    QPointer<BestFiveG> m_levels;
    PaintPace m_pace{[this] { update(); }};
    bool m_portrait = false;
};
