#pragma once

#include "ui/components/Button.h"

/// The face of a drop-down: its caption and a chevron on the theme's gradient.
class ComboBoxToggleButton : public Button {
    Q_OBJECT

public:
    explicit ComboBoxToggleButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    /// The size that the face would ask for with this caption.
    QSize sizeHintFor(const QString& caption) const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLocked(QPainter& painter) const;
};
