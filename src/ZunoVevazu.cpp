/*
 * Builds the screens and pop-ups that the shell asks for by name, and so ties the shell to the
 * feature classes. The first show event starts the program, and the shell then calls
 * createScreen() and the display methods. Pop-ups go through openSingle(), with their arguments
 * passed on to the constructor. The order ticket, the alert pop-up and the event scanner open only
 * while there is a user.
 */
#include "ZunoVevazu.h"

#include "bl/trading/orders/IOrder.h"
#include "skins/Skin.h"
#include "ui/components/ViewStack.h"
#include "ui/login/AccountPopups.h"
#include "ui/login/ChangePassword.h"
#include "ui/login/Login.h"
#include "ui/setting/RegisterSetting.h"
#include "ui/trading/alerts/EventScanner.h"
#include "ui/trading/alerts/SetAlertsPopup.h"
#include "ui/trading/indices/IndexSelectionPopUp.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"
#include "ui/trading/marketwatch/MarketWatch.h"
#include "ui/trading/marketwatch/ProfilePopUp.h"
#include "ui/trading/marketwatch/SetDefaultProfileNamePopup.h"
#include "ui/trading/ticket/OrderEntryPopup.h"

ZunoVevazu::ZunoVevazu(const QString& productType)
    : ZunoCB(productType)
{
    applySkin();
}

void ZunoVevazu::showEvent(QShowEvent* /*event*/)
{
    // The flag is set before the start screen is displayed, so neither a later show nor one that
    // comes during the start runs it again.
    if (!std::exchange(m_started, true))
        displayAppStartScreen();
}

View* ZunoVevazu::createScreen(Screen screen)
{
    switch (screen) {
    case Screen::Login:
        return new Login;

    case Screen::RegisterSetting:
        return new RegisterSetting;

    case Screen::ChangePassword:
        return new ChangePassword;

    case Screen::MarketWatch:
        return new MarketWatch;
    }
    // Reaching this is undefined behaviour, so a new Screen value needs its own case above.
    Q_UNREACHABLE();
}

void ZunoVevazu::displayIndexSelectionList(Callback<> onClose)
{
    openSingle<IndexSelectionPopUp>(session)->setCloseCallBackFunction(std::move(onClose));
}

void ZunoVevazu::displayOrderEntryPopup(const std::shared_ptr<IOrder>& order, const QString& value, int side)
{
    if (!session.user)
        return;
    auto* ticket = openSingle<OrderEntryPopup>(*this, order, value, side);

    // What the watch list streams already is not sent again until it moves, which a quiet instrument may never do.
    auto* screen = dynamic_cast<MarketWatch*>(navigator().activeView());
    // The cast gives null when another screen is active, or none. The user is tested again, now
    // that the ticket has been opened.
    if (!screen || !session.user || !session.user->isStreaming())
        return;
    const QuoteList& watched = screen->watchList().oMWList;
    // value() gives a null row for an index outside the list, so the ticket stays without a quote
    // when the instrument is not watched.
    if (const MWRObjectPtr row = watched.rows().value(watched.find(ScripKey::of(*order->getScripDetails()))))
        ticket->showQuote(*row);
}

void ZunoVevazu::displaySetAlertPopup()
{
    if (session.user)
        openSingle<SetAlertsPopup>();
}

void ZunoVevazu::displaySetEventScannerPopup()
{
    if (session.user)
        openSingle<EventScanner>();
}

SymbolLookupPopup* ZunoVevazu::displaySymbolLookupPopup(int activity, int mode, int side, bool orderEntryVisible)
{
    auto* lookup = openSingle<SymbolLookupPopup>(LookupPurpose{activity, mode, side, orderEntryVisible});
    // This runs once the lookup is open, and before the caller gets hold of it.
    popUpCallBack();
    return lookup;
}

void ZunoVevazu::displayProfileNameSelectorPopup(Callback<const QString&> onNamed)
{
    openSingle<SetDefaultProfileNamePopup>(std::move(onNamed));
}

ProfilePopUp* ZunoVevazu::displayProfilePopup()
{
    return openSingle<ProfilePopUp>(session);
}

SecondLevelAuthPopup* ZunoVevazu::displaySecondLevelAuthPopup(const QString& userId, const QString& groupId, int mode,
                                                              int vendorId, bool cipherLinkEnabled, int cipherValidity,
                                                              const QString& cipherLoginMessage)
{
    // The prompt is filled by position. The two ids are both strings and several others are
    // numbers, so a swapped pair would still compile.
    return openSingle<SecondLevelAuthPopup>(
        SecondFactorPrompt{userId, groupId, mode, vendorId, cipherLinkEnabled, cipherValidity, cipherLoginMessage});
}

ChangePTNPopup* ZunoVevazu::displayChangePTNPopup()
{
    return openSingle<ChangePTNPopup>();
}

ChangePasswdPopup* ZunoVevazu::displayChangePasswdPopup()
{
    return openSingle<ChangePasswdPopup>();
}
