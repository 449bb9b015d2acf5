#pragma once

#include "ui/components/RowList.h"

#include <QPointer>

class DrawerList;
class QStringListModel;

/// A row of a `DrawerList`: a text column followed by columns of figures, under the list's headings.
class DrawerRenderer : public BaseRenderer {
    Q_OBJECT

public:
    struct Column {
        QString heading;
        int weight = 1;
    };

    DrawerRenderer(int rowHeight, const QList<Column>& columns);

    void paintHeadings(QPainter& painter, const QRect& strip) const;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// How high a row is above its drawer: `rowHeight`, unless the row has more to show.
    virtual int faceHeightOf(const QModelIndex& index) const;

protected:
    /// The part of a row above its drawer.
    QRect faceOf(const QRect& row) const;
    /// Cuts a line of a row into the columns.
    QList<QRect> cellsOf(const QRect& line) const;
    bool isOpen(const QModelIndex& index) const;

private:
    const DrawerList& list() const;

    QList<Column> m_columns;
};

/// A list of drawn rows under a strip of headings. One row at a time can show a drawer: real controls under its face.
class DrawerList : public RowList {
    Q_OBJECT

public:
    /// Takes over the renderer.
    explicit DrawerList(DrawerRenderer* renderer, QWidget* parent = nullptr);

    /// Starts afresh, with no selection and no drawer. A row's name is what a screen reader says.
    void setRows(const QStringList& names);

    /// Takes over `drawer`, in place of any other. It is as high as it asks to be, also when that changes.
    void openDrawer(int row, QWidget* drawer);
    void closeDrawer();
    /// -1 when no drawer is open.
    int openRow() const { return m_drawer ? m_openRow : -1; }
    int drawerHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;

private:
    void fitDrawer();
    void placeDrawer();

    DrawerRenderer* m_rowRenderer;
    QStringListModel* m_names;
    QWidget* m_headings;
    QPointer<QWidget> m_drawer;
    int m_openRow = -1;
};
