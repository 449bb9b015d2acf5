// Which conversion a sign settles: conversions of one position settle oldest first, each by its own quantity, and an
// answer that names no client order number settles one only when it is the only conversion open.

#include "bl/trading/requests/RequestLife.h"
#include "journeys/ConversionFixture.h"
#include "standin/WebLink.h"
#include "ui/components/Alerts.h"

#include <QCoreApplication>
#include <QNetworkReply>

namespace {

const QString openMark = "CONVERSION NOT CONFIRMED: 40 TO MARGIN";
const QString askedAgain = "is not confirmed yet and may still be carried out.";

class ConversionsLeftOpen : public ConversionFixture {
protected:
    /// The lines under a position's figures.
    QStringList marks(int row) const { return m_panel ? m_panel->marks().value(row) : QStringList{"no panel"}; }

    /// Converts a position once more, with its row and its form open already or not, once the panel has the
    /// positions that it has asked for: their coming closes the row.
    void convertAgain(int row)
    {
        awaitDownloads();
        finishAnimations();
        if (auto* list = m_panel->findChild<DrawerList*>(); list->openRow() != row)
            tapRow(list, row, QPoint(20, 10));
        finishAnimations();
        if (auto* quantity = m_panel->findChild<TextInput*>("txtQty"); !quantity || !quantity->isVisible())
            tapButton(m_panel, "Convert Net");
        typeInto(named<TextInput>(m_panel, "txtQty"), QString::number(moved));
        tapButton(m_panel, "Convert");
    }

    /// Waits until nothing is under way on the web but the posts that the broker holds.
    void awaitDownloads()
    {
        EXPECT_TRUE(eventually([this] {
            settle();
            return qApp->findChildren<QNetworkReply*>().size() == postsHeld;
        }));
    }

    bool asksAboutAnOpenConversion() const
    {
        return !dynamic_cast<Alerts*>(topPopUp(zuno)) && popUpText(zuno).contains(askedAgain);
    }

    /// Taps Submit in the panel, as a user who wants to see the positions now, and waits for them, while the broker
    /// may hold a post.
    void lookAtThePositions()
    {
        const auto asked = broker.count(-21);
        tapButton(reveal(Holder::NetPositions), "Submit");
        EXPECT_TRUE(eventually([&] { return broker.count(-21) > asked && shownPositions() == brokersPositions(); }))
            << shownPositions().join('\n').toStdString();
        awaitDownloads();
        readOpenBoxes();
    }

    /// Posts of conversions that the broker holds.
    qsizetype postsHeld = 0;
};

class TwoConversionsOfOnePosition : public ConversionsLeftOpen, public testing::WithParamInterface<Road> {};

INSTANTIATE_TEST_SUITE_P(Roads, TwoConversionsOfOnePosition, testing::Values(roads[0], roads[2]),
                         [](const auto& cell) { return std::string(cell.param.name); });

TEST_P(TwoConversionsOfOnePosition, AreSettledOneAtATimeByWhatThePositionsShow)
{
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = GetParam().bySocket;
    logInWithAPosition(GetParam().mode);
    holdBack(250, [this] { convert(); });
    const standin::Request first = heldRequest();
    postsHeld = first.web ? 1 : 0;
    // The panel takes no other conversion while it awaits the answer to its own; the user converts again after the
    // notice that the outcome is not known, and the next one after the second's notice.
    letTimePass(RequestLife::answerTimeLimit, [this] { readOpenBoxes(); });
    const standin::Request second = holdAnother(250, [this] {
        convertAgain(0);
        ASSERT_TRUE(asksAboutAnOpenConversion()) << popUpText(zuno).toStdString();
        tapButton(zuno, "Yes");
    });
    ASSERT_EQ(broker.count(250), 2);
    postsHeld += second.web ? 1 : 0;
    EXPECT_EQ(marks(0), QStringList(2, openMark));
    letTimePass(RequestLife::answerTimeLimit, [this] { readOpenBoxes(); });
    EXPECT_EQ(boxes.filter(checkThePositions).size(), 2) << boxes.join('\n').toStdString();

    // The broker makes the first and its answer is lost; the positions show 40 moved, which is one conversion.
    actWithoutAnswering(first);
    lookAtThePositions();
    ASSERT_EQ(conversionsAtTheBroker(), 1);
    EXPECT_EQ(marks(0), QStringList{openMark}) << "the second conversion was taken as made";

    // The second may still be carried out, so a third is sent only on Yes.
    convertAgain(0);
    settle();
    EXPECT_TRUE(asksAboutAnOpenConversion()) << "not asked; the box says \"" << popUpText(zuno).toStdString() << '"';
    EXPECT_EQ(broker.count(250), 2);
}

/// An answer on the socket that carries no client order number.
struct UnnumberedAnswer {
    const char* name;
    int code;
    const char* error;
    /// Whether the broker has made the conversion that it answers.
    bool isMade;
};

void PrintTo(const UnnumberedAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

class AnUnnumberedConversionAnswer : public ConversionsLeftOpen,
                                     public testing::WithParamInterface<UnnumberedAnswer> {};

INSTANTIATE_TEST_SUITE_P(Both, AnUnnumberedConversionAnswer,
                         testing::Values(UnnumberedAnswer{"Response", 252, "", true},
                                         UnnumberedAnswer{"AcknowledgementWithAnError", 251,
                                                          "Insufficient quantity to convert", false}),
                         testing::PrintToStringParamName());

TEST_P(AnUnnumberedConversionAnswer, AmongTwoOpenConversionsSettlesNeitherAndThePositionsAreLookedUp)
{
    const UnnumberedAnswer& answer = GetParam();
    openDay();
    broker.orders.place(alpha, standin::Buy, held, 0, "D");
    broker.orders.place(broker.market.instrument("BRAVO"), standin::Buy, held, 0, "D");
    logIn(Mode::Streaming);
    showDeliveryPositions();
    ASSERT_EQ(shownPositions().size(), 2);
    ASSERT_TRUE(shownPositions().at(1).startsWith("BRAVO")) << shownPositions().join('\n').toStdString();

    holdBack(250, [this] { convert(0); });
    const standin::Request bravo = holdAnother(250, [this] { convert(1); });
    ASSERT_EQ(broker.count(250), 2);
    EXPECT_EQ(marks(0), QStringList{openMark});
    EXPECT_EQ(marks(1), QStringList{openMark});

    if (answer.isMade)
        actWithoutAnswering(bravo);
    const auto asked = broker.count(-21);
    bravo.answer(standin::message(answer.code, {{19, answer.error}}));
    readBoxes();
    EXPECT_TRUE(eventually([&] { return broker.count(-21) > asked; })) << "the positions were not looked up";
    EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
        << shownPositions().join('\n').toStdString();
    EXPECT_EQ(marks(0), QStringList{openMark}) << "ALPHA's conversion was taken as answered";
    EXPECT_EQ(marks(1), answer.isMade ? QStringList() : QStringList{openMark});
    if (*answer.error) {
        EXPECT_TRUE(boxes.contains(answer.error)) << boxes.join('\n').toStdString();
    }
}

} // namespace
