#pragma once

#include "common/PickItem.h"

#include <QObject>

class ZunoCB;

/// The main menu and its two sub-menus: opens them under the menu icon, and does what their entries say.
class MenuActions : public QObject {
    Q_OBJECT

public:
    MenuActions(ZunoCB& zuno, QWidget* menuIcon);

    /// `view` is one of the `MENU_OVER_` values.
    void bottomMenuInterraction1(int view);

signals:
    void switchRequested();
    void logoutRequested();

private:
    using Handler = void (MenuActions::*)(const QString& label);

    void bottomFundMgmtMenuInterraction1();
    void bottomMyAccountMenuInterraction();
    void openMenu(const PickList& items, Handler handler);
    void callOutCloseHandler(const QString& label);
    void callOutFundMgmtCloseHandler(const QString& label);
    void callOutMyAccountCloseHandler(const QString& label);
    void openTessanURL(const QString& menuId);
    void openTessanBacOfficeURL(const QString& link);

    ZunoCB& m_zuno;
    QWidget* m_menuIcon;
    int m_view = 0;
};
