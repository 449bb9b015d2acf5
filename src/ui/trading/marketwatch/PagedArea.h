#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class Dots;
class QMouseEvent;

/// A row of pages over a page indicator. A sideways drag turns the page wherever it starts, on a list or a button too,
/// and so does a click on the indicator. What is not on the shown page is hidden, and so out of the keyboard's reach.
class PagedArea : public QWidget {
    Q_OBJECT

public:
    struct Cell {
        QWidget* widget;
        /// Its part of the page, against the other cells'. With 0 it gets the size that it asks for.
        int share = 1;
    };
    struct Page {
        QList<Cell> cells;
        Qt::Orientation direction = Qt::Horizontal;
    };

    explicit PagedArea(QWidget* parent = nullptr);

    /// Takes over the widgets. When they are only grouped anew, the first one on show stays on show.
    void setPages(QList<Page> pages);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Pages count from 1.
    int currentPage() const { return m_current + 1; }
    void showPage(int page);
    /// The page that holds a widget, however deep; 0 when none does.
    int pageOf(const QWidget* widget) const;

    void setPagingEnabled(bool enabled);
    void setIndicatorVisible(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void placePage(int index);
    void settleOn(int index);

    void press(QWidget* receiver, const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release();
    void takeBackPress(const QMouseEvent& event);

    QWidget* m_viewport;
    Dots* m_dots;
    QList<Page> m_pages;
    int m_current = 0;
    bool m_pagingEnabled = true;

    /// What was pressed, for as long as the press may be or is a swipe.
    QPointer<QWidget> m_pressed;
    QPoint m_pressPosition;
    bool m_swiping = false;
    /// How far the swipe has pulled the shown page to the right.
    int m_pull = 0;
};
