/*
 * Checks small controls one at a time, without the application around them: labels, buttons, text
 * boxes, the mode switch, page dots and the logo. Where colours or logos depend on the edition, a
 * Themed object declared ahead of the widgets holds it in force. Input goes in as Qt key and mouse
 * events, and results are read from properties, signals or a grabbed image.
 */
#include "common/ScreenValues.h"
#include "common/Settings.h"
#include "support/ui/Themed.h"
#include "ui/components/Backgrounds.h"
#include "ui/components/Button.h"
#include "ui/components/Dots.h"
#include "ui/components/Logo.h"
#include "ui/components/TextInput.h"
#include "ui/components/ToggleSwitch.h"

using namespace Constants;

TEST(Controls, ServerTextIsNeitherMarkupNorAShortcut)
{
    const Themed themed;
    // Read as markup, the tags would take up no width; being wider than two letters shows that
    // they are drawn as characters.
    EXPECT_GT(Label("<b></b>").sizeHint().width(), Label("bb").sizeHint().width());
    const Button button("M&M");
    // Qt takes an ampersand in a button's text for a shortcut mark, so the caption must come back
    // whole and no shortcut may be set.
    EXPECT_EQ(button.caption(), "M&M");
    EXPECT_TRUE(button.shortcut().isEmpty());
}

TEST(Controls, EnterPressesAButtonOnceHoweverLongItIsHeld)
{
    Button button("Submit");
    const QSignalSpy clicks(&button, &Button::clicked);
    QTest::keyPress(&button, Qt::Key_Return);
    // The last argument marks the event as an auto-repeat. No key release is sent, so the one
    // click has to come from the first press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QApplication::sendEvent(&button, &repeat);
    EXPECT_EQ(clicks.size(), 1);
}

TEST(Controls, AnUncolouredLabelReadsOnItsBackground)
{
    const Themed themed(CLIENT_BRASK);
    HeaderRect header;
    BackgroundRect card;
    // The label must be declared after header and card. As a child it is then destroyed before its
    // parent, which would otherwise try to delete an object on the stack.
    Label label("Bid", "fs12", &header);
    EXPECT_EQ(header.look().fill, QColor(0x18307B));
    EXPECT_EQ(label.color(), QColor(Qt::white));
    // The colour follows the new parent at once. After that a style name outranks the background,
    // and an explicit colour outranks the style.
    label.setParent(&card);
    EXPECT_EQ(label.color(), QColor(Qt::black));
    label.setStyleName("fcDB");
    EXPECT_EQ(label.color(), QColor(0x00C6FF));
    label.setColor(Qt::red);
    EXPECT_EQ(label.color(), QColor(Qt::red));
}

TEST(Controls, OnlyBraskiHeadersHaveAGradient)
{
    for (const auto edition : themedEditions) {
        // The edition is put back at the end of each pass, before the next one is set.
        const Themed themed(edition);
        EXPECT_EQ(HeaderRect().look().gradientEnd.isValid(), edition == CLIENT_BRASKI);
        EXPECT_EQ(HeaderLabelBG().look().gradientEnd.isValid(), edition == CLIENT_BRASKI);
    }
}

TEST(Controls, TextInputLimitsWhatTheUserEnters)
{
    const std::tuple<QString, QString, QString> cases[]{
        {TextInputRestrictNumeric, "1a-2.3", "123"},
        {TextInputRestrictDecimalNegative, "-1,2.5x", "-12.5"},
        {TextInputRestrictAlphNumeric, "ab_1 Cdefg", "ab1Cde"},
        {{}, "p@ss w0rd", "p@ss w"},
    };
    for (const auto& [characters, typed, expected] : cases) {
        TextInput input;
        input.setRestrict(characters);
        // Only accepted characters count towards the limit: "ab_1 Cdefg" loses the underscore and
        // the space and is cut after six, leaving "ab1Cde".
        input.setMaxChars(6);
        input.setMasked(characters.isEmpty());
        QTest::keyClicks(&input, typed);
        EXPECT_EQ(input.text(), expected);
    }
}

