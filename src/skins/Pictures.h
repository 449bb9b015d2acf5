#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

// A picture's name is the value of an `Img_` theme slot, or the name of a drawing in resources/glyphs ("search").
// Marks whose colour is their meaning (alert, news, rise and fall) keep that colour; the others take `ink`, which
// is the theme's text colour when left out. An empty or unknown name gives nothing.

/// A square picture, sharp at the given device pixel ratio. Cached.
QPixmap picture(const QString& name, int size, const QColor& ink = {}, qreal pixelRatio = 1);
QIcon pictureIcon(const QString& name, const QColor& ink = {});
/// Paints a picture of the given size in the middle of `area`.
void paintPicture(QPainter& painter, const QRect& area, const QString& name, int size, const QColor& ink = {});
/// Fills `area` with a background picture: `Img_AppBG`, `Img_AppBG_Login`, `Img_login_txt`, `Img_login_memid_bg` or
/// `Img_login_btn`.
void paintBackdrop(QPainter& painter, const QRect& area, const QString& name);
