/*
 * Works out the shape of the screen for the views built on it and keeps it up to date when the
 * window is resized. Derived views read the fields and override orientationChangeActions to
 * rearrange themselves.
 */
#include "ui/shell/BaseView.h"

#include "common/Editions.h"
#include "ui/components/ActionBar.h"
#include "ui/components/Logo.h"
#include "ui/shell/ZunoCB.h"

BaseViewCB::BaseViewCB()
    : oZuno(ZunoCB::getInstance())
{
    computeLayoutFactors();
    connect(oZuno, &ZunoCB::screenResized, this, &BaseViewCB::onOrientationChangeHandle);
}

void BaseViewCB::computeLayoutFactors()
{
    nWidth = oZuno->iScreenWidth;
    nHeight = oZuno->iScreenHeight;
    // A square screen counts as landscape. For example, 400 by 800 gives one column, and 800 by
    // 400 gives two of half the width.
    const bool portrait = nHeight > nWidth;
    oOrientation.bIsPortrait = portrait;
    colCount = portrait ? 1 : 2;
    colWidthFactor = portrait ? 1 : 0.5;
    colHeightFactor = portrait ? 0.5 : 1;
}

void BaseViewCB::onOrientationChangeHandle()
{
    const bool wasPortrait = oOrientation.bIsPortrait;
    computeLayoutFactors();
    // A resize that keeps the orientation still updates nWidth and nHeight, but does not call the
    // hook.
    if (oOrientation.bIsPortrait != wasPortrait)
        orientationChangeActions();
}

BaseView::BaseView()
{
    if (!editionLogo().isEmpty())
        actionBar()->setLogo(new Logo);
}

void BaseView::addPartnerLogo()
{
    if (Editions::is(Constants::CLIENT_WENDOX))
        actionBar()->addControl(new Logo(QStringLiteral("/images/ActionLogoWendox.png")));
}
