/*
 * Builds two paged areas, one above the other, from a fixed table of panels. The constructor
 * creates the panels that the user may have and sorts them into the rows, but puts nothing on the
 * pages. That is done by setPortrait(), which must run once before anything shows and again when
 * the orientation changes.
 */
#include "ui/trading/marketwatch/ReportsPage.h"

#include "bl/trading/watch/ExchangeTests.h"
#include "ui/trading/marketwatch/HostedPanels.h"
#include "ui/trading/marketwatch/PagedArea.h"
#include "ui/trading/marketwatch/PanelZoom.h"

#include <QBoxLayout>

namespace {

// The values index `m_rows`, so the constructor has to append the upper area first.
enum RowIndex { Upper, Lower };

struct Place {
    Holder holder;
    RowIndex row;
    bool zooms = false;
    bool onlyForAdxDfm = false;
};

// Within a row, the order here is the order on the pages.
constexpr std::array places{
    Place{.holder = Holder::NetPositions, .row = Upper, .zooms = true},
    Place{.holder = Holder::Holdings, .row = Upper, .onlyForAdxDfm = true},
    Place{Holder::Funds, Upper},
    Place{Holder::PurchasePower, Upper},
    Place{.holder = Holder::StockView, .row = Upper, .zooms = true},
    Place{Holder::TopGainers, Lower},
    Place{Holder::TopLosers, Lower},
    Place{Holder::MostActiveByVolume, Lower},
    Place{Holder::MostActiveByValue, Lower},
    Place{Holder::SecurityInformation, Lower},
    Place{Holder::MarketStatus, Lower},
    Place{Holder::Membership, Lower},
    Place{.holder = Holder::ExchangeMaster, .row = Lower, .onlyForAdxDfm = true},
    Place{Holder::UserSettings, Lower},
    Place{Holder::FairValueCalculator, Lower},
    Place{Holder::OptionCalculator, Lower},
};

} // namespace

ReportsPage::ReportsPage(const User& user, HostedPanels& panels, PanelZoom& zoom)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const char* name : {"reportsUpper", "reportsLower"}) {
        auto* area = new PagedArea;
        area->setObjectName(name);
        column->addWidget(area, 1);
        m_rows.append(Row{area, {}});
    }

    const bool hasAdxDfm = ifADXDFM(user);
    for (const Place& place : places) {
        if (place.onlyForAdxDfm && !hasAdxDfm)
            continue;
        HostedPanel* panel = panels.create(place.holder);
        // For a panel that zooms, the page gets the home that stands in for it, so the panel can
        // leave and return.
        m_rows[place.row].panels << (place.zooms ? zoom.add(panel) : panel);
    }
}

void ReportsPage::setPortrait(bool portrait)
{
    const int perPage = portrait ? 1 : 2;
    for (const Row& row : std::as_const(m_rows)) {
        QList<PagedArea::Page> pages;
        for (QWidget* panel : row.panels) {
            // A new page starts when there is none or the last is full. In landscape, five panels
            // make pages of 2, 2 and 1; in portrait, five pages of 1.
            if (pages.isEmpty() || pages.last().cells.size() == perPage)
                pages.emplaceBack();
            pages.last().cells.append(PagedArea::Cell{panel});
        }
        row.area->setPages(pages);
    }
}
