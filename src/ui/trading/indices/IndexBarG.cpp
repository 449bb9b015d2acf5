#include "ui/trading/indices/IndexBarG.h"

#include "ui/components/ScrollPane.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/indices/IndexTickerObjG.h"

#include <QGridLayout>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int spacing = 4;

/// Scrolls sideways, and asks for the height of one row.
class Strip : public ScrollPane {
public:
    explicit Strip(QWidget* content)
        : ScrollPane(content)
    {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize sizeHint() const override
    {
        return IndexTickerObjG::smallest + QSize(0, 2 * spacing + horizontalScrollBar()->sizeHint().height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

IndexBarG::IndexBarG()
    : HostedPanel(u"Indices"_s)
    , m_grid(new QGridLayout)
{
    auto* tiles = new QWidget;
    tiles->setLayout(m_grid);
    m_grid->setContentsMargins(QMargins() + spacing);
    m_grid->setSpacing(spacing);
    setContent(new Strip(tiles));
    setIndices();
}

void IndexBarG::setIndices()
{
    for (IndexTickerObjG* item : std::exchange(m_items, {})) {
        item->ticker.stopBroadcast();
        m_grid->removeWidget(item);
        item->hide();
        item->deleteLater();
    }

    Session& session = ZunoCB::getInstance()->session;
    for (const IndexObject& index : session.user ? session.user->aIndexList : QList<IndexObject>())
        m_items.append(new IndexTickerObjG(session, index));
    arrange();
    for (IndexTickerObjG* item : std::as_const(m_items))
        item->ticker.start();
}

void IndexBarG::resizeEvent(QResizeEvent* event)
{
    HostedPanel::resizeEvent(event);
    arrange();
}

void IndexBarG::arrange()
{
    const int count = static_cast<int>(m_items.size());
    const int rows = std::max((body()->height() - spacing) / (IndexTickerObjG::smallest.height() + spacing), 1);
    const int columns = (count + rows - 1) / rows;
    for (int i = 0; i < count; ++i) {
        m_grid->removeWidget(m_items[i]);
        m_grid->addWidget(m_items[i], i / columns, i % columns);
    }
}
