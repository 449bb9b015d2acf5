#include "skins/Skin.h"

#include "css/TextStyle.h"
#include "css/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr auto inkProperty = "ink";

// A word between @ signs stands for a colour of the theme.
constexpr auto controlSheet = R"(
QPushButton { min-height: 30px; padding: 0 14px; border: 1px solid @outline@; border-radius: 5px; outline: none;
              background: @button@; color: @buttonText@; font-size: 11px; font-weight: bold; }
QPushButton:hover { background: @buttonHover@; }
QPushButton:pressed, QPushButton:checked { background: @buttonPressed@; }
QPushButton:focus { border-color: @accent@; }
QPushButton:disabled { background: transparent; border-color: @border@; color: @disabled@; }
QPushButton[kind="radio"]:checked { border-color: @primary@; background: @primary@; color: @onFill@; }
QPushButton[kind="radio"]:checked:focus { border-color: @text@; }
QPushButton[kind="radio"]:checked:disabled { border-color: @border@; background: @border@; color: @muted@; }
QPushButton[compact="true"], QWidget[compact="true"] QPushButton { min-height: 26px; }
QPushButton[kind="icon"] { min-height: 0; padding: 0; border: none; }
QPushButton[kind="link"] { padding: 0 4px; border-color: transparent; background: transparent; }
QPushButton[kind="link"]:enabled { color: @accent@; }
QPushButton[kind="link"]:hover, QPushButton[kind="link"]:focus { text-decoration: underline; }

QLineEdit { min-height: 30px; padding: 0 6px; border: 1px solid @outline@; border-radius: 5px;
            background: @input@; color: @inputText@; selection-background-color: @inputText@; selection-color: @inputSolid@; }
QLineEdit:focus { padding: 0 5px; min-height: 28px; border: 2px solid @accent@; }
QLineEdit:disabled { background: transparent; border-color: @border@; color: @muted@; }
QPlainTextEdit, QTextEdit { padding: 4px; border: 1px solid @border@; border-radius: 5px; background: @raised@; }

QCheckBox, QRadioButton { min-height: 24px; spacing: 8px; outline: none; font-weight: bold; }
QCheckBox::indicator, QRadioButton::indicator { width: 16px; height: 16px; border: 1px solid @muted@; border-radius: 4px;
                                                background: @raised@; }
QRadioButton::indicator { border-radius: 9px; }
QCheckBox::indicator:checked { border-color: @primary@; background: @primary@; image: url(:/glyphs/check.svg); }
QRadioButton::indicator:checked { border-color: @primary@; background: @primary@; image: url(:/glyphs/dot.svg); }
QCheckBox::indicator:focus, QRadioButton::indicator:focus { border-color: @text@; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: @border@; background: transparent; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background: @disabled@; }

QTabWidget::pane { border: none; border-top: 1px solid @border@; }
QTabBar { qproperty-drawBase: 0; outline: none; font-weight: bold; }
QTabBar::tab { padding: 8px 14px; border: none; border-bottom: 2px solid transparent; color: @muted@; }
QTabBar::tab:hover { color: @text@; }
QTabBar::tab:selected { border-bottom-color: @accent@; color: @text@; }
QTabBar::tab:disabled { color: @disabled@; }

QScrollBar { border: none; background: transparent; }
QScrollBar:vertical { width: 10px; }
QScrollBar:horizontal { height: 10px; }
QScrollBar::handle { margin: 2px; border-radius: 3px; background: @outline@; }
QScrollBar::handle:vertical { min-height: 28px; }
QScrollBar::handle:horizontal { min-width: 28px; }
QScrollBar::handle:hover { background: @muted@; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QAbstractItemView { border: none; outline: none; }
QTableView { gridline-color: @border@; }
QHeaderView { background: @header@; font-size: 11px; font-weight: bold; }
QHeaderView::section, QTableCornerButton::section { padding: 0 8px; border: none; border-top: 1px solid @headingRule@;
                                                    background: @header@; color: @onFill@; }
QToolTip { padding: 4px; border: 1px solid @outline@; background: @raised@; color: @text@; }
)";

