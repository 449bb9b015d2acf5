#pragma once

#include "css/TextStyle.h"

#include <QLabel>

/// Text in a style of the theme. Always plain text, so nothing a server sends is taken for markup.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& text = {}, const QString& styleName = {}, QWidget* parent = nullptr);

    /// Replaces the whole style, alignment and padding included; a colour given by `setColor` stays.
    void setStyleName(const QString& styleName);
    const QString& styleName() const { return m_styleName; }

    /// Overrides the style's colour; an invalid colour gives it back.
    void setColor(const QColor& color);
    /// The colour on screen: the override, else a class's, else the ink of the container.
    QColor color() const;

    /// Lets a layout squeeze the label, which then ends in an ellipsis. Not for figures.
    void setElided(bool elided);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_styleName;
    const TextStyle* m_style = nullptr;
    QColor m_color;
    bool m_elided = false;
};
