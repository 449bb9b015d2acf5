#include "ui/ASRendererClasses/BaseRenderer.h"

#include "css/Customization.h"

#include <QPainter>

using namespace Constants;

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
    if (!m_alternating)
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

QColor BaseRenderer::background(const QModelIndex& index, bool selected) const
{
    if (selected)
        return themeColors().selection;
    return m_alternating ? COLOR_ALT_ARR[index.row() % 2] : themeColors().surface;
}
