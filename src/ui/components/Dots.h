#pragma once

#include <QWidget>

/// A page indicator: a row of hollow squares with the current one solid. Pages count from 1.
class Dots : public QWidget {
    Q_OBJECT

public:
    explicit Dots(QWidget* parent = nullptr);

    /// A part of a page counts as a page.
    void setCount(double count);
    /// A fraction is cut off. A page outside the row leaves every square hollow.
    void setCurrent(double current);
    int count() const { return m_count; }
    int current() const { return m_current; }

    /// Colour and size show from the next `setCount` or `setCurrent`. Without a colour the squares are in ink.
    void setDotColor(const QColor& color) { m_next.color = color; }
    void setDotSize(int size) { m_next.size = size; }

    QRect dotRect(int page) const;
    QSize sizeHint() const override;

signals:
    /// The user clicked a square. The owner turns the page and sets `current`.
    void picked(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Look {
        QColor color;
        int size = 8;
    };

    void rebuild();

    int m_count = 0;
    int m_current = 0;
    Look m_look;
    Look m_next;
};
