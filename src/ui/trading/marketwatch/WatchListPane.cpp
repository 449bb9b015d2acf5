#include "ui/trading/marketwatch/WatchListPane.h"

#include "bl/trading/watch/WatchListLoader.h"
#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/components/RowList.h"
#include "ui/trading/marketwatch/PanelZoom.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int dropDownWidth = 180;

class QuoteRenderer : public BaseRenderer {
public:
    QuoteRenderer()
        : BaseRenderer(Metrics::controlHeight)
    {
    }

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool /*selected*/) const override
    {
        const auto quote = index.data(QuoteList::RowRole).value<MWRObjectPtr>();
        const QRect inside = row.adjusted(Metrics::gap, 0, -Metrics::gap, 0);
        drawText(painter, inside, quote->oScrip->getSymbol(), textStyle(StyleSymbolMWR));
        drawFigure(painter, inside, quote->sLTP, textStyle(StyleATPMWR));
    }
};

} // namespace

WatchListPane::WatchListPane(WatchListLoader& watch)
    : m_watch(watch)
    , ddlProfile(addControl(new CallDown))
    , lstScrips(setContent(new RowList))
    , btnRefresh(addScreenIcon(Img_refresh, u"Refresh"_s, [this] { emit refreshRequested(); }))
    , btnZoom(addScreenIcon({}, {}, [this] { emit zoomRequested(); }))
{
    setObjectName("watchList");
    ddlProfile->setObjectName("ddlProfile");
    ddlProfile->setFixedWidth(dropDownWidth);
    lstScrips->setObjectName("lstScrips");
    lstScrips->setRenderer(new QuoteRenderer);
    lstScrips->setModel(&watch.oMWList);
    setMaximised(false);
    showControls();

    connect(ddlProfile, &CallDown::change, this, [this] { m_watch.chooseProfile(ddlProfile->selectedData()); });
    connect(lstScrips->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_watch.selectionChangedHandler(current.row()); });
    connect(&watch, &WatchListLoader::listsChanged, this, &WatchListPane::showLists);
    connect(&watch, &WatchListLoader::detailsChanged, this, &WatchListPane::showSelectedRow);
    connect(&watch, &WatchListLoader::editModeChanged, this, &WatchListPane::showControls);
}

void WatchListPane::setPortrait(bool portrait)
{
    m_portrait = portrait;
    lstScrips->viewport()->update();
}

void WatchListPane::setRefreshOffered(bool offered)
{
    m_refreshOffered = offered;
    showControls();
}

void WatchListPane::setMaximised(bool maximised)
{
    PanelZoom::dressIcon(btnZoom, maximised);
}

void WatchListPane::focusList()
{
    if (lstScrips->isVisible())
        lstScrips->setFocus();
}

void WatchListPane::showLists()
{
    ddlProfile->setDataProvider(m_watch.ddlProfileList());
    ddlProfile->setSelectedItemByData(m_watch.selectedId());
    showControls();
}

void WatchListPane::showSelectedRow()
{
    const auto row = static_cast<int>(m_watch.oMWList.rows().indexOf(m_watch.oDetails()));
    lstScrips->setCurrentIndex(m_watch.oMWList.index(row));
}

void WatchListPane::showControls()
{
    const bool editing = m_watch.bProfileEditMode();
    ddlProfile->setVisible(m_watch.bProfileAvailable());
    ddlProfile->setEnabled(!editing);
    btnRefresh->setVisible(m_refreshOffered && !editing);
    btnZoom->setVisible(!editing);
}