TEST(Controls, TextInputNeverTurnsOneNumberIntoAnother)
{
    TextInput input;
    input.setRestrict(TextInputRestrictNumeric);
    input.setMaxChars(4);
    // Inserted text is taken whole or not at all. Dropping the dot would make 15 of 1.5, and
    // cutting at four characters would make 1234 of 123456.
    input.insert("1.5");
    input.insert("123456");
    EXPECT_EQ(input.text(), "");

    QTest::keyClicks(&input, "7");
    // Text set by the program passes both the restriction and the limit. The box is then
    // over-full, so the typed 9 is refused while Backspace still works.
    input.setText("12345.50");
    QTest::keyClicks(&input, "9");
    EXPECT_EQ(input.text(), "12345.50");
    QTest::keyClick(&input, Qt::Key_Backspace);
    EXPECT_EQ(input.text(), "12345.5");
}

TEST(Controls, ANumberBoxThatTheProgramFillsOnceEnteredTakesWhatIsTypedAfter)
{
    QWidget form;
    auto* quantity = new TextInput(&form);
    auto* price = new TextInput(&form);
    price->setRestrict(TextInputRestrictDecimal);
    form.show();
    form.activateWindow();
    // A widget has keyboard focus only in an active window, so the focus checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    quantity->setFocus();
    QTest::keyClick(quantity, Qt::Key_Tab);
    ASSERT_TRUE(price->hasFocus());
    // The first quote fills the price after the Tab key has entered the box.
    price->setText("101.55");
    // In a plain QLineEdit, setText drops the selection and puts the cursor at the end, which
    // would give "101.55102" here.
    QTest::keyClicks(price, "102");
    EXPECT_EQ(price->text(), "102");
}

TEST(Controls, TheModeSwitchFollowsTheBrokersCaptions)
{
    ToggleSwitch mode(ToggleSwitch::Skin::Streaming);
    EXPECT_EQ(mode.caption(), C_S_LITE_MODE_CAPTION.value());
    mode.click();
    // The caption is a setting shared with other tests, so it is put back at the end. The checks
    // between are EXPECTs, which do not leave the test before that happens.
    const QString before = C_S_STREAM_MODE_CAPTION;
    const int widthBefore = mode.sizeHint().width();
    C_S_STREAM_MODE_CAPTION = "Live prices, all day long";
    EXPECT_EQ(mode.caption(), "Live prices, all day long");
    EXPECT_GT(mode.sizeHint().width(), widthBefore);
    C_S_STREAM_MODE_CAPTION = before;
}

TEST(Controls, DotsFillTheCurrentPageAndReportAClick)
{
    const Themed themed;
    Dots dots;
    dots.resize(200, 18);
    dots.setDotColor(Qt::red);
    // A count of 2.5 gives three dots, while a current page of 2.9 fills dot 2. Pages are numbered
    // from 1.
    dots.setCount(2.5);
    dots.setCurrent(2.9);
    // A colour set after setCurrent must not recolour the filled dot, which is still expected to
    // be red.
    dots.setDotColor(Qt::blue);
    const QImage image = dots.grab().toImage();
    ASSERT_EQ(dots.count(), 3);
    for (const int page : {1, 2, 3})
        EXPECT_EQ(image.pixelColor(dots.dotRect(page).center()) == QColor(Qt::red), page == 2);

    const QSignalSpy picks(&dots, &Dots::picked);
    QTest::mouseClick(&dots, Qt::LeftButton, {}, dots.dotRect(3).center());
    // Place 4 lies beyond the last dot, so this click must report nothing.
    QTest::mouseClick(&dots, Qt::LeftButton, {}, dots.dotRect(4).center());
    EXPECT_EQ(picks, QList<QVariantList>{{3}});
}

TEST(Controls, TheLogoIsTheEditions)
{
    // The last two editions have no wordmark, and for them editionLogo() must be empty as well.
    const std::pair<QString, QString> cases[]{
        {CLIENT_ULMAR, "ULMAR"}, {CLIENT_MURVO_EQ, "ZUNO"}, {CLIENT_DGCX, ""}, {"", ""}};
    for (const auto& [edition, wordmark] : cases) {
        const Themed themed(edition);
        EXPECT_EQ(Logo().text(), wordmark);
        EXPECT_EQ(editionLogo().isEmpty(), wordmark.isEmpty());
    }
}
