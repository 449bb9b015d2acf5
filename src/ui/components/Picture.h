#pragma once

#include "skins/Skin.h"

#include <QWidget>

/// A picture that is only looked at (see skins/Pictures.h). One that can be tapped is an `IconButton`.
class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(const QString& picture = {}, int size = Metrics::iconSize, QWidget* parent = nullptr);

    void setPicture(const QString& picture);
    const QString& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
};