constexpr auto filledButtonSheet = R"(
QPushButton[kind="%1"]:enabled { border-color: %2; background: %2; color: @onFill@; }
QPushButton[kind="%1"]:enabled:hover { background: %3; }
QPushButton[kind="%1"]:enabled:pressed { background: %4; }
QPushButton[kind="%1"]:enabled:focus { border-color: @text@; }
)";

QString filledButton(QLatin1StringView kind, const QColor& fill)
{
    return QLatin1StringView(filledButtonSheet)
        .arg(kind, sheetColor(fill), sheetColor(mixed(fill, Qt::white, 0.1F)),
             sheetColor(mixed(fill, Qt::black, 0.2F)));
}

QString styleSheet(const ThemeColors& colors)
{
    const QColor button = currentTheme() == Theme::Default ? mixed(colors.raised, colors.text, 0.06F) : colors.raised;
    const QColor buttonText = textStyle({}, ControlKind::Button).color;
    const TextStyle& input = textStyle({}, ControlKind::TextInput);
    const std::pair<QLatin1StringView, QColor> words[]{
        {"@accent@"_L1, colors.accent},
        {"@border@"_L1, colors.border},
        {"@button@"_L1, button},
        {"@buttonHover@"_L1, mixed(button, colors.accent, 0.1F)},
        {"@buttonPressed@"_L1, mixed(button, colors.accent, 0.25F)},
        {"@buttonText@"_L1, buttonText.isValid() ? buttonText : colors.text},
        {"@disabled@"_L1, colors.faint},
        {"@header@"_L1, colors.header},
        {"@headingRule@"_L1, headingRule()},
        {"@input@"_L1, input.contentBackground},
        {"@inputSolid@"_L1, input.contentBackground.rgb()},
        {"@inputText@"_L1, input.color},
        {"@muted@"_L1, colors.mutedText},
        {"@onFill@"_L1, colors.onFill},
        {"@outline@"_L1, mixed(colors.border, colors.text, 0.12F)},
        {"@primary@"_L1, colors.primary},
        {"@raised@"_L1, colors.raised},
        {"@text@"_L1, colors.text},
    };
    QString sheet = QLatin1StringView(controlSheet) + filledButton("primary"_L1, colors.primary)
                    + filledButton("buy"_L1, colors.buy) + filledButton("sell"_L1, colors.sell);
    for (const auto& [word, color] : words)
        sheet.replace(word, sheetColor(color));
    return sheet;
}

QPalette palette(const ThemeColors& colors)
{
    QPalette palette(colors.raised, colors.window);
    palette.setColor(QPalette::Base, colors.surface);
    palette.setColor(QPalette::AlternateBase, colors.window);
    palette.setColor(QPalette::Highlight, colors.primary);
    palette.setColor(QPalette::HighlightedText, colors.onFill);
    palette.setColor(QPalette::Link, colors.accent);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colors.text);
        palette.setColor(QPalette::Disabled, role, colors.faint);
    }
    return palette;
}

} // namespace

void applySkin()
{
    qApp->setStyleSheet({});
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setPalette(palette(themeColors()));
    QApplication::setFont(textStyle().font);
    qApp->setStyleSheet(styleSheet(themeColors()));
}

void setInk(QWidget* container, const QColor& ink)
{
    container->setProperty(inkProperty, ink);
    container->update();
}

QColor inkColor(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto ink = widget->property(inkProperty).value<QColor>(); ink.isValid())
            return ink;
    }
    return themeColors().text;
}

bool isPortrait(const QWidget* widget)
{
    const QWidget* window = widget->window();
    return window->height() > window->width();
}

QColor headingRule()
{
    return mixed(themeColors().header, themeColors().surface, 0.3F);
}

QString sheetColor(const QColor& color)
{
    return color.name(QColor::HexArgb);
}
