#include "ui/trading/indices/IndexBarG.h"

#include "css/Customization.h"
#include "ui/components/Label.h"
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
    , m_noIndices(new Label(u"No indices selected."_s, Constants::StyleNoData + " txtCenter"_L1))
{
    auto* tiles = new QWidget;
    auto* column = new QVBoxLayout(tiles);
    column->setContentsMargins(QMargins() + spacing);
    column->setSpacing(0);
    column->addLayout(m_grid, 1);
    column->addWidget(m_noIndices, 1);
    column->addStretch(); // Takes the room that a few tiles cannot, so that they stay together.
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
    m_noIndices->setVisible(m_items.isEmpty());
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
