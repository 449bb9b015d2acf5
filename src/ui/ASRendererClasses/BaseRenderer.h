#pragma once

#include "ui/ASRendererClasses/StyleClient.h"

#include <QStyledItemDelegate>

/// A part of a row that answers a tap of its own.
struct HitArea {
    QString name;
    QRect rect;
};

/// The base of hand-drawn list rows: full width, one height. It paints the ground, the selection and the line below;
/// a row class paints its content and names its hit areas.
class BaseRenderer : public QStyledItemDelegate, protected StyleClient {
    Q_OBJECT

public:
    explicit BaseRenderer(int rowHeight, QObject* parent = nullptr);

    int rowHeight() const { return m_rowHeight; }

    /// The first area that contains a tap takes it. `row` and the areas are in the same coordinates.
    virtual QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const final;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    /// The painter is clipped to `row`, and restored afterwards.
    virtual void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const = 0;
    virtual QColor background(const QModelIndex& index, bool selected) const;

private:
    int m_rowHeight;
};
