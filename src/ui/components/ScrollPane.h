#pragma once

#include "ui/components/DragScroll.h"

#include <QScrollArea>

/// Lets content that is taller than its room scroll up and down, by wheel, keys or a drag. It has no look of its own.
class ScrollPane : public QScrollArea {
    Q_OBJECT

public:
    /// Takes over `content`.
    explicit ScrollPane(QWidget* content, QWidget* parent = nullptr);

    /// The content's own size, so that the pane scrolls only when it must.
    QSize sizeHint() const override { return widget()->sizeHint(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    DragScroll m_drag{this};
};
