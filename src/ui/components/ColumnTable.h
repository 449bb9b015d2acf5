#pragma once

#include "ui/components/DragScroll.h"

#include <QTableView>

class QStandardItemModel;

/// A read-only table of texts under a row of headings. Each column is as wide as its texts need; most of the spare room
/// goes to the text columns, and without enough of it the table scrolls sideways. Dragging scrolls it; only a tap is
/// `clicked`.
class ColumnTable : public QTableView {
    Q_OBJECT

public:
    /// Figures are right-aligned.
    enum Kind { Text, Figure };

    struct Column {
        QString heading;
        Kind kind = Text;
    };

    explicit ColumnTable(const QList<Column>& columns, QWidget* parent = nullptr);

    /// A text that a row lacks is empty, and one beyond the last column is not shown.
    void setRows(const QList<QStringList>& rows);
    /// The texts as shown.
    QList<QStringList> rows() const;
    /// Holds until the next `setRows`.
    void setCellColor(int row, int column, const QColor& color);
    /// Sets a cell's text on a filled box, until the next `setRows`.
    void setCellBox(int row, int column, const QColor& fill);
    void setHeading(int column, const QString& heading);
    /// Shown under the headings while there are no rows.
    void setNoDataText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Qt::Alignment alignmentOf(int column) const;
    void fitColumns();

    QList<Column> m_columns;
    QStandardItemModel* m_model;
    QString m_noDataText;
    DragScroll m_drag{this};
};
