/*
 * Checks that what belongs to one user stays out of the next user's sight, and that secrets stay
 * out of files and printed output. The first test logs two users in by turns, ends the first
 * session in three ways, and compares the screen with traces known to belong to the first user.
 * The second walks through login, an order, password changes and failures, and collects the stored
 * files at several stages along with the captured output. Both first prove that their search can
 * find something, because a search that sees nothing would pass for the wrong reason.
 */
#include "standin/Deployment.h"
#include "support/ui/TradingTerminal.h"

#include <QAbstractItemView>
#include <QDirIterator>

namespace {

class Privacy : public TradingTerminal {
protected:
    // The box may appear only after an earlier web answer, so it is awaited before it is filled.
    // Return sends the value, and the wait for an idle web keeps the next step from overtaking the
    // answer.
    void submit(const QString& box, const QString& value)
    {
        ASSERT_TRUE(eventually([&] { return namedWidget(zuno, box) != nullptr; })) << box.toStdString();
        fill(box, value);
        pressKey(zuno, Qt::Key_Return);
        ASSERT_TRUE(webIsIdle());
    }

    void logOut()
    {
        chooseFromMenu("Log Out");
        tapButton(zuno, "Yes");
    }

    /// Has each panel that tells of the account fetch it.
    void openTheAccountsPanels()
    {
        tapButton(reveal(Holder::OrderMessages), "Refresh");
        tapButton(reveal(Holder::OrderBook), "Refresh");
        tapButton(reveal(Holder::TradeBook), "Refresh");
        tapButton(reveal(Holder::NetPositions), "Submit");
        tapButton(reveal(Holder::StockView), "Refresh");
        ASSERT_TRUE(webIsIdle());
    }

    /// What every label, box, table and book in the window holds, whether in sight or not.
    QString everythingOnScreen()
    {
        // Asking for the property by name works for labels and boxes alike. A widget without a
        // "text" property yields an invalid QVariant, which becomes an empty string.
        QStringList texts;
        for (const QWidget* widget : zuno->findChildren<QWidget*>())
            texts << widget->property("text").toString();
        // Cells of a table are not widgets, so their texts are read from the model. A view without
        // a model is skipped by the loop's condition.
        for (const auto* view : zuno->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    texts << model->index(row, column).data().toString();
            }
        }
        // The books and session().user are read only while the market watch is there. At the login
        // screen there is no user to dereference.
        if (marketWatch()) {
            for (const BookRow& row : orderBook().rows + tradeBook().rows)
                texts << row.orderNo << row.quantity;
            for (const Profile& list : session().user->alProfileList.all())
                texts << list.sProfileName;
        }
        return texts.join('\n');
    }

