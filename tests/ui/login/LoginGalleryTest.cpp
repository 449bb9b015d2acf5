/*
 * Walks through the login screen's forms in each theme and checks that none needs scrolling in a
 * portrait or a landscape window. Each step taps a button on the form before it, so the order of
 * the steps matters. After each step a helper waits for the web requests, resizes the window both
 * ways and takes pictures.
 */
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace std::chrono_literals;

namespace {

class LoginGallery : public Terminal {
protected:
    // Keeps the base class from doing its own set-up, since the test first has to choose the
    // settings and the edition.
    void SetUp() override {}

    /// Checks, both ways up, that the form needs no scrolling.
    void look(const QString& name)
    {
        ASSERT_TRUE(webIsIdle());
        clock.advance(500ms);
        for (const QSize size : {QSize(768, 1024), QSize(1024, 768)}) {
            resizeWindow(*zuno, size);
            const auto* page = activeView()->findChild<QScrollArea*>();
            EXPECT_EQ(page->verticalScrollBar()->maximum(), 0) << name.toStdString();
            snapshot(zuno, QString("%1-%2-%3").arg(name, environment().edition).arg(size.width()));
        }
    }
};

} // namespace

TEST_F(LoginGallery, TheFullestFormsFitTheWindowInEveryTheme)
{
    broker.settings.set(standin::SettingsDesk::MemberIds, "ON");
    broker.settings.set(standin::SettingsDesk::TermsCheck, "ON");
    for (const auto edition : themedEditions) {
        // Has to come before the restart, so that the terminal starts in this edition.
        environment().edition = edition;
        restart();
        ASSERT_TRUE(atLoginScreen());
        look("login");
        tapButton(zuno, "Membership Info");
        look("memberships");
        tapButton(zuno, "Exchange Timings");
        look("timings");
        tapButton(zuno, "Change Password");
        look("changePassword");
        tapButton(zuno, "Cancel");
        tapButton(zuno, "Register");
        look("register");
        tapButton(zuno, "Edit Settings");
        look("registerEditing");
    }
}
