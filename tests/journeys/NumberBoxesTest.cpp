/*
 * Checks that a number typed after entering a box replaces what the box held, and that a second
 * click places the caret instead. Each `Box` names a method of `NumberBoxes` that brings one
 * number box on show and returns it, mostly with a value in it and the focus elsewhere. `open`
 * logs in with the box's account and calls that method, `enter` goes into the box in one of five
 * ways, and the test types and reads the text. One table of boxes feeds both parameterised suites,
 * and two plain tests cover the order sent and a box for text.
 */
#include "bl/user/User.h"
#include "common/Segments.h"
#include "ui/components/DrawerList.h"
#include "ui/components/TextInput.h"
#include "ui/trading/marketwatch/HostedPanel.h"
#include "ui/trading/ticket/OrderTicketFixture.h"

using namespace Constants;

namespace {

// Declared ahead because `Box` holds a pointer to a member of this class, while the class in turn
// takes a `Box` in `open`.
class NumberBoxes;

/// A number box, as a user comes to it: with a value in it and the focus elsewhere, or put there by the screen.
struct Box {
    // Becomes part of the test's name, so it has to be unique in the table and free of spaces and
    // punctuation.
    const char* name;
    // Has to run after the login, since the methods work on the screens and one of them changes
    // the logged-in user.
    TextInput* (NumberBoxes::*open)();
    /// The days of validity are for the Gulf's markets.
    const char* account = "TRADER";
};

/// How the user enters the box before typing.
enum class Entry { ClickAtLeftEdge, ClickAtRightEdge, TapAtLeftEdge, TapAtRightEdge, TabThenClickAtLeftEdge };

void PrintTo(const Box& box, std::ostream* out)
{
    *out << box.name;
}

// Two pixels in from the edge, so that the press lands inside the box but before its text.
QPoint leftEdge(const QWidget* box)
{
    return {2, box->height() / 2};
}

// The mirror image of `leftEdge`: in a box 100 wide the columns are 0 to 99, and x is 97, with two
// columns beyond it.
QPoint rightEdge(const QWidget* box)
{
    return {box->width() - 3, box->height() / 2};
}

// The methods that open a box are public because the table below takes their addresses from
// outside the class.
class NumberBoxes : public OrderTicketFixture {
public:
    TextInput* newOrderQuantity() { return inNewOrder("txtQty", "25"); }
    // Given no value, this box is tested with whatever the ticket itself put there.
    TextInput* newOrderPrice() { return inNewOrder("txtPrice"); }
    TextInput* newOrderDisclosedQuantity() { return inNewOrder("txtDiscQty", "10"); }

    TextInput* newOrderTriggerPrice()
    {
        openTicket("ALPHA");
        // The order type is chosen before the trigger price is typed, as the box is for stop-loss
        // orders.
        pick(control("ddlOrderType"), "SL");
        return holding(named<TextInput>(ticket(), "txtTriggerPrice"), "101.00");
    }

    TextInput* newOrderDays()
    {
        openBuy(broker.market.instrument("PEARL", standin::Adx));
        pick(control("ddlValidity"), "GTD");
        return holding(named<TextInput>(ticket(), "txtDay"), "3");
    }

    TextInput* protectionPercentage()
    {
        // The protection is set on the user before the ticket opens. It is kept per segment as
        // "segment=value", here 500 for MCX derivatives.
        session().user->setMarketProtection(QString("%1=500").arg(C_V_MAPPED_MCX_DERIVATIVES));
        openBuy(broker.market.instrument("GOLD", standin::Mcx));
        pick(control("ddlOrderType"), "RL MKT");
        return holding(named<TextInput>(ticket(), "txtProtPer"), "2");
    }

    TextInput* secondLegPrice() { return inMarginPlus("txtSecondLegPrice", "98"); }
    TextInput* secondLegTriggerPrice() { return inMarginPlus("txtSecondLegTriggerPrice", "99"); }
    TextInput* modifyQuantity() { return inModify("txtQty"); }
    TextInput* modifyPrice() { return inModify("txtPrice"); }

    TextInput* squareOffPrice()
    {
        // The ticket opens with a price of 0, which typing has to replace rather than extend.
        tapButton(positionsWithOneRow(), "Square Off");
        auto* box = named<TextInput>(ticket(), "txtPrice");
        EXPECT_EQ(box->text(), "0");
        return box;
    }

    /// The entry takes the focus and selects the quantity by itself.
    TextInput* conversionQuantity()
    {
        HostedPanel* panel = positionsWithOneRow();
        tapButton(panel, "Convert Net");
        auto* box = named<TextInput>(panel, "txtQty");
        EXPECT_TRUE(box->hasFocus());
        return box;
    }

    TextInput* optionCalculatorAfterClear() { return calculatorAfterClear(Holder::OptionCalculator, "txtSpotPrice"); }
    TextInput* fairValueCalculatorAfterClear()
    {
        return calculatorAfterClear(Holder::FairValueCalculator, "txtIndexPrice");
    }