    // Reads hidden files and subfolders too, and adds each path to the content, so that a secret
    // used in a file name is found as well.
    static QByteArray everythingStored()
    {
        QByteArray stored;
        for (QDirIterator files(environment().storeDirectory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            stored += files.fileName().toUtf8() + file.readAll();
        }
        return stored;
    }
};

TEST_F(Privacy, ASecondUserSeesNothingOfTheFirst)
{
    // Without a second factor, TOKEN gets in with submitLogin() alone, which lets the late answer
    // follow directly after it.
    broker.accounts["TOKEN"].vendor = standin::Account::NoSecondFactor;
    broker.accounts["TRADER"].watchLists.first().name = "NESTEGG";
    const std::function<void()> endings[]{
        [this] { logOut(); },
        [this] {
            broker.accounts.expire("TRADER");
            tapButton(reveal(Holder::StockView), "Refresh");
        },
        [this] { broker.accounts.logOff("TRADER", "Closed"); },
    };
    const QString resting = broker.orders.place(alpha, standin::Buy, 86421, 9000, "M");
    broker.orders.place(alpha, standin::Buy, 97531, 0, "M");
    // The traces are the name of a watch list, an order number, a traded quantity and a name. The
    // order number is known only once the broker has placed the order.
    const QStringList traces{"NESTEGG", resting, "97531", "Asha"};

    for (const auto& endSession : endings) {
        logIn();
        openTheAccountsPanels();
        // The first three traces must be on the screen while their owner is logged in. Otherwise
        // their absence later would prove nothing.
        for (const QString& trace : traces.first(3))
            ASSERT_TRUE(everythingOnScreen().contains(trace)) << trace.toStdString();

        // Its answer comes when the next user is there.
        standin::Request late;
        // The next book download is captured instead of answered. The copy in late lives through
        // the change of user, and its code turning to -23 shows that the request has arrived.
        broker.next(-23).run([&late](const standin::Request& request) { late = request; });
        tapButton(reveal(Holder::OrderBook), "Refresh");
        ASSERT_TRUE(eventually([&late] { return late.code() == -23; }));

        endSession();
        // Some endings lead straight to the login screen and others show a box first, so both are
        // accepted and a box is closed with OK.
        ASSERT_TRUE(eventually([this] { return !marketWatch() || topPopUp(zuno); }));
        if (topPopUp(zuno))
            tapButton(zuno, "OK");
        ASSERT_TRUE(atLoginScreen());
        EXPECT_EQ(textOf("txtLogin") + textOf("txtPassword"), "");

        submitLogin(Mode::Streaming, "TOKEN");
        // Now that TOKEN has submitted the login, the first user's book arrives as the answer to
        // the old request, and one of the first user's orders is filled. Neither may reach TOKEN's
        // screen.
        late.answer(broker.orders.orderRecords().join("^^"));
        broker.orders.fill(resting, 1);
        // Comparing the whole list also rules out a box about the fill just made.
        EXPECT_EQ(dismissMessages(), QStringList{"Password will expire in 30 Days"});
        openTheAccountsPanels();
        EXPECT_TRUE(orderBook().rows.isEmpty() && tradeBook().rows.isEmpty());
        const QString shown = everythingOnScreen();
        for (const QString& trace : traces)
            EXPECT_FALSE(shown.contains(trace)) << trace.toStdString();
        logOut();
        ASSERT_TRUE(webIsIdle());
    }
}

TEST_F(Privacy, NoSecretIsStoredOrPrinted)
{
    QStringList secrets{standin::firstPassword,
                        "wrong4711",
                        "fresh4711",
                        "907153",
                        "481516",
                        standin::webKey,
                        standin::webIv,
                        standin::preLoginKey,
                        standin::reservedPassword};
    broker.accounts["PTN"].secondFactor = "907153";
    // Capturing starts before the first action. Both streams are taken back after the lambda,
    // whatever happened inside it.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Stores are rewritten, so each stage is looked at.
    QByteArray traces;

    // An ASSERT returns from the function it stands in. Within this lambda it ends the
    // walk-through but still lets the captured output be fetched below.
    [&] {
        ASSERT_TRUE(atLoginScreen());
        // The remembered id is written to the stores on purpose. Finding it at the end shows that
        // the search reads the right place.
        tapButton(zuno, "Remember my Id");
        tapLogin(Mode::Streaming, "PTN", "wrong4711");
        ASSERT_TRUE(acknowledge("Invalid User Id or Password."));
        traces += everythingStored();
        tapLogin(Mode::Streaming, "PTN");
        submit("txtToken1", "907153");
        ASSERT_TRUE(atMarketWatch());
        dismissMessages();
        // These secrets come into being with the login, so they join the list here. Both must be
        // read while the session and its sockets exist.
        secrets << session().user->sOCToken;
        for (const auto channel : {standin::Channel::Interactive, standin::Channel::Broadcast})
            secrets << broker.sockets(channel).first()->sessionKey();

        openTicket("ALPHA");
        enter({.quantity = "5", .price = "100"});
        submitAndConfirm();
        submit("txtToken1", "907153");
        EXPECT_EQ(dismissMessages().value(0), "New Order request sent");

        reveal(Holder::UserSettings);
        pick(named(zuno, "ddlEQProductType"), "DELIVERY");
        tapButton(zuno, "Change Password");
        fill("txtPassword", standin::firstPassword);
        fill("txtNewPassword", "fresh4711");
        submit("txtConfirmPassword", "fresh4711");
        tapButton(zuno, "Cancel");
        tapButton(zuno, "Change PTN");
        fill("txtPTN", "907153");
        fill("txtNewPTN", "481516");
        submit("txtConfirmPTN", "481516");
        ASSERT_TRUE(acknowledge("PTN changed successfully."));
        traces += everythingStored();

        // Failures are what programs like to write down.
        broker.next(-22).status(500);
        tapButton(reveal(Holder::StockView), "Refresh");
        dismissMessages();
        broker.stop();
        ASSERT_TRUE(acknowledge("Connection lost."));
        logOut();
        ASSERT_TRUE(webIsIdle());
        stop();
    }();

    // One more look at the stores after the terminal has stopped, for whatever was written since
    // the last stage.
    traces += everythingStored();
    const std::string output = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    ASSERT_FALSE(HasFailure()) << output;
    traces += QByteArray::fromStdString(output);
    ASSERT_TRUE(traces.contains(R"("PTN")")) << "the remembered id shows that the stores can be read";
    // Each secret is sought as plain text, as lower-case hex and as Base64. For "907153" these are
    // 907153, 393037313533 and OTA3MTUz. Leaving out the trailing equals signs lets one form match
    // padded and unpadded text.
    for (const QString& secret : secrets) {
        const QByteArray plain = secret.toUtf8();
        for (const QByteArray& form : {plain, plain.toHex(), plain.toBase64(QByteArray::OmitTrailingEquals)})
            EXPECT_FALSE(traces.contains(form)) << plain.toStdString();
    }
}

} // namespace
