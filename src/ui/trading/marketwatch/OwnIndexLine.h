#pragma once

#include "ui/components/PaintPace.h"

#include <QWidget>

class Label;
class OwnIndex;
class Picture;

/// The screen's own index, in one line of the action bar. It is hidden while there is no value.
class OwnIndexLine : public QWidget {
    Q_OBJECT

public:
    explicit OwnIndexLine(const OwnIndex& index);

private:
    void showValue();

    const OwnIndex& m_index;
    Label* m_name;
    Label* m_value;
    Picture* m_arrow;
    Label* m_change;
    PaintPace m_pace{[this] { showValue(); }};
};
