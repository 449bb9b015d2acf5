#pragma once

#include <QRect>

/// Where the program's first window opens on a screen whose free area (the screen less its panels) is `freeArea`:
/// at the `preferred` size in the middle of that area where it fits, and else over the whole area, which a portrait
/// screen makes portrait. A window given the whole area opens maximised, so that the window system keeps its frame
/// on the screen too.
QRect firstWindowGeometry(const QRect& freeArea, QSize preferred);
