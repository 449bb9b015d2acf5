/*
 * Ends any running transition, takes a picture of the visible face, then swaps faces and animates
 * from it.
 */
#include "ui/trading/marketwatch/FlipPanel.h"

#include "ui/components/Transition.h"

FlipPanel::FlipPanel(QWidget* front, QWidget* back)
{
    addWidget(front);
    addWidget(back);
}

void FlipPanel::flip()
{
    Transition::finish(this);
    const QPixmap before = grab();
    setCurrentIndex(showsFront() ? 1 : 0);
    Transition::flip(this, before);
}
