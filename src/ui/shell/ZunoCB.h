#pragma once

#include "bl/user/Session.h"
#include "common/Bindable.h"
#include "common/bus/DataManager.h"
#include "ui/shell/PopUpService.h"

#include <any>
#include <memory>

class ChangePTNPopup;
class ChangePasswdPopup;
class IOrder;
class LinksAndHelp;
class ProfilePopUp;
class SecondLevelAuthPopup;
class SymbolLookupPopup;
class View;
class ViewStack;

enum class Screen { Login, RegisterSetting, ChangePassword, MarketWatch };

/// The application object and its one window: holds the session, shows the screens, and is every way out of a login.
/// It only declares how screens and feature pop-ups are made, so that they can all include it.
class ZunoCB : public PopUpService, public ResponseListener {
    Q_OBJECT

public:
    ~ZunoCB() override;

    static ZunoCB* getInstance() { return instance; }
    /// A `DEVICE_OS_` value, or 0 on any other system.
    int getDeviceOS() const { return iDeviceOS; }

    // Screens.
    ViewStack& navigator() const { return *m_navigator; }
    /// Shows a screen over the present one; it finds `data` in `pushedData`.
    void pushScreen(Screen screen, std::any data = {});
    /// Shows a new screen on an emptied stack.
    void replaceScreens(Screen screen);

    // Feature pop-ups: opening one closes the earlier one of its kind.
    virtual void displayIndexSelectionList(Callback<> onClose) = 0;
    /// `value` is the quantity of a square-off, and the last traded price of any other order.
    virtual void displayOrderEntryPopup(const std::shared_ptr<IOrder>& order, const QString& value, int side = 0) = 0;
    virtual void displaySetAlertPopup() = 0;
    virtual void displaySetEventScannerPopup() = 0;
    virtual SymbolLookupPopup* displaySymbolLookupPopup(int activity, int mode, int side = 0,
                                                        bool orderEntryVisible = false) = 0;
    virtual void displayProfileNameSelectorPopup(Callback<const QString&> onNamed) = 0;
    virtual ProfilePopUp* displayProfilePopup() = 0;
    virtual SecondLevelAuthPopup* displaySecondLevelAuthPopup(const QString& userId, const QString& groupId, int mode,
                                                              int vendorId, bool cipherLinkEnabled, int cipherValidity,
                                                              const QString& cipherLoginMessage) = 0;
    virtual ChangePTNPopup* displayChangePTNPopup() = 0;
    virtual ChangePasswdPopup* displayChangePasswdPopup() = 0;

    /// Raises `FOCUS_CHANGE` on `session.application`.
    void popUpCallBack() override;
    void displayAboutPopup();

    // The broker's web pages.
    void downloadLinks();
    void displayLinks();
    void displayHelp();
    bool openAddress(const QString& address) override;

    // The end of a session. The caller may be part of it: its objects live on until the event loop turns, but the
    // roots are null at once.
    /// The user's logout; nothing unless someone is logged on. Of the pop-ups only message boxes stay.
    void sendLogoutRequest();
    /// What the user is asked before a logout of its own: whether to log out, and first which requests may still be
    /// carried out.
    QString logOutQuestion();
    void sessionExpired() override;
    /// The server's log-off.
    void processMessage(const QString& message) override;
    void handleHTTPException(int code) override;
    /// Leaves the program without telling the server.
    void closeApp();
    /// Drops the session's roots, its settings and every other subscription on the bus.
    void ClearData();

    /// The roots (`user`, `Comm`, ...), the pending alerts, and the targets of the application's events.
    Session session{*this};
    /// The size of the window's content area.
    Bindable<int> iScreenWidth;
    Bindable<int> iScreenHeight;
    /// The broker settings have been downloaded in this run.
    bool bAutoSettingsDownloaded = false;
    /// The market watch is shown again without a new login.
    bool isFromBackground = false;
    /// The market watch's count of quote answers.
    int dataReceived = 0;

signals:
    /// `iScreenWidth` and `iScreenHeight` both hold their new values.
    void screenResized();

protected:
    /// `productType` names the operating system, as `QSysInfo` does.
    explicit ZunoCB(const QString& productType);

    /// Makes a screen with `new`.
    virtual View* createScreen(Screen screen) = 0;
    /// Puts the stored settings in force and shows the first screen.
    void displayAppStartScreen();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void readScreenSize();
    void redirectToLoginPage();
    void logOutAndClose();
    /// What the user must still hear of orders whose outcome is not settled; empty when there are none.
    QString unsettledOrdersWarning() const;

    static inline ZunoCB* instance = nullptr;
    int iDeviceOS;
    ViewStack* m_navigator;
    std::unique_ptr<LinksAndHelp> m_pages;
    QPointer<PopUp> m_closeQuestion;
};
