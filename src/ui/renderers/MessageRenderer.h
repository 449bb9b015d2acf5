#pragma once

#include "ui/ASRendererClasses/BaseRenderer.h"

/// A message or a news item: a small heading over the display text, which wraps and makes the row as tall as it needs.
class MessageRenderer final : public BaseRenderer {
    Q_OBJECT

public:
    static constexpr int HeadingRole = Qt::UserRole;

    /// `viewport` is that of the list; the rows are as wide as it is.
    explicit MessageRenderer(const QWidget& viewport);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;

private:
    const QWidget& m_viewport;
};
