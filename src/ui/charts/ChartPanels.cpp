/*
 * Hosts a price chart in a panel and decides which instrument it shows. Icon taps and refreshes go
 * from the panel to the chart's logic, whose bound flags come back to set the busy state and the
 * icons. One panel follows the selected row; the other picks an index from a drop-down, whose item
 * data indexScrip() turns back into a scrip.
 */
#include "ui/charts/ChartPanels.h"

#include "bl/user/SessionIndices.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "css/Customization.h"
#include "ui/charts/ChartsG.h"
#include "ui/components/Button.h"
#include "ui/components/CallDown.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

/// From the data of a drop-down item: the mapped segment id, "|" and the token.
ScripPtr indexScrip(const QString& data)
{
    // For "8|26000" the mapped id is 8 and the token 26000; the plain segment id is derived from
    // the mapped one.
    const int mappedId = toInt(data.section(u'|', 0, 0));
    auto scrip = std::make_shared<Scrip>();
    scrip->setMapMarketSegmentId(mappedId);
    scrip->setMarketSegmentId(getNormalMarketSegmentId(mappedId));
    scrip->setTokenNo(toInt(data.section(u'|', 1, 1)));
    return scrip;
}

} // namespace

ChartPanel::ChartPanel(const QString& title, ChartsGCB::Subject subject)
    : HostedPanel(title)
    , Chart(setContent(new ChartsG(ZunoCB::getInstance()->session, subject)))
{
    IconButton* refresh = addIcon(Img_refresh, u"Refresh"_s, [this] { Chart->logic.Refresh(); });
    IconButton* period = addIcon({}, {}, [this] { Chart->logic.SwitchChartPeriod(); });

    Chart->logic.isBusy.bind(this, [this](bool busy) { setBusy(busy); });
    Chart->logic.isRefreshVisible.bind(this, [refresh](bool visible) { refresh->setVisible(visible); });
    Chart->logic.isHistoric.bind(this, [period](bool historic) {
        // The icon offers the other mode: while the chart is historic it carries the intraday
        // picture and text.
        const QString description = historic ? u"Show intraday"_s : u"Show historic"_s;
        period->setPicture(historic ? Img_Intraday : Img_Historic);
        period->setToolTip(description);
        period->setAccessibleName(description);
    });
}

void ChartPanel::liteRefresh()
{
    Chart->logic.Refresh();
}

void ChartPanel::maximisedChanged(bool maximised)
{
    Chart->setCrossVisible(maximised);
}

ChartScripG::ChartScripG()
    : ChartPanel(u"Chart"_s, ChartsGCB::Subject::Scrip)
{
}

void ChartScripG::selectedRowChanged(const MWRObjectPtr& row)
{
    // No row, or the same row again, leaves the chart as it is.
    if (!row || row == oScripSelected)
        return;
    oScripSelected = row;
    setTitle(row->oScrip ? row->oScrip->description() : u"Chart"_s);
    Chart->logic.setChartScrip(row->oScrip);
}

IndexInfo::IndexInfo()
    : ChartPanel(u"Index Chart"_s, ChartsGCB::Subject::Index)
    , ddlIndexList(addControl(new CallDown))
{
    ddlIndexList->setObjectName("ddlIndexList");
    ddlIndexList->setMinimumWidth(160);
    connect(ddlIndexList, &CallDown::change, this, &IndexInfo::ddlIndexList_changeHandler);
    resetUI();
}

void IndexInfo::resetUI()
{
    PickList ExchList;
    // indexScrip() reads this data back, so the order of its parts and the separator must match
    // there.
    for (const IndexObject& index : SessionIndices::saved())
        ExchList.append({.data = index.MarketSegmentId + u'|' + index.Token, .label = index.Description});
    ddlIndexList->setDataProvider(ExchList);
    ddlIndexList->setEnabled(!ExchList.isEmpty());
    if (ExchList.isEmpty())
        ddlIndexList->setText({});
    // An empty list has no first() to read, so the chart gets a null scrip instead.
    Chart->logic.setChartScrip(ExchList.isEmpty() ? nullptr : indexScrip(ExchList.first().data));
}

void IndexInfo::ddlIndexList_changeHandler()
{
    Chart->logic.setChartScrip(indexScrip(ddlIndexList->selectedData()));
}
