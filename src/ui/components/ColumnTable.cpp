/*
 * Shows rows of texts in columns whose widths it works out itself. setRows rebuilds the model from
 * plain strings and then calls fitColumns, which runs again on a resize. Colours and boxes are
 * kept as data of the cells, where CellRenderer reads them when it paints. The mouse handlers
 * replace those of the view and feed a DragScroll, whose release tells whether a press ends as a
 * click.
 */
#include "ui/components/ColumnTable.h"

#include "css/Customization.h"
#include "css/Theme.h"
#include "ui/ASRendererClasses/BaseRenderer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowHeight = 26;
/// The padding of a heading.
constexpr int inset = 8;
/// Figures that stand further apart than this are hard to follow along a row.
constexpr int mostSpareForFigures = 40;
constexpr int boxRole = Qt::UserRole + 1;
constexpr int boxInset = 3;

// Used for both measuring and painting; with two different styles the texts would not fit the
// columns measured for them.
const TextStyle& cellStyle()
{
    return textStyle(u"fs12"_s);
}

class CellRenderer : public BaseRenderer {
public:
    using BaseRenderer::BaseRenderer;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // A text 50 wide asks for 50 + 2 * 8 + 1 = 67, which leaves it 51 between the insets of
        // paintRow.
        return {QFontMetrics(cellStyle().font).horizontalAdvance(index.data().toString()) + 2 * inset + 1, rowHeight()};
    }

protected:
    void paintRow(QPainter& painter, const QRect& cell, const QModelIndex& index, bool) const override
    {
        const auto alignment = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
        const QColor color = index.data(Qt::ForegroundRole).value<QColor>();
        // A cell that was given no box yields an invalid colour and is painted without one. In the
        // same way a cell without a colour of its own takes the theme's text colour below.
        if (const QColor box = index.data(boxRole).value<QColor>(); box.isValid()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(box);
            painter.drawRoundedRect(cell.adjusted(boxInset, boxInset, -boxInset, -boxInset - 1), boxInset, boxInset);
        }
        drawText(painter, cell.adjusted(inset, 0, -inset, 0), index.data().toString(),
                 cellStyle().aligned(alignment & Qt::AlignHorizontal_Mask),
                 color.isValid() ? color : themeColors().text);
    }
};

} // namespace

ColumnTable::ColumnTable(const QList<Column>& columns, QWidget* parent)
    : QTableView(parent)
    , m_columns(columns)
    , m_model(new QStandardItemModel(this))
{
    for (int column = 0; column < columns.size(); ++column) {
        auto* heading = new QStandardItem(columns[column].heading);
        heading->setTextAlignment(alignmentOf(column));
        m_model->setHorizontalHeaderItem(column, heading);
    }
    setModel(m_model);
    // The :: is needed because QTableView has a member function rowHeight that hides the constant.
    setItemDelegate(new CellRenderer(::rowHeight, this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(NoFrame);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // Fixed keeps the user from dragging the columns, while setColumnWidth in fitColumns still
    // works.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFixedHeight(::rowHeight);
    // The rows take their height from this header even while it is hidden.
    verticalHeader()->setDefaultSectionSize(::rowHeight);
    verticalHeader()->hide();
}

void ColumnTable::setRows(const QList<QStringList>& rows)
{
    // Removes the cells together with their colours and boxes but keeps the headings, which
    // clear() would drop too.
    m_model->setRowCount(0);
    for (const QStringList& row : rows) {
        QList<QStandardItem*> cells;
        for (int column = 0; column < m_columns.size(); ++column) {
            // value() gives an empty string past the end of a short row. Every cell thus has an
            // item, which rows() relies on when it reads the texts without a check.
            cells.append(new QStandardItem(row.value(column)));
            cells.last()->setData(alignmentOf(column).toInt(), Qt::TextAlignmentRole);
        }
        m_model->appendRow(cells);
    }
    fitColumns();
}

QList<QStringList> ColumnTable::rows() const
{
    QList<QStringList> texts(m_model->rowCount());
    for (int row = 0; row < texts.size(); ++row) {
        for (int column = 0; column < m_columns.size(); ++column)
            texts[row].append(m_model->item(row, column)->text());
    }
    return texts;
}

void ColumnTable::setCellColor(int row, int column, const QColor& color)
{
    // A position outside the table gives an invalid index, for which setData changes nothing.
    m_model->setData(m_model->index(row, column), color, Qt::ForegroundRole);
}

void ColumnTable::setCellBox(int row, int column, const QColor& fill)
{
    m_model->setData(m_model->index(row, column), fill, boxRole);
    // Replaces a colour set earlier, so a caller that wants another one on the box has to call
    // setCellColor afterwards.
    setCellColor(row, column, readableOn(fill));
}

void ColumnTable::setHeading(int column, const QString& heading)
{
    m_model->horizontalHeaderItem(column)->setText(heading);
}

void ColumnTable::setNoDataText(const QString& text)
{
    m_noDataText = text;
    viewport()->update();
}

void ColumnTable::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_model->rowCount() == 0) {
        // Comes after the base class, which has finished with its own painter by then; a widget
        // can have only one active painter at a time.
        QPainter painter(viewport());
        StyleClient::drawText(painter, viewport()->rect(), m_noDataText,
                              textStyle(Constants::StyleNoData + " txtCenter"_L1));
    }
}

void ColumnTable::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.press(*event);
}

void ColumnTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second press of a quick pair as a double click. Taken as a press, it lets two
    // fast taps count as two.
    mousePressEvent(event);
}

void ColumnTable::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(*event);
}

void ColumnTable::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drag.release(*event))
        return;
    // The cell where the press began counts, even if the pointer slipped a little. A tap beside
    // the cells gives an invalid index and no signal.
    if (const QModelIndex cell = indexAt(m_drag.pressPosition()); cell.isValid())
        emit clicked(cell);
}

void ColumnTable::resizeEvent(QResizeEvent* event)
{
    // Fitted first, so that the base class works with the new widths.
    fitColumns();
    QTableView::resizeEvent(event);
}

Qt::Alignment ColumnTable::alignmentOf(int column) const
{
    return Qt::AlignVCenter | (m_columns[column].kind == Figure ? Qt::AlignRight : Qt::AlignLeft);
}

void ColumnTable::fitColumns()
{
    QList<int> widths;
    for (int column = 0; column < m_columns.size(); ++column)
        widths.append(std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column)));

    // In a viewport too narrow for the texts the spare room is 0, and every column keeps the width
    // it needs.
    int spare = std::max(0, viewport()->width() - std::accumulate(widths.begin(), widths.end(), 0));
    const int figures = int(std::ranges::count(m_columns, Figure, &Column::kind));
    int texts = int(widths.size()) - figures;
    // Take a text column of 100 and two figure columns of 60 in a viewport of 400. The spare 180
    // would be 60 each, but a figure column gets at most 40, so the text column receives the other
    // 100 and the widths become 200, 100 and 100.
    const int figureShare = std::min(spare / int(widths.size()), mostSpareForFigures);
    spare -= figures * figureShare;
    for (int column = 0; column < widths.size(); ++column) {
        if (m_columns[column].kind == Figure) {
            setColumnWidth(column, widths[column] + figureShare);
            continue;
        }
        // Divides what is left by the text columns still to come, so that no pixel is lost to
        // rounding: 100 over three columns gives 33, 33 and 34.
        const int share = spare / texts--;
        setColumnWidth(column, widths[column] + share);
        spare -= share;
    }
}
