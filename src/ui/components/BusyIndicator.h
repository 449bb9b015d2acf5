#pragma once

#include "common/Clock.h"

#include <QWidget>

/// A ring that turns for as long as it is shown.
class BusyIndicator : public QWidget {
    Q_OBJECT

public:
    explicit BusyIndicator(int size, QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Timer m_timer;
    int m_degrees = 0;
};
