#include "support/ui/Terminal.h"

#include "bl/user/LoginFlow.h"
#include "bl/user/Registration.h"
#include "ui/components/Button.h"
#include "ui/trading/marketwatch/FlipPanel.h"
#include "ui/trading/marketwatch/MessagesArea.h"
#include "ui/trading/marketwatch/PagedArea.h"

#include <QTabBar>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

void Terminal::submitLogin(Mode mode, const QString& account)
{
    ASSERT_TRUE(Registration::processRegistrationResponse(session(), broker.settings.fields(), {}));
    LoginFlow flow(session(), LoginFlow::Purpose::Login);
    QObject::connect(&flow, &LoginFlow::done, zuno, [this] { zuno->replaceScreens(Screen::MarketWatch); });
    flow.start(
        {.userId = account, .password = broker.accounts[account].password, .streaming = mode == Mode::Streaming});
    ASSERT_TRUE(eventually([&] { return marketWatch() != nullptr; })) << popUpText(zuno).toStdString();
}

void Terminal::logIn(Mode mode, const QString& account)
{
    ASSERT_NO_FATAL_FAILURE(submitLogin(mode, account));
    if (topPopUp(zuno))
        pressKey(zuno, Qt::Key_Return);
    const auto isQuoted = [](const MWRObjectPtr& row) { return !row->sLifeTimeHigh.isEmpty(); };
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
    if (marketWatch()->showsReports())
        marketWatch()->switchPage();
    QWidget* pane = marketWatch()->findChild<QWidget*>(u"watchList"_s);
    turnPagesTo(pane);
    return pane;
}

HostedPanel* Terminal::revealPanel(Holder holder)
{
    if (marketWatch()->showsReports() != (holder >= Holder::NetPositions))
        marketWatch()->switchPage();
    HostedPanel* panel = marketWatch()->panel(holder);
    if (panel)
        turnPagesTo(panel);
    else
        ADD_FAILURE() << "this user has no such panel";
    return panel;
}

void Terminal::turnPagesTo(QWidget* widget)
{
    for (QWidget* around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<PagedArea*>(around))
            area->showPage(area->pageOf(widget));
        if (auto* faces = qobject_cast<FlipPanel*>(around); faces && !widget->isVisibleTo(faces))
            faces->flip();
        if (qobject_cast<MessagesArea*>(around))
            around->findChild<QTabBar*>(u"btnBarMessages"_s)
                ->setCurrentIndex(static_cast<QStackedWidget*>(widget->parentWidget())->indexOf(widget));
    }
    settle();
}
