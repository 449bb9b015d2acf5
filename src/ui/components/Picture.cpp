/*
 * Draws a named picture in a fixed square, faded while disabled; name and ink are read at each
 * paint, so a new name needs only a repaint.
 */
#include "ui/components/Picture.h"

#include "skins/Pictures.h"

#include <QPainter>

Picture::Picture(const QString& picture, int size, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
{
    setFixedSize(size, size);
}

void Picture::setPicture(const QString& picture)
{
    m_picture = picture;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(Metrics::disabledOpacity);
    paintPicture(painter, rect(), m_picture, height(), inkColor(this));
}
