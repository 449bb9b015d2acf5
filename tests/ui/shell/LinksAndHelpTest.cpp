/*
 * Tests the broker's links and its help page, from the server's answer to the address handed to
 * the browser. download() gives the links in force after an answer, and atNextStart() those that a
 * new object finds in the store. The two may differ, since a failed download falls back to the
 * defaults without touching the store.
 */
#include "common/MessageCodes.h"
#include "ui/shell/LinksAndHelp.h"
#include "ui/shell/ShellFixture.h"

using namespace Constants;

namespace {

class BrokerPages : public ShellFixture {
protected:
    static QStringList captions(const LinksAndHelp& pages)
    {
        QStringList texts;
        for (const Link& link : pages.aLinks())
            texts << link.text;
        return texts;
    }

    /// The links in force after this answer.
    QStringList download(const QString& answer)
    {
        C_S_WEBSERVER_URL = broker.webServerUrl();
        broker.next(C_V_MSGCODES_LINKS).answer(answer);
        LinksAndHelp pages(session());
        pages.downloadLinks();
        EXPECT_TRUE(webIsIdle());
        return captions(pages);
    }

    // A new object that downloads nothing shows what has been stored.
    QStringList atNextStart() { return captions(LinksAndHelp(session())); }

    void askForHelp(const QString& answer)
    {
        broker.next(C_V_MSGCODES_GET_HELP_FILE).answer(answer);
        zuno->displayHelp();
        EXPECT_TRUE(webIsIdle());
    }

    const QStringList defaults{"NSE", "BSE", "SEBI"};
};

TEST_F(BrokerPages, OnlyAListReplacesTheStoredLinks)
{
    EXPECT_EQ(atNextStart(), defaults);
    const QStringList brokers{"Research", "Funds"};
    // Only entries closed by a bar and holding a dollar sign count: "stray" has no address, and
    // "Last" has no closing bar.
    EXPECT_EQ(download("Research$a.example|stray|Funds$b.example|Last$c.example"), brokers);

    for (const QString failure : {"-101", "-102", "-100", "404", "", "<html>Busy</html>"}) {
        // The run itself goes on with the defaults, while the links stored earlier wait for the
        // next start.
        EXPECT_EQ(download(failure), defaults) << failure.toStdString();
        EXPECT_EQ(atNextStart(), brokers) << failure.toStdString();
    }

    // This is still a list, though its only entry is not closed. It holds no links and replaces
    // the stored ones with none.
    EXPECT_EQ(download("Alone$a.example"), QStringList());
    EXPECT_EQ(atNextStart(), QStringList());
}

TEST_F(BrokerPages, AStoredLinkOpensInTheBrowserIfItIsAWebPage)
{
    download("Research$broker.example/r?in=US$|Shell$file:///bin/sh|");
    restart();
    zuno->displayLinks();
    tapButton(zuno, "Shell");
    tapButton(zuno, "Research");
    EXPECT_EQ(openedAddresses, QStringList{"http://broker.example/r?in=US$"});
}

TEST_F(BrokerPages, HelpLiesBesideTheSettingsPage)
{
    logOn();
    // The page name is found whatever its case, and the help path takes its place.
    C_S_BROKER_URL = "https://broker.example/Zuno/brokersettings.ASPX";
    askForHelp("Help/index.html");
    EXPECT_EQ(openedAddresses, QStringList{"https://broker.example/Zuno/Help/index.html"});
    EXPECT_EQ(openPopUps(), 0);

    // Without a page name at the end there is nothing to replace, so even a usable answer ends in
    // the error.
    C_S_BROKER_URL = "https://broker.example/Zuno/";
    askForHelp("elsewhere.example");
    EXPECT_EQ(popUpText(zuno), "Failed to fetch Help file URL.");
    EXPECT_EQ(openedAddresses.size(), 1);
}

TEST_F(BrokerPages, AFailureIsNeverOpenedAsAHelpPath)
{
    logOn();
    // Failure codes come in the place of the path. The expired session stands last because it ends
    // the login that the other cases run in.
    const std::pair<QString, QString> cases[]{
        {"", "Help file URL not set."},
        {"404", "Failed to fetch Help file URL."},
        {"-101", "Failed to process request at server. Please try after sometime."},
        {"-102", "Network connection is not available."},
        {"-100", "Your Session Expired"},
    };
    for (const auto& [answer, text] : cases) {
        askForHelp(answer);
        EXPECT_EQ(popUpText(zuno), text);
    }
    EXPECT_EQ(openedAddresses, QStringList());
}

} // namespace
