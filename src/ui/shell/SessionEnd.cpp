// The ways in which ZunoCB ends a session.

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/requests/RequestTexts.h"
#include "bl/user/Logoff.h"
#include "common/Clock.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "communication/Communicator.h"
#include "ui/components/ViewStack.h"
#include "ui/shell/ZunoCB.h"

#include <QCloseEvent>

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// How long a closing program waits for its logoff request to reach the server.
constexpr auto logoffPatience = 3s;

QString failureText(int code)
{
    switch (code) {
    case C_V_HTTP_CONNECT_EXCEPTION:
        return u"Network connection is not available."_s;
    case C_V_SOCKET_CONNECT_EXCEPTION:
        return u"Failed to connect to Streaming mode."_s;
    case C_V_WEBSERVER_EXCEPTION:
        return u"Failed to process request at server. Please try after sometime."_s;
    case C_V_SERVER_NOT_FOUND:
        return MsgServerNotFound;
    default:
        return {};
    }
}

} // namespace

void ZunoCB::ClearData()
{
    session.clear();
    resetConstants();
    DataManager::Clear();
    DataManager::subscribe(this, C_V_MSGCODES_LOGOFFRESPONSE);
}

void ZunoCB::redirectToLoginPage()
{
    ClearData();
    // A ticket must not stay live without a session, but the message that says why it ended has yet to be read.
    popUpLayer().removeAllButMessageBoxes();
    replaceScreens(Screen::Login);
}

void ZunoCB::sendLogoutRequest()
{
    if (!session.isLoggedOn())
        return;
    Logoff::sendLogoutRequest(session);
    redirectToLoginPage();
}

QString ZunoCB::logOutQuestion()
{
    return RequestTexts::logOutQuestion(session.isLoggedOn() ? session.requests.open() : QList<const RequestLife*>());
}

void ZunoCB::sessionExpired()
{
    if (!session.isLoggedOn())
        return;
    const QString unsettled = unsettledOrdersWarning();
    sendLogoutRequest();
    closeAllOpenPopup();
    displayPopup(MsgSessionExpired, ALERTYPE_INFO, {this, &ZunoCB::redirectToLoginPage});
    if (!unsettled.isEmpty())
        displayPopup(unsettled, ALERTYPE_INFO);
}

void ZunoCB::processMessage(const QString& message)
{
    if (!session.isLoggedOn())
        return;
    // Worded first, since a closing pop-up may end the session.
    const QString text = Logoff::noticeText(*session.user, message);
    const QString unsettled = unsettledOrdersWarning();
    closeAllOpenPopup();
    displayPopup(text, ALERTYPE_INFO, {this, &ZunoCB::redirectToLoginPage});
    if (!unsettled.isEmpty())
        displayPopup(unsettled, ALERTYPE_INFO);
}

// Closing the pop-ups takes off a warning of unsettled orders too, and the session's end must not hide that from the
// user.
QString ZunoCB::unsettledOrdersWarning() const
{
    return session.isLoggedOn() ? session.requests.unsettledWarning() : QString();
}

void ZunoCB::handleHTTPException(int code)
{
    closeIndicator();
    if (const QString text = failureText(code); !text.isEmpty())
        displayPopup(text, ALERTYPE_ERROR);
}

void ZunoCB::closeApp()
{
    ClearData();
    close();
}

void ZunoCB::closeEvent(QCloseEvent* event)
{
    if (!session.isLoggedOn()) {
        ClearData();
        return;
    }

    event->ignore();
    if (m_closeQuestion && m_closeQuestion->isOpen())
        return;
    displayConfirmation(logOutQuestion(), {this, &ZunoCB::logOutAndClose}, {this, &ZunoCB::popUpCallBack});
    m_closeQuestion = popUpLayer().top();
}

void ZunoCB::logOutAndClose()
{
    if (!session.isLoggedOn()) {
        closeApp();
        return;
    }

    const QString request = Logoff::createLogoutRequest(*session.user);
    ClearData();
    closeAllOpenPopup();
    m_navigator->popAll();
    displayIndicator(u"Logging out..."_s);

    // The request would die with the program, so it gets a channel whose outcome is still heard.
    Clock::current().schedule(logoffPatience, this, [this] { closeApp(); });
    Communicator(C_S_WEBSERVER_URL)
        .sendHTTPRequest(request, {this, [this](const QString&) { closeApp(); }}, {this, &ZunoCB::closeApp});
}