    TextInput* alertValue()
    {
        chooseFromMenu("Alerts");
        EXPECT_TRUE(webIsIdle());
        // The value box is typed into after "Use Value" is chosen for the condition's second side.
        pick(named(zuno, "cParam2"), "Use Value");
        return holding(named<TextInput>(zuno, "txtUserInput"), "200");
    }

    TextInput* scannerValue()
    {
        chooseFromMenu("Event Scanner");
        EXPECT_TRUE(webIsIdle());
        // The tick and the value box are looked up inside this one condition, not on the whole
        // screen. The tap lands 8 pixels from the left of the tick's widget instead of at its
        // middle.
        QWidget* condition = named(zuno, "condition3001");
        QWidget* tick = named(condition, "setAlertES");
        tap(tick, QPoint(8, tick->height() / 2));
        return holding(named<TextInput>(condition, "priceDisplay"), "2.5");
    }

    /// Types a value into the box and leaves it by the Tab key.
    TextInput* holding(TextInput* box, const QString& text)
    {
        // Leaving by Tab takes the focus away, so that the entry under test is a real one. The
        // text must survive it unchanged: 101.00 may not become 101.
        typeInto(box, text);
        pressKey(box, Qt::Key_Tab);
        EXPECT_TRUE(box && box->text() == text && !box->hasFocus());
        return box;
    }

    void enter(TextInput* box, Entry entry)
    {
        switch (entry) {
        case Entry::ClickAtLeftEdge:
            tap(box, leftEdge(box));
            break;
        case Entry::ClickAtRightEdge:
            tap(box, rightEdge(box));
            break;
        case Entry::TapAtLeftEdge:
            touch(box, leftEdge(box));
            break;
        case Entry::TapAtRightEdge:
            touch(box, rightEdge(box));
            break;
        case Entry::TabThenClickAtLeftEdge:
            // Goes in and out once, so that Tab comes back to the box from the control before it.
            // The click then falls on a box that already has the focus, and must still count as
            // the first.
            tap(box);
            pressKey(box, Qt::Key_Backtab);
            EXPECT_FALSE(box->hasFocus());
            pressKey(box, Qt::Key_Tab);
            EXPECT_TRUE(box->hasFocus());
            tap(box, leftEdge(box));
            break;
        }
    }

    void SetUp() override
    {
        // The base fixture comes first, as it sets up the broker. Both orders are placed before
        // any login, so the terminal finds them in its books when it starts.
        OrderTicketFixture::SetUp();
        // A position to square off or convert, and a pending order to modify.
        broker.orders.place(alpha, standin::Buy, 5, 0, "M");
        m_pending = broker.orders.place(alpha, standin::Buy, 25, 10155);
    }

    TextInput* open(const Box& box)
    {
        // Streaming mode is used for every box, and the account comes from the table because the
        // days of validity need a Gulf one.
        logIn(Mode::Streaming, box.account);
        return (this->*box.open)();
    }

private:
    TextInput* inNewOrder(const char* name, const QString& text = {})
    {
        openTicket("ALPHA");
        auto* box = named<TextInput>(ticket(), name);
        // An empty text means that the box is returned untouched, not that it is emptied.
        return text.isEmpty() ? box : holding(box, text);
    }

    TextInput* inMarginPlus(const char* name, const QString& text)
    {
        openTicket("ALPHA");
        // Choosing the product may ask the broker something, so the web is awaited before the
        // second leg is typed.
        pick(control("ddlProductType"), "MARGINPLUS");
        EXPECT_TRUE(webIsIdle());
        return holding(named<TextInput>(ticket(), name), text);
    }

    TextInput* inModify(const char* name)
    {
        openModify(m_pending);
        EXPECT_TRUE(webIsIdle());
        return named<TextInput>(ticket(), name);
    }

    HostedPanel* positionsWithOneRow()
    {
        HostedPanel* panel = reveal(Holder::NetPositions);
        EXPECT_TRUE(webIsIdle());
        // The panel must have stopped moving before Submit is tapped, or the tap could miss.
        // Submit loads the positions, and tapping the first row selects the one that the callers
        // act on.
        finishAnimations();
        tapButton(panel, "Submit");
        EXPECT_TRUE(webIsIdle());
        tapRow(panel->findChild<DrawerList*>(), 0, QPoint(20, 10));
        return panel;
    }

    TextInput* calculatorAfterClear(Holder holder, const char* name)
    {
        HostedPanel* panel = reveal(holder);
        auto* box = named<TextInput>(panel, name);
        // A value other than 0 goes in first, so that the 0 found afterwards is the work of Clear.
        typeInto(box, "7633");
        tapButton(panel, "Clear");
        EXPECT_EQ(box->text(), "0");
        return box;
    }

