/*
 * Shows pick lists at the menu icon and turns the picked label into an action. Each menu is opened
 * through openMenu, which pairs its list with the handler that reads the answer. A handler emits a
 * signal, calls the shell, opens a back-office page or opens another of the menus. The view number
 * of the main menu is remembered, so that the back entry of a sub-menu can build the same main
 * menu again.
 */
#include "ui/trading/marketwatch/MenuActions.h"

#include "bl/trading/watch/BackOffice.h"
#include "common/Menus.h"
#include "common/Settings.h"
#include "ui/components/CallDownList.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Utilities;

MenuActions::MenuActions(ZunoCB& zuno, QWidget* menuIcon)
    : QObject(menuIcon)
    , m_zuno(zuno)
    , m_menuIcon(menuIcon)
{
}

void MenuActions::bottomMenuInterraction1(int view)
{
    // Kept for MENU_BACK in the two sub-menu handlers, which know nothing of the view themselves.
    m_view = view;
    openMenu(populateMWMenu(view), &MenuActions::callOutCloseHandler);
}

void MenuActions::bottomFundMgmtMenuInterraction1()
{
    openMenu(populateFundMgmtMenu(), &MenuActions::callOutFundMgmtCloseHandler);
}

void MenuActions::bottomMyAccountMenuInterraction()
{
    openMenu(populateMyAccountMenu(), &MenuActions::callOutMyAccountCloseHandler);
}

void MenuActions::openMenu(const PickList& items, Handler handler)
{
    auto* menu = new CallDownList(items);
    connect(menu, &CallDownList::change, this, [this, menu, handler](const PickItem& item) {
        // The list closes before the handler runs, because the handler may open the next menu at
        // the same icon.
        menu->closePopUp();
        // The user may be gone by the time an entry is picked; the pick is then dropped. The
        // openTessan methods dereference the user without a test of their own and rely on this
        // one.
        if (m_zuno.session.user)
            (this->*handler)(item.label);
    });
    menu->open(m_menuIcon, Callout::Modality::Modal);
}

void MenuActions::callOutCloseHandler(const QString& label)
{
    // Both labels lead to the same signal, which carries no argument. A label that matches no
    // branch does nothing.
    if (label == MENU_MARKET_WATCH || label == MENU_REPORTS)
        emit switchRequested();
    else if (label == MENU_ABOUT)
        m_zuno.displayAboutPopup();
    else if (label == MENU_LOG_OUT)
        emit logoutRequested();
    else if (label == MENU_LINKS)
        m_zuno.displayLinks();
    else if (label == MENU_HELP)
        m_zuno.displayHelp();
    else if (label == MENU_ALERTS)
        m_zuno.displaySetAlertPopup();
    else if (label == C_S_FUND_MGMT)
        bottomFundMgmtMenuInterraction1();
    else if (label == C_S_SSO_MENU_TITLE)
        bottomMyAccountMenuInterraction();
    else if (label == MENU_EVENT_SCANNER)
        m_zuno.displaySetEventScannerPopup();
}

void MenuActions::callOutFundMgmtCloseHandler(const QString& label)
{
    if (label == MENU_BACK)
        bottomMenuInterraction1(m_view);
    else if (label == C_S_TRANSFER_FUND)
        openTessanURL(BackOffice::transferFundMenu);
    else if (label == C_S_PAYOUT)
        openTessanURL(BackOffice::payOutMenu);
    else if (label == C_S_SSO3_TITLE)
        openTessanBacOfficeURL(C_S_SSO3_LINK);
}

void MenuActions::callOutMyAccountCloseHandler(const QString& label)
{
    if (label == MENU_BACK)
        bottomMenuInterraction1(m_view);
    else if (label == C_S_SSO1_TITLE)
        openTessanBacOfficeURL(C_S_SSO1_LINK);
    else if (label == C_S_SSO2_TITLE)
        openTessanBacOfficeURL(C_S_SSO2_LINK);
}

void MenuActions::openTessanURL(const QString& menuId)
{
    m_zuno.openAddress(BackOffice::menuPage(*m_zuno.session.user, menuId));
}

void MenuActions::openTessanBacOfficeURL(const QString& link)
{
    m_zuno.openAddress(BackOffice::linkPage(*m_zuno.session.user, link));
}
