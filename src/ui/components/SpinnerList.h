#pragma once

#include "common/PickItem.h"

#include <QWidget>

#include <optional>

/// A wheel of items that wraps round; the one in the middle is selected. It is turned by dragging, by the mouse
/// wheel, by the arrow keys, or by tapping a neighbour.
class SpinnerList : public QWidget {
    Q_OBJECT

public:
    /// `items` must not be empty.
    explicit SpinnerList(PickList items, QWidget* parent = nullptr);

    /// A position outside the list selects the first item.
    void setSelectedIndex(int index);
    const PickItem& selectedItem() const { return m_items[m_selected]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int wrapped(int index) const;
    void turn(int steps);

    PickList m_items;
    int m_selected = 0;
    /// Where the drag last turned the wheel; nothing while no button is down.
    std::optional<int> m_dragY;
    bool m_dragged = false;
    /// A touchpad reports a notch in many small parts.
    int m_wheelRest = 0;
};
