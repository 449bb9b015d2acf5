#pragma once

#include "ui/components/Label.h"

/// The image name of the running edition's action-bar logo; empty if it has none.
QString editionLogo();

/// A broker's wordmark, in the ink of its container. An unknown image name shows nothing.
class Logo : public Label {
    Q_OBJECT

public:
    explicit Logo(const QString& image = editionLogo(), QWidget* parent = nullptr);

    const QString& image() const { return m_image; }

private:
    QString m_image;
};