    QString m_pending;
};

// Sixteen boxes, which give 16 * 5 = 80 cases when combined with the ways of entering, and 16 more
// for the second click. A new box needs a method above and a line here.
constexpr std::array boxes{
    Box{"NewOrderQuantity", &NumberBoxes::newOrderQuantity},
    Box{"NewOrderPrice", &NumberBoxes::newOrderPrice},
    Box{"NewOrderTriggerPrice", &NumberBoxes::newOrderTriggerPrice},
    Box{"NewOrderDisclosedQuantity", &NumberBoxes::newOrderDisclosedQuantity},
    Box{"NewOrderDays", &NumberBoxes::newOrderDays, "GULF"},
    Box{"ProtectionPercentage", &NumberBoxes::protectionPercentage},
    Box{"SecondLegPrice", &NumberBoxes::secondLegPrice},
    Box{"SecondLegTriggerPrice", &NumberBoxes::secondLegTriggerPrice},
    Box{"ModifyQuantity", &NumberBoxes::modifyQuantity},
    Box{"ModifyPrice", &NumberBoxes::modifyPrice},
    Box{"SquareOffPrice", &NumberBoxes::squareOffPrice},
    Box{"ConversionQuantity", &NumberBoxes::conversionQuantity},
    Box{"OptionCalculatorAfterClear", &NumberBoxes::optionCalculatorAfterClear},
    Box{"FairValueCalculatorAfterClear", &NumberBoxes::fairValueCalculatorAfterClear},
    Box{"AlertValue", &NumberBoxes::alertValue},
    Box{"ScannerValue", &NumberBoxes::scannerValue},
};

class EnteredNumberBox : public NumberBoxes, public testing::WithParamInterface<std::tuple<Box, Entry>> {};

std::string caseName(const testing::TestParamInfo<std::tuple<Box, Entry>>& info)
{
    // Indexed by the value of `Entry`, so the names must keep the order of the enum.
    // `TapAtLeftEdge` is 2, which gives names such as "ModifyPrice_TapAtLeftEdge".
    constexpr std::array entries{"ClickAtLeftEdge", "ClickAtRightEdge", "TapAtLeftEdge", "TapAtRightEdge",
                                 "TabThenClickAtLeftEdge"};
    const auto& [box, entry] = info.param;
    return std::string(box.name) + '_' + entries[static_cast<std::size_t>(entry)];
}

INSTANTIATE_TEST_SUITE_P(Boxes, EnteredNumberBox,
                         testing::Combine(testing::ValuesIn(boxes),
                                          testing::Values(Entry::ClickAtLeftEdge, Entry::ClickAtRightEdge,
                                                          Entry::TapAtLeftEdge, Entry::TapAtRightEdge,
                                                          Entry::TabThenClickAtLeftEdge)),
                         caseName);

TEST_P(EnteredNumberBox, HoldsWhatIsTypedAfterEnteringIt)
{
    const auto& [box, entry] = GetParam();
    TextInput* input = open(box);
    ASSERT_TRUE(input);
    const QString before = input->text();
    enter(input, entry);
    ASSERT_TRUE(input->hasFocus());
    // Nothing is selected or erased by the test itself. If entering only placed the caret, a box
    // holding 25 would end as 10225 or 25102 instead of 102.
    typeText(input, "102");
    EXPECT_EQ(input->text(), "102") << "it held " << before.toStdString();
}

class ClickedAgain : public NumberBoxes, public testing::WithParamInterface<Box> {};
INSTANTIATE_TEST_SUITE_P(Boxes, ClickedAgain, testing::ValuesIn(boxes),
                         [](const testing::TestParamInfo<Box>& info) { return info.param.name; });

TEST_P(ClickedAgain, ASecondClickPlacesTheCaretToMendADigit)
{
    TextInput* input = open(GetParam());
    ASSERT_TRUE(input);
    const QString before = input->text();
    tap(input, rightEdge(input));
    // The first click entered the box, and this one must drop the selection and set the caret. A
    // box holding 25 then reads 125; were it selected again, just the 1 would remain.
    tap(input, leftEdge(input));
    typeText(input, "1");
    EXPECT_EQ(input->text(), '1' + before);
}

TEST_F(NumberBoxes, TheSquareOffGoesAtThePriceTypedIntoTheBoxThatHeldZero)
{
    logIn();
    TextInput* price = squareOffPrice();
    ASSERT_TRUE(price);
    tap(price, leftEdge(price));
    typeText(price, "102");
    submitAndConfirm();
    // The price goes out in hundredths, so 102 becomes 10200. Had the 0 stayed behind the typed
    // digits, 1020 would have gone out as 102000.
    EXPECT_EQ(sent({14}), "14=10200");
}

TEST_F(NumberBoxes, RemarksAndCodesOfLettersKeepTheCaretWhereTheyAreClicked)
{
    logIn();
    chooseFromMenu("Alerts");
    auto* remarks = named<TextInput>(zuno, "txtRemarks");
    typeInto(remarks, "Breakout");
    pressKey(remarks, Qt::Key_Tab);
    // In a box for text even the first click just places the caret, so the A goes in front of the
    // word and doesn't replace it.
    tap(remarks, leftEdge(remarks));
    typeText(remarks, "A");
    EXPECT_EQ(remarks->text(), "ABreakout");
}

} // namespace
