/*
 * Paints plain rectangles from a `Look` and derives from them the cards, headers and rules that
 * other components lay content on. The subclasses mostly just choose a look; the painting is all
 * in `Background`. Setting a look also sets the ink, so that text on the rectangle stays readable.
 * Theme colours are copied into the look at construction, and another `setLook` is needed to
 * change them.
 */
#include "ui/components/Backgrounds.h"

#include "css/Customization.h"
#include "skins/Skin.h"
#include "ui/components/Label.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Constants;

namespace {

// One theme gets the gradient and no underline. The others get the flat fill, with a
// border-coloured underline only where the fill equals the surface colour and the header's edge
// would vanish.
Background::Look headerLook(const QColor& flat, QRgb gradientStart, QRgb gradientEnd)
{
    if (currentTheme() == Theme::Braski)
        return {.fill = gradientStart, .gradientEnd = gradientEnd};
    // In the dark theme a header can have the very colour of the list below it.
    return {.fill = flat, .underline = flat == themeColors().surface ? themeColors().border : QColor()};
}

} // namespace

Background::Background(const Look& look, QWidget* parent)
    : QWidget(parent)
{
    setLook(look);
}

void Background::setLook(const Look& look)
{
    m_look = look;
    // The theme's own text colour stays wherever it reads well.
    const QColor text = themeColors().text;
    // Only `fill` is weighed, not `gradientEnd`, so a gradient must suit the same ink from top to
    // bottom. A contrast of exactly 7 still keeps the theme's text colour.
    setInk(this, contrast(look.fill, text) >= 7 ? text : readableOn(look.fill));
}

void Background::paintEvent(QPaintEvent*)
{
    QBrush brush(m_look.fill);
    if (m_look.gradientEnd.isValid()) {
        // Built at each paint from the current height, so the gradient spans the widget after a
        // resize.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setStops({{0, m_look.fill}, {1, m_look.gradientEnd}});
        brush = gradient;
    }
    const bool outlined = m_look.outline.isValid();
    // A pen one pixel wide is centred on its path. Half a pixel of inset puts it wholly on the
    // outermost pixels: at width 100 the path runs from 0.5 to 99.5. Without an outline the fill
    // reaches the edges.
    const qreal inset = outlined ? 0.5 : 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outlined ? QPen(m_look.outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    painter.setBrush(brush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_look.radius, m_look.radius);
    if (m_look.underline.isValid())
        painter.fillRect(0, height() - 1, width(), 1, m_look.underline);
}

BackgroundRect::BackgroundRect(QWidget* parent)
    : Background({.fill = SolidColor_BGRECT, .outline = themeColors().border}, parent)
{
}

BackgroundRectLinks::BackgroundRectLinks(QWidget* parent)
    : Background({.fill = SolidColor_BGRECTLinks, .outline = themeColors().border}, parent)
{
}

BackgroundRectWhiteBorder::BackgroundRectWhiteBorder(QWidget* parent)
    : Background({.fill = SolidColor_BGRECT, .outline = COLOR_WHITE}, parent)
{
}

TexturedListBackground::TexturedListBackground(QWidget* parent)
    : Background({.fill = SolidColor_TLBG}, parent)
{
}

TexturedListBackgroundInverse::TexturedListBackgroundInverse(QWidget* parent)
    : Background({.fill = SolidColor_BLINE1}, parent)
{
}

SelectedBorder::SelectedBorder(QWidget* parent)
    : Background({.fill = themeColors().selection}, parent)
{
}

HeaderRect::HeaderRect(QWidget* parent)
    : Background(headerLook(SolidColor_HRect, 0x4372C4, 0x2F5CAB), parent)
{
}

HeaderLabelBG::HeaderLabelBG(const QString& text, QWidget* parent)
    : Background(headerLook(SolidColor_HLBG, COLOR_CDBluei, COLOR_CallDownGradBRASKIEnd), parent)
    , title(new Label(text, StyleHeaderLable))
{
    title->setElided(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Metrics::gap, 0, Metrics::gap / 2, 0);
    row->setSpacing(0);
    // The strut sets a minimum height for the row, so the header keeps its height even when the
    // title is empty or its font is small. The fixed vertical policy below stops it from taking
    // more than its hint.
    row->addStrut(Metrics::headerHeight);
    row->addWidget(title, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void HeaderLabelBG::LABEL(const QString& text)
{
    title->setText(text);
}

void HeaderLabelBG::LABEL_SETSTYLE(const QString& styleName)
{
    title->setStyleName(styleName);
}

Separator::Separator(QWidget* parent)
    : Separator(themeColors().border, 1, parent)
{
}

Separator::Separator(const QColor& color, int thickness, QWidget* parent)
    : Background({.fill = color}, parent)
{
    setFixedHeight(thickness);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

blackLine1::blackLine1(QWidget* parent)
    : Separator(SolidColor_BLINE1, 1, parent)
{
}

blackLine2::blackLine2(QWidget* parent)
    : Separator(COLOR_BLACK, 2, parent)
{
}

whiteLine1::whiteLine1(QWidget* parent)
    : Separator(COLOR_WHITE, 1, parent)
{
}

whiteLine2::whiteLine2(QWidget* parent)
    : Separator(COLOR_WHITE, 2, parent)
{
}
