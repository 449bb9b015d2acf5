#pragma once

#include "ui/ASRendererClasses/BaseRenderer.h"
#include "ui/components/DragScroll.h"

#include <QListView>

/// A list of rows drawn by a `BaseRenderer`. Dragging scrolls it, with a finger or the mouse; only a tap selects.
class RowList : public QListView {
    Q_OBJECT

public:
    /// A hit area of this name picks its row up instead of scrolling the list; see `rowDropped`.
    static constexpr QLatin1StringView dragHandle{"dragHandle"};

    explicit RowList(QWidget* parent = nullptr);

    /// Takes ownership, unless the renderer already has a parent.
    void setRenderer(BaseRenderer* renderer);
    /// Shown in the middle while the list has no rows.
    void setNoDataText(const QString& text);
    const QString& noDataText() const { return m_noDataText; }

    /// Where a row's hit area is now, in the viewport's coordinates; the whole row for an empty name.
    QRect areaRect(int row, const QString& area = {}) const;

signals:
    /// A row was tapped, and is by now selected. `area` is empty outside every hit area and for Enter or Space.
    /// `rect` is the area's, or else the row's, in the viewport's coordinates: the anchor for a callout.
    void tapped(int row, const QString& area, const QRect& rect);
    /// A row was dragged by its handle and let go over another. The owner moves it, so that it ends up at `to`.
    void rowDropped(int from, int to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HitArea hitAt(const QModelIndex& index, QPoint position) const;
    void tap(const QModelIndex& index, const HitArea& area);
    void dragRowTo(QPoint position);
    void dropRow();

    BaseRenderer* m_renderer = nullptr;
    QString m_noDataText;
    DragScroll m_drag{this};
    bool m_reordering = false;
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_dropTarget;
    Qt::ScrollBarPolicy m_scrollBarPolicy = Qt::ScrollBarAsNeeded;
};
