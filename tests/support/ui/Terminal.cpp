/*
 * Takes the program from the login form to a quoted market watch and works its menu, message boxes
 * and panels as a user would. logIn builds on submitLogin, and that on tapLogin, with polled waits
 * between them. A failed ASSERT leaves only the function it stands in, which is why these calls
 * are wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "support/ui/Terminal.h"

#include "bl/user/Registration.h"
#include "support/ui/Reveal.h"
#include "ui/components/Button.h"
#include "ui/login/Login.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

bool Terminal::atLoginScreen() const
{
    return eventually([this] { return screen<Login>() && !topPopUp(zuno); });
}

bool Terminal::atMarketWatch() const
{
    return eventually([this] { return marketWatch() != nullptr; });
}

void Terminal::fill(const QString& box, const QString& text) const
{
    typeInto(named(zuno, box), text);
}

void Terminal::tapLogin(Mode mode, const QString& account, const QString& password)
{
    ASSERT_TRUE(atLoginScreen()) << popUpText(zuno).toStdString();
    // A tap toggles, so a control already in the wanted state must be left alone, as must a hidden
    // one.
    const auto set = [this](const QString& name, bool on) {
        auto* control = activeView()->findChild<QAbstractButton*>(name);
        if (control->isVisible() && control->isChecked() != on)
            tap(control);
    };
    if (activeView()->findChild<QWidget*>(u"txtMemberId"_s)->isVisible())
        fill(u"txtMemberId"_s, standin::memberId);
    fill(u"txtLogin"_s, account);
    // Because an empty password means the account's own, an empty box cannot be submitted through
    // here.
    fill(u"txtPassword"_s, password.isEmpty() ? broker.accounts[account].password : password);
    set(u"tglBtnStreaming"_s, mode == Mode::Streaming);
    set(u"chkTC"_s, true);
    tapButton(zuno, u"Login"_s);
}

void Terminal::submitLogin(Mode mode, const QString& account)
{
    ASSERT_NO_FATAL_FAILURE(tapLogin(mode, account));
    ASSERT_TRUE(atMarketWatch()) << popUpText(zuno).toStdString();
}

void Terminal::logIn(Mode mode, const QString& account)
{
    ASSERT_NO_FATAL_FAILURE(submitLogin(mode, account));
    if (topPopUp(zuno))
        pressKey(zuno, Qt::Key_Return);
    const auto isQuoted = [](const MWRObjectPtr& row) { return !row->sLifeTimeHigh.isEmpty(); };
    // An empty watch list counts as ready. Otherwise one quoted row is enough, so others may still
    // lack a quote.
    ASSERT_TRUE(eventually([&] { return rows().isEmpty() || std::ranges::any_of(rows(), isQuoted); }));
    ASSERT_TRUE(webIsIdle());
}

void Terminal::chooseFromMenu(const QString& label)
{
    tapButton(zuno, u"Menu"_s);
    pickFromCallout(zuno, label);
}

testing::AssertionResult Terminal::acknowledge(const QString& text)
{
    const testing::AssertionResult shown = shows(text);
    if (shown)
        pressKey(zuno, Qt::Key_Return);
    return shown;
}

void Terminal::finishAnimations()
{
    clock.advance(700ms);
    settle();
}

QWidget* Terminal::revealWatchList()
{
    // The leading :: is needed: without it the name finds this member, which takes no argument.
    return ::revealWatchList(*marketWatch());
}

HostedPanel* Terminal::revealPanel(Holder holder)
{
    HostedPanel* panel = ::revealPanel(*marketWatch(), holder);
    // The null still goes back to the caller, so reveal gives null too.
    EXPECT_TRUE(panel) << "this user has no such panel";
    return panel;
}
