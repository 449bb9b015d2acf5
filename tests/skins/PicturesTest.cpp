/*
 * Draws the skins' pictures and reads pixels back to judge them. The first test asks whether each
 * listed picture or backdrop leaves something opaque under every themed edition; the second asks
 * whose colour wins, the caller's ink or the theme's. Glyphs are judged through `strokeColor`,
 * which reduces a picture to one colour, while backdrops are painted straight onto a canvas.
 */
#include "skins/Pictures.h"
#include "support/ui/Themed.h"

using namespace Constants;

namespace {

/// The colour of a picture's solid strokes; invalid if it has none.
QColor strokeColor(const QString& name, const QColor& ink = {})
{
    const QImage image = picture(name, 48, ink).toImage();
    // The scan runs row by row from the top left, so a picture with several solid colours yields
    // the topmost one. Half-transparent edge pixels are passed over, since their blended colour
    // would not equal the ink.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() == 255)
                return image.pixelColor(x, y);
        }
    }
    return {};
}

} // namespace

TEST(Pictures, EverySlotHasADrawingInEveryTheme)
{
    for (const auto edition : themedEditions) {
        const Themed themed(edition);
        for (const QString& name : {Img_refresh,
                                    Img_flip,
                                    Img_Historic,
                                    Img_Intraday,
                                    Img_min,
                                    Img_max,
                                    Img_editProfile,
                                    Img_cancel,
                                    Img_save,
                                    Img_add,
                                    Img_delete_up,
                                    Img_delete_small,
                                    Img_ReOrder,
                                    Img_edit_up,
                                    Img_menu,
                                    Img_close,
                                    Img_ok,
                                    Img_lookup,
                                    Img_more,
                                    Img_more_small,
                                    Img_buy_sell,
                                    Img_buy_sell_pressed,
                                    Img_ArrowDown,
                                    Img_ArrowUp,
                                    Img_alertNull,
                                    Img_alertSet,
                                    Img_alertTriggered,
                                    Img_alertDisable,
                                    Img_newsBlue,
                                    Img_newsGreen,
                                    Img_newsRed,
                                    Img_newsWhite,
                                    Img_newsNull,
                                    Img_btn_alert,
                                    Img_btn_news,
                                    Img_previous,
                                    Img_next,
                                    Img_login_changePswd,
                                    Img_login_forgotPswd,
                                    Img_login_settings})
            EXPECT_TRUE(strokeColor(name).isValid()) << qPrintable(name);

        // A backdrop fills an area instead of drawing strokes, so its centre is read. The canvas
        // starts transparent, and an alpha of 255 at (10, 10) can therefore come only from the
        // painting.
        for (const QString& name : {Img_AppBG, Img_AppBG_Login, Img_login_txt, Img_login_btn}) {
            QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            paintBackdrop(painter, canvas.rect(), name);
            EXPECT_EQ(canvas.pixelColor(10, 10).alpha(), 255) << qPrintable(name);
        }
    }
}

TEST(Pictures, GlyphsTakeTheInkAndMarksKeepTheirMeaning)
{
    const Themed themed;
    EXPECT_EQ(strokeColor("search"), themeColors().text);
    // With yellow asked for, the look-up glyph takes it, but the two arrows below ignore it and
    // keep the theme's up and down colours.
    EXPECT_EQ(strokeColor(Img_lookup, Qt::yellow), QColor(Qt::yellow));
    EXPECT_EQ(strokeColor(Img_ArrowUp, Qt::yellow), themeColors().up);
    EXPECT_EQ(strokeColor(Img_ArrowDown, Qt::yellow), themeColors().down);
    // A size of 18 at a scale of 2 gives 18 × 2 = 36 pixels each way.
    EXPECT_EQ(picture("search", 18, {}, 2).size(), QSize(36, 36));
    // A null picture has no rows to scan, so `strokeColor` returns an invalid colour for it; that
    // is how the first test notices a missing drawing.
    EXPECT_TRUE(picture("noSuchGlyph", 18).isNull());
}
