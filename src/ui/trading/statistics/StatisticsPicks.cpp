/*
 * Links three inputs: the exchange decides which instruments are offered, and the two together
 * decide whether a group can be typed. A change runs down that chain, each drop-down's handler
 * updating what depends on it. The getters read the widgets directly, so there is no second copy
 * of the choice to keep in step.
 */
#include "ui/trading/statistics/StatisticsPicks.h"

#include "bl/trading/alerts/Statistics.h"
#include "common/AllowedLists.h"
#include "common/Numbers.h"
#include "common/ScreenValues.h"
#include "skins/Skin.h"
#include "ui/components/CallDown.h"
#include "ui/components/TextInput.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

StatisticsPicks::StatisticsPicks(QList<int> exchangeAllowed)
    : m_exchangeAllowed(std::move(exchangeAllowed))
    , cDownExchange(new CallDown)
    , cDownInstrument(new CallDown)
    , txtGroup(new TextInput)
{
    cDownExchange->setObjectName("cDownExchange");
    cDownInstrument->setObjectName("cDownInstrument");
    txtGroup->setObjectName("txtGroup");
    txtGroup->setRestrict(TextInputRestrictAlphNumeric);
    txtGroup->setPrompt(u"Group"_s);

    auto* row = new QHBoxLayout(this);
    // Adding a number to empty margins sets the same margin on all four sides.
    row->setContentsMargins(QMargins() + Metrics::gap);
    row->setSpacing(Metrics::gap);
    row->addWidget(cDownExchange, 1);
    row->addWidget(cDownInstrument, 1);
    row->addWidget(txtGroup, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(cDownExchange, &CallDown::change, this, &StatisticsPicks::cDownExchange_changeHandler);
    connect(cDownInstrument, &CallDown::change, this, &StatisticsPicks::cDownInstrument_changeHandler);
    connect(txtGroup, &TextInput::returnPressed, this, &StatisticsPicks::entered);
    // Fills the drop-downs at once, because StatisticsPanel asks for the market and the text while
    // it is still being constructed.
    reset();
}

void StatisticsPicks::reset()
{
    cDownExchange->setDataProvider(getExchangeForTopGainers(m_exchangeAllowed));
    // Called directly, so that the instruments match the new exchange list without relying on a
    // change signal.
    cDownExchange_changeHandler();
}

std::optional<StatisticsMarket> StatisticsPicks::market() const
{
    return getMarketIDMarketType(toInt(cDownExchange->selectedData()), cDownInstrument->text());
}

QString StatisticsPicks::group() const
{
    return txtGroup->text();
}

QString StatisticsPicks::text() const
{
    return cDownExchange->text() + u' ' + cDownInstrument->text();
}

void StatisticsPicks::cDownExchange_changeHandler()
{
    cDownInstrument->setDataProvider(GetExchangeInstruments(cDownExchange->selectedData(), m_exchangeAllowed));
    cDownInstrument->setSelectedItemByIndex(0);
    // A locked exchange stays on its first instrument, which was selected just above.
    cDownInstrument->setEnabled(!Statistics::isInstrumentLocked(toInt(cDownExchange->selectedData())));
    cDownInstrument_changeHandler();
}

void StatisticsPicks::cDownInstrument_changeHandler()
{
    const bool takesGroup = Statistics::takesGroup(cDownExchange->text(), cDownInstrument->text());
    txtGroup->setEnabled(takesGroup);
    // Otherwise group() would still return a text typed for an earlier market.
    if (!takesGroup)
        txtGroup->clear();
}
