#pragma once

#include <QColor>
#include <QWidget>

class Label;
class QHBoxLayout;

/// The bar at the top of a screen: logo, title, and the screen's own controls at the right.
class ActionBar : public QWidget {
    Q_OBJECT

public:
    explicit ActionBar(QWidget* parent = nullptr);

    /// Takes over `logo` and shows it at the left, in place of any earlier one.
    void setLogo(QWidget* logo);
    QWidget* logo() const { return m_logo; }
    void setTitle(const QString& title);

    /// Takes over a button, or any other widget, and puts it at the end of the bar. Hide it to take it off.
    template <std::derived_from<QWidget> T>
    T* addControl(T* control)
    {
        append(control);
        return control;
    }

    /// The fill; title and glyphs take whichever ink reads on it.
    void setChromeColor(const QColor& color);
    QColor chromeColor() const { return m_chromeColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void append(QWidget* control);

    QHBoxLayout* m_row;
    Label* m_title;
    QWidget* m_logo = nullptr;
    QColor m_chromeColor;
};
