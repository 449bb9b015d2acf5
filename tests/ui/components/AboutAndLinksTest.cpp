/*
 * Checks the about panel, the about pop-up and the list of links by the texts they show and the
 * addresses they hand out. The panel is placed in the stage's window, while the pop-ups go through
 * its layer and are closed with OK.
 */
#include "common/Settings.h"
#include "support/FreshEnvironment.h"
#include "support/ui/Stage.h"
#include "ui/components/AboutPopUpG.h"
#include "ui/components/Label.h"
#include "ui/components/LinksUI.h"

using namespace Constants;

namespace {

// The order of the bases matters: Stage is built after FreshEnvironment and destroyed before it,
// so the edition is put back while that base still exists.
struct AboutAndLinks : testing::Test, FreshEnvironment, Stage {
    QString textOf(const char* name) const { return named<Label>(&window, name)->text(); }
};

TEST_F(AboutAndLinks, ThePanelFollowsTheSettingsWhenAskedAgain)
{
    CUST_MEM_PRODUCTNAME = "Rapid";
    auto* about = place(new AboutG, {0, 0, 400, 400});
    // The product name set above stays out of the label until its EXISTS flag is set further down.
    EXPECT_EQ(textOf("lblProductVersion"), "10.0.0.2 (Build # 4.3.0.0 )");
    EXPECT_EQ(textOf("lblProductName"), "ZaviZador");

    C_S_PRODUCT_NAME = "Rapid";
    C_S_ABOUT = "is ours.";
    // The about text follows its settings without a call to setAboutDetails.
    EXPECT_EQ(textOf("lblAbout"), "Rapid is ours.");

    configurable_strManagerVersion = "";
    CUST_MEM_PRODUCTNAME_EXISTS = true;
    // Called twice to show that a repeat replaces the texts and does not add to them.
    about->setAboutDetails();
    about->setAboutDetails();
    EXPECT_EQ(textOf("lblProductVersion"), " (Build # 4.3.0.0 )");
    EXPECT_EQ(textOf("lblProductName"), "ZaviZador (Rapid )");
}

TEST_F(AboutAndLinks, TheUserIsShownOnlyAfterASuccessfulLogin)
{
    const auto showsUser = [this](const std::optional<AboutUser>& user) {
        layer.open(new AboutPopUpG(user));
        const QString text = popUpText(&window);
        tapButton(&window, "OK");
        return text.contains("User");
    };
    EXPECT_FALSE(showsUser({}));
    EXPECT_FALSE(showsUser(AboutUser{.loggedIn = false, .userId = "C1001"}));
    // Here loggedIn keeps its default, which has to count as logged in.
    EXPECT_TRUE(showsUser(AboutUser{.userId = "C1001"}));
    EXPECT_FALSE(layer.top());
}

TEST_F(AboutAndLinks, OnlyTheTappedLinkIsOpened)
{
    QStringList opened;
    const Callback<const QString&> opener(&window, [&](const QString& address) { opened << address; });
    // Two links share a caption, so only the address tells which one was opened.
    QList<Link> links{{"R&D", "http://one.example"}, {"R&D", "http://two.example"}};
    for (int number = 0; number < 40; ++number)
        links.append({QString("Page %1").arg(number), QString("http://pages.example/%1").arg(number)});
    layer.open(new LinksUI(links, opener));

    tapButton(&window, "R&D");
    tapButton(&window, "Page 39");
    EXPECT_EQ(opened, QStringList({"http://two.example", "http://pages.example/39"}));
    tapButton(&window, "OK");
    EXPECT_FALSE(layer.top());

    EXPECT_EQ(visibleTexts(layer.open(new LinksUI({}, opener))), QStringList({"Links", "OK"}));
}

} // namespace
