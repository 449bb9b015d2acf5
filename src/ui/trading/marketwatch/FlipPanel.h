#pragma once

#include <QStackedWidget>

/// A panel with two faces, of which the front shows at first.
class FlipPanel : public QStackedWidget {
    Q_OBJECT

public:
    FlipPanel(QWidget* front, QWidget* back);

    bool showsFront() const { return currentIndex() == 0; }
    void flip();
};
