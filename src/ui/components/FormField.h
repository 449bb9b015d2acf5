#pragma once

#include <QWidget>

template <typename T>
T* withName(T* control, QAnyStringView name)
{
    control->setObjectName(name);
    return control;
}

/// A control under its caption, which is also what a screen reader calls it.
QLayout* captioned(const QString& caption, QWidget* control);
