#include "skins/Pictures.h"

#include "css/Colors.h"
#include "css/Theme.h"
#include "skins/Skin.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QStringView slotPrefix = u"Customization_Img_";

/// How a theme picture is drawn. One that is not listed is the glyph of its own name, in ink.
struct Drawing {
    QStringView picture;
    QStringView glyph;
    QColor ThemeColors::*color = nullptr;
};

constexpr Drawing drawings[]{
    {u"Historic", u"calendar"},
    {u"Intraday", u"clock"},
    {u"min", u"minimize"},
    {u"max", u"maximize"},
    {u"editProfile", u"editList"},
    {u"delete_up", u"delete"},
    {u"delete_small", u"remove", &ThemeColors::down},
    {u"ReOrder", u"reorder"},
    {u"edit_up", u"edit"},
    {u"ok", u"check"},
    {u"lookup", u"search"},
    {u"more_small", u"more"},
    {u"buy_sell", u"buySell"},
    {u"buy_sell_pressed", u"buySell", &ThemeColors::accent},
    {u"ArrowDown", u"arrowDown", &ThemeColors::down},
    {u"ArrowUp", u"arrowUp", &ThemeColors::up},
    {u"alertNull", u"bell", &ThemeColors::mutedText},
    {u"alertSet", u"bellFilled", &ThemeColors::accent},
    {u"alertTriggered", u"bellRinging", &ThemeColors::warning},
    {u"alertDisable", u"bellOff", &ThemeColors::faint},
    {u"newsBlue", u"news", &ThemeColors::accent},
    {u"newsGreen", u"news", &ThemeColors::up},
    {u"newsRed", u"news", &ThemeColors::down},
    {u"newsWhite", u"news", &ThemeColors::text},
    {u"newsNull", u"news", &ThemeColors::faint},
    {u"btn_alert", u"bell"},
    {u"btn_news", u"news"},
    {u"login_changePassword", u"lock"},
    {u"login_forgotPassword", u"help"},
    {u"login_settings", u"settings"},
};

struct Backdrop {
    QStringView picture;
    QRgb top;
    QRgb bottom;
    int radius = Metrics::radius;
};

constexpr Backdrop backdrops[]{
    // Light at the top, where the login screen has its near-black title.
    {u"AppBG", 0xD3DBE6, 0x7787A0, 0},
    {u"AppBG_BRASK", COLOR_LoiginGradBRASKStart, COLOR_LoiginGradBRASKEnd, 0},
    {u"AppBG_BRASKI", COLOR_LoiginGradBRASKIStart, COLOR_LoiginGradBRASKIEnd, 0},
    {u"login_txt_BRASK", COLOR_BLUE_MWHeader, COLOR_BLUE_MWHeader},
    {u"login_txt_BRASKI", 0x3565B8, 0x3565B8},
    {u"login_memid_bg_BRASK", COLOR_WHITE, COLOR_WHITE},
    {u"login_memid_bg_BRASKI", COLOR_WHITE, COLOR_WHITE},
    {u"login_btn_BRASK", COLOR_BLUE2d, COLOR_BLUE},
    {u"login_btn_BRASKI", COLOR_CallDownGradBRASKIStart, 0x3565B8},
};

QStringView withoutPrefix(QStringView name)
{
    return name.startsWith(slotPrefix) ? name.sliced(slotPrefix.size()) : name;
}

/// The three picture sets share their drawings; the theme's colours tell them apart.
Drawing drawingOf(QStringView name)
{
    name = withoutPrefix(name);
    name = name.left(name.indexOf(u"_BRASK"));
    const auto* found = std::ranges::find(drawings, name, &Drawing::picture);
    return found == std::end(drawings) ? Drawing{name, name} : *found;
}

QPixmap render(QStringView glyph, int side, const QColor& color)
{
    const QString path = ":/glyphs/%1.svg"_L1.arg(glyph);
    if (!QFile::exists(path))
        return {};
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(path).render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

} // namespace

QPixmap picture(const QString& name, int size, const QColor& ink, qreal pixelRatio)
{
    if (name.isEmpty() || size <= 0)
        return {};
    const Drawing drawing = drawingOf(name);
    const QColor color = drawing.color ? themeColors().*drawing.color : ink.isValid() ? ink : themeColors().text;
    const int side = qRound(size * pixelRatio);
    const QString key = "glyph %1 %2 %3 %4"_L1.arg(drawing.glyph, QString::number(size), QString::number(side),
                                                   QString::number(color.rgba()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = render(drawing.glyph, side, color);
        pixmap.setDevicePixelRatio(pixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon pictureIcon(const QString& name, const QColor& ink)
{
    QIcon icon;
    for (const int size : {16, Metrics::iconSize, 32, 2 * Metrics::iconSize, 64})
        icon.addPixmap(picture(name, size, ink));
    return icon;
}

void paintPicture(QPainter& painter, const QRect& area, const QString& name, int size, const QColor& ink)
{
    const QPoint corner = area.topLeft() + QPoint((area.width() - size) / 2, (area.height() - size) / 2);
    painter.drawPixmap(corner, picture(name, size, ink, painter.device()->devicePixelRatioF()));
}

void paintBackdrop(QPainter& painter, const QRect& area, const QString& name)
{
    const auto* backdrop = std::ranges::find(backdrops, withoutPrefix(name), &Backdrop::picture);
    if (backdrop == std::end(backdrops))
        return;
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops({{0, backdrop->top}, {1, backdrop->bottom}});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(area, backdrop->radius, backdrop->radius);
    painter.restore();
}
