#pragma once

#include "ui/components/View.h"

class ZunoCB;

struct Orientation {
    bool bIsPortrait = true;
};

/// What every screen knows of the window's shape. The fields are set by the time a derived constructor runs.
class BaseViewCB : public View {
    Q_OBJECT

public:
    /// Panels stand one above the other in portrait, and side by side in landscape.
    int colCount = 1;
    /// One panel's share of the screen's width and height.
    double colWidthFactor = 1;
    double colHeightFactor = 0.5;
    /// The size of the screen.
    double nWidth = 0;
    double nHeight = 0;
    int nHeadingHeight = 15;
    Orientation oOrientation;
    /// Set by the market watch while it shows its reports page.
    bool moveBottomMenuVisible = false;

protected:
    BaseViewCB();

    /// The window has turned, and the fields above hold their new values.
    virtual void orientationChangeActions() {}
    /// Where a screen subscribes and unsubscribes. The screen calls them itself, or connects `activated` and
    /// `deactivated` to them.
    virtual void viewActivate() {}
    virtual void viewDeactivate() {}

    ZunoCB* const oZuno;

private:
    void computeLayoutFactors();
    void onOrientationChangeHandle();
};

/// A screen with the edition's logo, if it has one, in its action bar.
class BaseView : public BaseViewCB {
    Q_OBJECT

public:
    BaseView();

protected:
    /// Ends the action bar with the partner's logo, in the edition that has one.
    void addPartnerLogo();
};
