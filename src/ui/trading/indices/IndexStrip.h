#pragma once

#include "ui/components/ScrollPane.h"

class IndexTickerObjG;

/// Shows the index tiles in as many rows as its height holds. Where it holds one row, the tiles go on sideways and the
/// wheel moves them sideways too; where the width cannot hold the columns that the rows need, the rows go on below
/// and scroll up and down, as a list does. A drag scrolls it either way.
class IndexStrip : public ScrollPane {
    Q_OBJECT

public:
    /// `emptyNote` is shown in place of the tiles while there are none.
    explicit IndexStrip(QWidget* emptyNote);

    /// Takes over the tiles, and puts them in place of the ones before.
    void setTiles(const QList<IndexTickerObjG*>& tiles);

    /// One row of tiles.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void arrange();

    QWidget* m_emptyNote;
    QList<IndexTickerObjG*> m_tiles;
};
