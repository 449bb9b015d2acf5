/*
 * Applies a theme by constructing a Themed object and then reads back what it set: styles that
 * textStyle combines from class names, and colours, pictures and flags kept in global variables.
 * As that state is shared, a Themed has to exist before a style is read, and editions are tried
 * one after another to catch leftovers. The last test measures the contrast of text against its
 * grounds.
 */
#include "css/TextStyle.h"
#include "support/ui/Themed.h"

using namespace Constants;

TEST(Theme, ClassesCombineOverTheRuleForTheKindOfControl)
{
    const Themed themed;
    // A class that the sheet does not know is skipped and does not spoil those around it.
    const TextStyle& price = textStyle("fs14 unknown txtbd pA");
    EXPECT_EQ(price.font.pixelSize(), 14);
    EXPECT_TRUE(price.font.bold());
    EXPECT_EQ(price.color, QColor(Qt::white));
    EXPECT_EQ(price.padding, QMargins(4, 4, 4, 4));

    // Where two classes set the same property, the later one in the list wins, as the swapped
    // order below shows.
    EXPECT_EQ(textStyle("MW_Records_Header fcW").color, QColor(Qt::white));
    EXPECT_EQ(textStyle("fcW MW_Records_Header").color, QColor(0xE4D1FF));
    // Sides are merged one by one: pA sets 4 all round, then pA3 replaces left and right with 3.
    EXPECT_EQ(textStyle("pA pA3").padding, QMargins(3, 4, 3, 4));
    // Horizontal and vertical alignment are separate parts, so both survive in the result.
    EXPECT_EQ(textStyle("txtCenter fcAbout").alignment, Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(textStyle("fcBuy").color, QColor(Qt::white));
    EXPECT_EQ(textStyle("fcBuy").background, QColor(0x5D9D2F));
}

TEST(Theme, EachEditionGetsItsOwnSheetAndSlots)
{
    struct Case {
        QString edition;
        // An empty colour in the table is an invalid QColor, which means that the edition sets
        // none for that control.
        QColor label, button, inputContent, buyGradient, actionBar;
        QString memberIdPicture;
        int headerVariant;
    };
    // The default theme comes last, to show that nothing of the others is left behind.
    const Case cases[]{
        {CLIENT_BRASK, Qt::black, 0x18307B, 0x18307B, 0x67A051, 0xC2C2C2, "Customization_Img_login_memid_bg_BRASK", 2},
        {CLIENT_BRASKI, Qt::black, 0x2E2E2E, 0xBBD0EB, 0x83BAB4, 0xD8E4F2, "Customization_Img_login_memid_bg_BRASKI",
         3},
        {CLIENT_RAVO, Qt::white, {}, Qt::white, Qt::black, 0xFEFEFE, {}, 1},
        {CLIENT_ULMAR, Qt::white, {}, Qt::white, Qt::black, 0x2E2E2E, {}, 1},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.edition.toStdString());
        const Themed themed(expected.edition);
        EXPECT_EQ(isBRASK, expected.edition == CLIENT_BRASK);
        EXPECT_EQ(textStyle("fs12 txtbd pA").color, expected.label);
        EXPECT_EQ(textStyle({}, ControlKind::Button).color, expected.button);
        // Comparing rgb() leaves the opacity out; the next expectation includes it, with an alpha
        // of 204 out of 255, or 80 percent.
        EXPECT_EQ(textStyle({}, ControlKind::TextInput).contentBackground.rgb(), expected.inputContent.rgb());
        EXPECT_EQ(textStyle("darkTxtBox_brask", ControlKind::TextInput).contentBackground,
                  QColor(0xE7, 0xE3, 0xEF, 204));
        // These are globals that the theme overwrites, so a value left by the edition before would
        // show here.
        EXPECT_EQ(SolidColor_b5BuyGradStart, expected.buyGradient);
        EXPECT_EQ(themeColors().actionBar, expected.actionBar);
        EXPECT_EQ(Img_login_memid_bg, expected.memberIdPicture);
        EXPECT_EQ(MWHeaderBGVisisble, expected.headerVariant);
    }
}

TEST(Theme, TextColoursReadOnTheirGrounds)
{
    for (const auto edition : themedEditions) {
        SCOPED_TRACE(edition.data());
        const Themed themed(edition);
        const ThemeColors& colors = themeColors();
        const auto expectReadable = [](const QColor& text, const QColor& ground) {
            // A ratio of 4.5 to 1 is the minimum that the WCAG accessibility guidelines set at
            // level AA for normal text.
            EXPECT_GE(contrast(text, ground), 4.5) << qPrintable(text.name()) << " on " << qPrintable(ground.name());
        };
        // Three grounds by seven text colours give 21 pairs; the four fills and the action bar
        // bring it to 26 for each edition.
        for (const QColor& ground : {colors.window, colors.surface, colors.raised}) {
            for (const QColor& text :
                 {colors.text, colors.mutedText, colors.accent, colors.up, colors.down, colors.warning, colors.error})
                expectReadable(text, ground);
        }
        for (const QColor& fill : {colors.primary, colors.buy, colors.sell, colors.header})
            expectReadable(colors.onFill, fill);
        expectReadable(colors.onActionBar, colors.actionBar);
    }
}
