/*
 * Replaces the whole set of index tickers each time the list is set: the old ones are stopped and
 * dropped, and new ones are placed in the strip before they start.
 */
#include "ui/trading/indices/IndexBarG.h"

#include "css/Customization.h"
#include "ui/components/Label.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/indices/IndexStrip.h"
#include "ui/trading/indices/IndexTickerObjG.h"

using namespace Qt::StringLiterals;

IndexBarG::IndexBarG()
    : HostedPanel(u"Indices"_s)
    , m_strip(
          setContent(new IndexStrip(new Label(u"No indices selected."_s, Constants::StyleNoData + " txtCenter"_L1))))
{
    setIndices();
}

void IndexBarG::setIndices()
{
    for (IndexTickerObjG* item : std::exchange(m_items, {})) {
        // deleteLater keeps the item alive until the event loop runs, so it is stopped and hidden
        // at once.
        item->ticker.stopBroadcast();
        item->hide();
        item->deleteLater();
    }

    Session& session = ZunoCB::getInstance()->session;
    for (const IndexObject& index : session.user ? session.user->aIndexList : QList<IndexObject>())
        m_items.append(new IndexTickerObjG(session, index));
    m_strip->setTiles(m_items);
    for (IndexTickerObjG* item : std::as_const(m_items))
        item->ticker.start();
}
