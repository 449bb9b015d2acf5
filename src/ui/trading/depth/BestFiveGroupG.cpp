/*
 * Joins the depth of the selected row to the widgets that show it. A selected row goes to depth,
 * whose bound properties drive the busy state, the refresh icon, the error text and whether the
 * views or the message is on top. Resizing rearranges the two views for portrait or landscape.
 */
#include "ui/trading/depth/BestFiveGroupG.h"

#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/Label.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/depth/BestFiveViews.h"

#include <QBoxLayout>
#include <QStackedLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

BestFiveGroupG::BestFiveGroupG()
    : HostedPanel(u"Best Five"_s)
    , depth(ZunoCB::getInstance()->session)
    , m_views(new QBoxLayout(QBoxLayout::LeftToRight))
{
    // Made first, because the statistics take a reference to it.
    auto* levels = new BestFiveG(depth);
    B5MoreInfo = new BestFiveMoreInfo(depth, *levels);
    auto* views = new QWidget;
    views->setLayout(m_views);
    m_views->setContentsMargins(QMargins() + 4);
    m_views->setSpacing(4);
    m_views->addWidget(levels);
    m_views->addWidget(B5MoreInfo);

    auto* lblErrorMsg = new Label({}, StyleNoData + " txtCenter"_L1);
    // The order counts: the no-data binding below picks index 0 for the views and 1 for the
    // message.
    auto* faces = new QStackedLayout(body());
    faces->addWidget(views);
    faces->addWidget(lblErrorMsg);

    IconButton* refresh = addIcon(Img_refresh, u"Refresh"_s, [this] { depth.onRefresh(); });
    EventTarget::of(this).addEventListener(CustomEvent::REFRESH, &depth, &BestFiveGroupGCB::onRefresh);

    depth.bBusy.bind(this, [this](bool busy) { setBusy(busy); });
    depth.isRefreshVisible.bind(this, [refresh](bool visible) { refresh->setVisible(visible); });
    depth.bIsNoData.bind(this, [faces](bool noData) { faces->setCurrentIndex(noData ? 1 : 0); });
    depth.errorMessage.bind(this, [lblErrorMsg](const QString& text) { lblErrorMsg->setText(text); });
}

void BestFiveGroupG::selectedRowChanged(const MWRObjectPtr& row)
{
    depth.selectedMWObj(row, ZunoCB::getInstance()->isFromBackground);
}

void BestFiveGroupG::resizeEvent(QResizeEvent* event)
{
    HostedPanel::resizeEvent(event);
    const bool portrait = isPortrait(this);
    // The levels get 60 parts of the height in portrait, leaving 40, or 70 of the width otherwise,
    // leaving 30.
    const int gridPercent = portrait ? 60 : 70;
    m_views->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_views->setStretch(0, gridPercent);
    m_views->setStretch(1, 100 - gridPercent);
    B5MoreInfo->setPortrait(portrait);
}
