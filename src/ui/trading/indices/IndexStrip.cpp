#include "ui/trading/indices/IndexStrip.h"

#include "skins/Skin.h"
#include "ui/trading/indices/IndexTickerObjG.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

/// Around the tiles and between them.
constexpr int spacing = 4;
constexpr int tallest = IndexTickerObjG::smallest.height() + Metrics::margin;
/// As in the other lists of the screen.
constexpr int wheelStep = 20;

struct Placement {
    QList<QRect> tiles;
    QSize content;
};

/// How many tiles of `least` length, with the spacing around them, a length holds; at least one.
int fitting(int length, int least)
{
    return std::max((length - spacing) / (least + spacing), 1);
}

/// Cuts a length into `parts` equal cells, with the spacing around them, as (start, length); none is shorter than
/// `least`.
QList<std::pair<int, int>> cells(int length, int parts, int least)
{
    const int room = std::max(length - spacing, parts * (least + spacing));
    QList<std::pair<int, int>> result;
    for (int part = 0; part < parts; ++part) {
        const int start = spacing + part * room / parts;
        const int end = (part + 1) * room / parts;
        result.append({start, end - start});
    }
    return result;
}

/// Where `count` tiles stand when `room` shows them, a scroll bar being `bars` thick.
Placement place(int count, QSize room, QSize bars)
{
    if (count == 0)
        return {{}, room};
    const QSize least = IndexTickerObjG::smallest;
    int rows = fitting(room.height(), least.height());
    int columns = (count + rows - 1) / rows;
    if (rows == 1) {
        // Sideways, below a scroll bar where the row is wider than the room.
        if (columns * (least.width() + spacing) + spacing > room.width())
            room.rheight() -= bars.height();
    } else if (columns > fitting(room.width(), least.width())) {
        // Up and down, beside a scroll bar: the rows that fit are full, and more follow.
        room.rwidth() -= bars.width();
        columns = fitting(room.width(), least.width());
        rows = (count + columns - 1) / columns;
    }

    const QList<std::pair<int, int>> across = cells(room.width(), columns, least.width());
    const int shownRows = std::min(rows, fitting(room.height(), least.height()));
    const int rowHeight = cells(room.height(), shownRows, least.height()).first().second;
    const int tileHeight = std::min(rowHeight, tallest);
    Placement placement;
    for (int tile = 0; tile < count; ++tile) {
        const auto [left, width] = across[tile % columns];
        placement.tiles.append({left, spacing + tile / columns * (tileHeight + spacing), width, tileHeight});
    }
    placement.content = QSize(std::max(room.width(), across.last().first + across.last().second + spacing),
                              std::max(room.height(), rows * (tileHeight + spacing) + spacing));
    return placement;
}

} // namespace

IndexStrip::IndexStrip(QWidget* emptyNote)
    : ScrollPane(new QWidget)
    , m_emptyNote(emptyNote)
{
    // The tiles are placed by hand, from the strip's own size. A layout inside a resizable scroll area misses a
    // resize that comes while the strip is first shown, and then keeps the tiles where a taller strip had them.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(wheelStep);
    verticalScrollBar()->setSingleStep(wheelStep);
    emptyNote->setParent(widget());
    arrange();
}

void IndexStrip::setTiles(const QList<IndexTickerObjG*>& tiles)
{
    m_tiles = tiles;
    for (IndexTickerObjG* tile : tiles)
        tile->setParent(widget());
    arrange();
    for (IndexTickerObjG* tile : tiles)
        tile->show();
}

QSize IndexStrip::sizeHint() const
{
    return IndexTickerObjG::smallest + QSize(0, 2 * spacing + horizontalScrollBar()->sizeHint().height());
}

void IndexStrip::resizeEvent(QResizeEvent* event)
{
    ScrollPane::resizeEvent(event);
    arrange();
}

void IndexStrip::wheelEvent(QWheelEvent* event)
{
    // A strip of one row has no height to scroll, and a mouse may have no sideways wheel.
    if (verticalScrollBar()->maximum() == 0)
        QCoreApplication::sendEvent(horizontalScrollBar(), event);
    else
        ScrollPane::wheelEvent(event);
}

void IndexStrip::arrange()
{
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    const Placement placement = place(static_cast<int>(m_tiles.size()), maximumViewportSize(), bars);
    widget()->resize(placement.content);
    for (int tile = 0; tile < m_tiles.size(); ++tile)
        m_tiles[tile]->setGeometry(placement.tiles[tile]);
    m_emptyNote->setGeometry(QRect(QPoint(), placement.content));
    m_emptyNote->setVisible(m_tiles.isEmpty());
}
