#pragma once

#include "support/ManualClock.h"
#include "support/ui/Gestures.h"
#include "support/ui/Themed.h"
#include "ui/components/PopUpLayer.h"

#include <QWidget>

/// A bare, themed, active window with a pop-up layer, for trying one control or pop-up without the application.
struct Stage {
    explicit Stage(const QString& edition = Constants::CLIENT_ULMAR)
        : themed(edition)
    {
        showWindow(window);
    }

    /// Takes over a widget and shows it at a fixed place.
    template <typename T>
    T* place(T* widget, const QRect& geometry)
    {
        widget->setParent(&window);
        widget->setGeometry(geometry);
        widget->show();
        widget->lower();
        return widget;
    }

    Themed themed;
    ManualClock clock;
    QWidget window;
    PopUpLayer layer{&window};
};
