#pragma once

#include <QWidget>

class Label;

/// A filled rectangle to lay content out on. Glyphs and uncoloured labels on it take an ink that reads on the fill.
class Background : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QColor fill;
        /// If valid, the fill runs down to this colour.
        QColor gradientEnd;
        QColor outline;
        /// If valid, a hairline along the bottom edge.
        QColor underline;
        int radius = 0;
    };

    explicit Background(const Look& look, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};

/// An outlined card.
struct BackgroundRect : Background {
    explicit BackgroundRect(QWidget* parent = nullptr);
};

struct BackgroundRectLinks : Background {
    explicit BackgroundRectLinks(QWidget* parent = nullptr);
};

struct BackgroundRectWhiteBorder : Background {
    explicit BackgroundRectWhiteBorder(QWidget* parent = nullptr);
};

/// The ground of lists and pop-ups.
struct TexturedListBackground : Background {
    explicit TexturedListBackground(QWidget* parent = nullptr);
};

struct TexturedListBackgroundInverse : Background {
    explicit TexturedListBackgroundInverse(QWidget* parent = nullptr);
};

struct SelectedBorder : Background {
    explicit SelectedBorder(QWidget* parent = nullptr);
};

/// The dark ground of a header, for light text.
struct HeaderRect : Background {
    explicit HeaderRect(QWidget* parent = nullptr);
};

/// A section header with a title.
class HeaderLabelBG : public Background {
    Q_OBJECT

public:
    explicit HeaderLabelBG(const QString& text = {}, QWidget* parent = nullptr);

    void LABEL(const QString& text);
    void LABEL_SETSTYLE(const QString& styleName);

    Label* const title;
};

/// A horizontal rule across the width it is given.
struct Separator : Background {
    /// A hairline in the theme's border colour.
    explicit Separator(QWidget* parent = nullptr);
    Separator(const QColor& color, int thickness, QWidget* parent = nullptr);
};

struct blackLine1 : Separator {
    explicit blackLine1(QWidget* parent = nullptr);
};

struct blackLine2 : Separator {
    explicit blackLine2(QWidget* parent = nullptr);
};

struct whiteLine1 : Separator {
    explicit whiteLine1(QWidget* parent = nullptr);
};

struct whiteLine2 : Separator {
    explicit whiteLine2(QWidget* parent = nullptr);
};
