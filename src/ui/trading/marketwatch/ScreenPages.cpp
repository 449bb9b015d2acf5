/*
 * Stacks the market page, the zoom area and a reports page, and shows one of them. A panel that
 * zooms brings the zoom area to the front, and its return brings back the page that the visibility
 * flag names.
 */
#include "ui/trading/marketwatch/ScreenPages.h"

#include "ui/trading/marketwatch/HostedPanels.h"
#include "ui/trading/marketwatch/MarketPage.h"
#include "ui/trading/marketwatch/PanelZoom.h"
#include "ui/trading/marketwatch/ReportsPage.h"

ScreenPages::ScreenPages(const User& user, HostedPanels& panels, WatchListPane* watchList, bool portrait)
    : m_panels(panels)
    , m_zoom(new PanelZoom)
    , m_market(new MarketPage(user, panels, *m_zoom, watchList))
{
    addWidget(m_market);
    addWidget(m_zoom);
    setPortrait(portrait);
    // What a panel asks for must not make the window grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(m_zoom, &PanelZoom::occupied, this, [this](bool occupied) {
        if (occupied)
            setCurrentWidget(m_zoom);
        else
            showCurrentPage();
    });
}

void ScreenPages::switchPage(const User& user)
{
    m_market->restoreUpperArea();
    m_zoom->restore();
    // The reports page is created at the first switch and then kept. It takes the stored
    // orientation, as earlier calls of setPortrait() could not reach it.
    if (!m_reports) {
        m_reports = new ReportsPage(user, m_panels, *m_zoom);
        m_reports->setPortrait(m_portrait);
        addWidget(m_reports);
    }
    // The flag may turn true only once the page exists, because showCurrentPage() relies on it.
    bReportsVisible = !bReportsVisible;
    showCurrentPage();
    m_panels.tell(bReportsVisible ? &HostedPanel::reportsShown : &HostedPanel::reportsHidden);
}

void ScreenPages::showCurrentPage()
{
    if (bReportsVisible)
        setCurrentWidget(m_reports);
    else
        setCurrentWidget(m_market);
}

void ScreenPages::setPortrait(bool portrait)
{
    m_portrait = portrait;
    m_market->setPortrait(portrait);
    if (m_reports)
        m_reports->setPortrait(portrait);
}
