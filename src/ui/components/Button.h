#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

/// A button whose caption is shown as it is given. To Qt an "&" marks a shortcut, and "M&M" is a real symbol.
template <typename Base>
class Captioned : public Base {
public:
    explicit Captioned(const QString& caption = {}, QWidget* parent = nullptr)
        : Base(parent)
    {
        setCaption(caption);
    }

    void setCaption(QString caption) { setText(caption.replace(u'&', QStringLiteral("&&"))); }
    QString caption() const { return this->text().replace(QStringLiteral("&&"), QStringLiteral("&")); }

private:
    using Base::setText;
};

using CheckBox = Captioned<QCheckBox>;
using RadioButton = Captioned<QRadioButton>;

/// A text button. Enter presses it while it has the focus, unless it is kept for taps, clicks and Space.
class Button : public Captioned<QPushButton> {
    Q_OBJECT

public:
    enum class Kind { Normal, Primary, Buy, Sell, Link };

    explicit Button(const QString& caption = {}, QWidget* parent = nullptr);
    Button(const QString& caption, Kind kind, QWidget* parent = nullptr);

    void setKind(Kind kind);
    /// For a button beside which message boxes keep coming: the Return and Enter that close them must not press it
    /// when no box happens to be up. Nothing behind it hears those keys either.
    void setPressedByEnter(bool pressed) { m_pressedByEnter = pressed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressedByEnter = true;
};

/// A radio button drawn as its caption on a rectangle, for choosers that sit in a row. Siblings exclude each other.
class RadioBtn : public Button {
    Q_OBJECT

public:
    explicit RadioBtn(const QString& caption = {}, QWidget* parent = nullptr);
};

/// A button that shows only a picture (see skins/Pictures.h), in the ink of its container.
class IconButton : public Button {
    Q_OBJECT

public:
    /// `description` is the tool tip, and what a screen reader says.
    explicit IconButton(const QString& picture = {}, const QString& description = {}, QWidget* parent = nullptr);

    void setPicture(const QString& picture);
    const QString& picture() const { return m_picture; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
};
