#pragma once

#include <QColor>
#include <QString>

enum class Theme { Default, Brask, Braski };

Theme currentTheme();
/// Chooses the theme and its colours. `Customization::setCustomizationConstants` calls it.
void selectTheme(const QString& edition);

/// A value that differs between the themes.
template <typename T>
struct PerTheme {
    T standard;
    T brask;
    T braski;

    const T& current() const
    {
        const Theme theme = currentTheme();
        return theme == Theme::Brask ? brask : theme == Theme::Braski ? braski : standard;
    }
};

/// Colours by meaning, for whatever has no theme slot of its own. Text colours read on all three grounds.
struct ThemeColors {
    // Grounds, back to front.
    QColor window;
    QColor surface; ///< Lists and pop-ups.
    QColor raised;  ///< Cards and panels on a surface.
    QColor border;
    QColor selection;

    // Text and glyphs.
    QColor text;
    QColor mutedText;
    QColor faint; ///< Disabled controls and absent marks; too weak for text that must be read.
    QColor accent;
    QColor up;
    QColor down;
    QColor warning;
    QColor error;

    // Fills that carry `onFill` text.
    QColor primary;
    QColor buy;
    QColor sell;
    QColor header;
    QColor onFill;

    QColor actionBar;
    QColor onActionBar;
    QColor busyIndicator;
};

const ThemeColors& themeColors();

/// `from` moved towards `to` by a share between 0 and 1.
QColor mixed(const QColor& from, const QColor& to, float share);
/// White or near-black, whichever reads better on `ground`.
QColor readableOn(const QColor& ground);
/// The contrast ratio of two opaque colours, from 1 to 21. Small text wants 4.5.
double contrast(const QColor& first, const QColor& second);
