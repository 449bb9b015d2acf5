/*
 * Keeps a list of painted rows, one of which can grow to hold a real widget below its painted
 * face. The renderer adds the drawer's height to the size of the open row, so opening, closing or
 * refitting a drawer needs a new item layout. The widget is then laid over the room below the
 * face, and follows its row when the list scrolls or its geometry changes. The headings are a
 * widget of their own in the margin above the viewport, painted by the renderer through an event
 * filter.
 */
#include "ui/components/DrawerList.h"

#include "css/Theme.h"
#include "skins/Skin.h"

#include <QEvent>
#include <QPainter>
#include <QStringListModel>

using namespace Qt::StringLiterals;

namespace {

constexpr int headingsHeight = 26;

} // namespace

DrawerRenderer::DrawerRenderer(int rowHeight, const QList<Column>& columns)
    : BaseRenderer(rowHeight)
    , m_columns(columns)
{
}

void DrawerRenderer::paintHeadings(QPainter& painter, const QRect& strip) const
{
    const TextStyle& style = textStyle(u"fs11 txtbd"_s);
    const QList<QRect> cells = cellsOf(strip);
    for (int column = 0; column < cells.size(); ++column) {
        drawText(painter, cells[column], m_columns[column].heading,
                 style.aligned(column == 0 ? Qt::AlignLeft : Qt::AlignRight), themeColors().onFill);
    }
}

QSize DrawerRenderer::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // With a face of 30 and a drawer of 120, the open row is 150 high and a closed one 30.
    return {1, faceHeightOf(index) + (isOpen(index) ? list().drawerHeight() : 0)};
}

int DrawerRenderer::faceHeightOf(const QModelIndex&) const
{
    return rowHeight();
}

QRect DrawerRenderer::faceOf(const QRect& row) const
{
    return {row.topLeft(), QSize(row.width(), rowHeight())};
}

QList<QRect> DrawerRenderer::cellsOf(const QRect& line) const
{
    QList<int> weights;
    for (const Column& column : m_columns)
        weights.append(column.weight);
    return columns(line.adjusted(Metrics::gap, 0, -Metrics::gap, 0), weights);
}

bool DrawerRenderer::isOpen(const QModelIndex& index) const
{
    return index.row() == list().openRow();
}

const DrawerList& DrawerRenderer::list() const
{
    // The cast is unchecked: the renderer's parent must be a `DrawerList` before a size or an open
    // state is asked for.
    return *static_cast<const DrawerList*>(parent());
}

DrawerList::DrawerList(DrawerRenderer* renderer, QWidget* parent)
    : RowList(parent)
    , m_rowRenderer(renderer)
    , m_names(new QStringListModel(this))
    , m_headings(new QWidget(this))
{
    // The open row is higher than the rest, so the view must ask for the size of each row.
    setUniformItemSizes(false);
    setRenderer(renderer);
    setModel(m_names);
    setViewportMargins(0, headingsHeight, 0, 0);
    m_headings->installEventFilter(this);
}

void DrawerList::setRows(const QStringList& names)
{
    // The open row is kept as a number, which would mean another name once the list is replaced.
    closeDrawer();
    m_names->setStringList(names);
}

void DrawerList::openDrawer(int row, QWidget* drawer)
{
    closeDrawer();
    m_openRow = row;
    m_drawer = drawer;
    drawer->setParent(viewport());
    // `setParent` hides a widget, so it has to be shown again.
    drawer->show();
    fitDrawer();
}

void DrawerList::closeDrawer()
{
    if (!m_drawer)
        return;
    // One of its own controls may be closing it.
    m_drawer->hide();
    std::exchange(m_drawer, nullptr)->deleteLater();
    // The pointer is already null here, so `openRow` gives -1 and the row shrinks back to its
    // face.
    doItemsLayout();
}

int DrawerList::drawerHeight() const
{
    if (!m_drawer)
        return 0;
    // A drawer whose texts wrap needs more lines the narrower the list is.
    return m_drawer->hasHeightForWidth() ? m_drawer->heightForWidth(viewport()->width())
                                         : m_drawer->sizeHint().height();
}

bool DrawerList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_headings || event->type() != QEvent::Paint)
        return RowList::eventFilter(watched, event);
    QPainter painter(m_headings);
    painter.fillRect(m_headings->rect(), themeColors().header);
    painter.fillRect(0, 0, m_headings->width(), 1, headingRule());
    m_rowRenderer->paintHeadings(painter, m_headings->rect());
    return true;
}

void DrawerList::resizeEvent(QResizeEvent* event)
{
    RowList::resizeEvent(event);
    // Fitting also scrolls to the open row, so it is done only when the new width changes the
    // drawer's height.
    if (m_drawer && m_drawer->height() != drawerHeight())
        fitDrawer();
}

void DrawerList::scrollContentsBy(int dx, int dy)
{
    RowList::scrollContentsBy(dx, dy);
    placeDrawer();
}

void DrawerList::updateGeometries()
{
    RowList::updateGeometries();
    m_headings->setGeometry(viewport()->x(), viewport()->y() - headingsHeight, viewport()->width(), headingsHeight);
    placeDrawer();
}

bool DrawerList::viewportEvent(QEvent* event)
{
    // A child whose size hint changes has this event sent to its parent, which for the drawer is
    // the viewport.
    if (event->type() == QEvent::LayoutRequest && m_drawer && m_drawer->height() != drawerHeight())
        fitDrawer();
    return RowList::viewportEvent(event);
}

void DrawerList::fitDrawer()
{
    doItemsLayout();
    const QModelIndex index = m_names->index(m_openRow);
    // Read after the layout, when the row has its new height. A row too high for the viewport is
    // aligned at its top, so that its face stays in sight.
    scrollTo(index, visualRect(index).height() > viewport()->height() ? PositionAtTop : EnsureVisible);
}

void DrawerList::placeDrawer()
{
    if (!m_drawer)
        return;
    const QModelIndex index = m_names->index(m_openRow);
    // A row at y 60 that is 150 high, with a face of 30, puts the drawer at y 90 with a height of
    // 120.
    m_drawer->setGeometry(visualRect(index).adjusted(0, m_rowRenderer->faceHeightOf(index), 0, 0));
}
