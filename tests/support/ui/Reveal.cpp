#include "support/ui/Reveal.h"

#include "support/Eventually.h"
#include "ui/trading/marketwatch/FlipPanel.h"
#include "ui/trading/marketwatch/MarketWatch.h"
#include "ui/trading/marketwatch/MessagesArea.h"
#include "ui/trading/marketwatch/PagedArea.h"

#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

void turnPagesTo(QWidget* widget)
{
    for (QWidget* around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<PagedArea*>(around))
            area->showPage(area->pageOf(widget));
        if (auto* faces = qobject_cast<FlipPanel*>(around); faces && !widget->isVisibleTo(faces))
            faces->flip();
        if (qobject_cast<MessagesArea*>(around))
            around->findChild<QTabBar*>(u"btnBarMessages"_s)
                ->setCurrentIndex(static_cast<QStackedWidget*>(widget->parentWidget())->indexOf(widget));
    }
    settle();
}

} // namespace

HostedPanel* revealPanel(MarketWatch& screen, Holder holder)
{
    if (screen.showsReports() != (holder >= Holder::NetPositions))
        screen.switchPage();
    HostedPanel* panel = screen.panel(holder);
    if (panel)
        turnPagesTo(panel);
    return panel;
}

QWidget* revealWatchList(MarketWatch& screen)
{
    if (screen.showsReports())
        screen.switchPage();
    QWidget* pane = screen.findChild<QWidget*>(u"watchList"_s);
    turnPagesTo(pane);
    return pane;
}
