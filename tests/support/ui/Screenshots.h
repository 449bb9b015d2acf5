#pragma once

#include "ui/components/Transition.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

/// Saves a picture of the widget as NAME.png in the folder that ZUNO_SCREENSHOTS names. Does nothing without it.
inline void snapshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    Transition::finish(widget.window());
    QDir().mkpath(folder);
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

inline void snapshot(QWidget* widget, const QString& name)
{
    snapshot(*widget, name);
}
