#pragma once

#include <QLayout>

class QHBoxLayout;

/// A row of controls in two parts, a leading one and a trailing one. When the row is too narrow for both on one line,
/// or the leading part's text would wrap there onto more lines than the trailing part is high, the trailing part takes
/// a line of its own under the leading one, at the right, so that neither is cut or squeezed.
class WrappingRow : public QLayout {
public:
    explicit WrappingRow(QWidget* parent);

    /// The leading part; the widget with a stretch takes the room that the line leaves.
    void addLeading(QWidget* widget, int stretch = 0);
    void addTrailing(QWidget* widget);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// The parts' places in an area of this width, from the top of the row's contents.
    struct Places {
        QRect leading;
        QRect trailing;
    };
    Places placesIn(int width) const;

    QHBoxLayout* m_leading;
    QHBoxLayout* m_trailing;
};
