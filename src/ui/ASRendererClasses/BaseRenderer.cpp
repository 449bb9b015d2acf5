/*
 * Paints what hand-drawn rows share and leaves the rest to virtual methods: paint() takes the fill
 * from background(), adds the line and the selection bar, and calls paintRow() last, so that a
 * row's content lands on top.
 */
#include "ui/ASRendererClasses/BaseRenderer.h"

#include "css/Theme.h"

#include <QPainter>

BaseRenderer::BaseRenderer(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_rowHeight(rowHeight)
{
}

QList<HitArea> BaseRenderer::hitAreas(const QRect&, const QModelIndex&) const
{
    return {};
}

void BaseRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect& row = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setClipRect(row, Qt::IntersectClip);
    painter->fillRect(row, background(index, selected));
    // QRect::bottom() is top + height - 1, so a row at 0 of height 40 gets its line at 39, inside
    // the clip.
    painter->fillRect(row.left(), row.bottom(), row.width(), 1, themeColors().border);
    // In the light themes the selection's fill alone is too close to the other rows'.
    if (selected)
        painter->fillRect(row.left(), row.top(), 3, row.height(), themeColors().accent);
    paintRow(*painter, row, index, selected);
    painter->restore();
}

QSize BaseRenderer::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {1, m_rowHeight};
}

QColor BaseRenderer::background(const QModelIndex&, bool selected) const
{
    return selected ? themeColors().selection : themeColors().surface;
}
