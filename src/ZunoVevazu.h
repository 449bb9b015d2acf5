#pragma once

#include "ui/shell/ZunoCB.h"

#include <QSysInfo>

/// The program: the one class that knows every screen and feature pop-up. It starts when it is first shown.
class ZunoVevazu : public ZunoCB {
public:
    explicit ZunoVevazu(const QString& productType = QSysInfo::productType());

protected:
    View* createScreen(Screen screen) override;
    void showEvent(QShowEvent* event) override;

private:
    // Called through ZunoCB, which has the default arguments.
    void displayIndexSelectionList(Callback<> onClose) override;
    void displayOrderEntryPopup(const std::shared_ptr<IOrder>& order, const QString& value, int side) override;
    void displaySetAlertPopup() override;
    void displaySetEventScannerPopup() override;
    SymbolLookupPopup* displaySymbolLookupPopup(int activity, int mode, int side, bool orderEntryVisible) override;
    void displayProfileNameSelectorPopup(Callback<const QString&> onNamed) override;
    ProfilePopUp* displayProfilePopup() override;
    SecondLevelAuthPopup* displaySecondLevelAuthPopup(const QString& userId, const QString& groupId, int mode,
                                                      int vendorId, bool cipherLinkEnabled, int cipherValidity,
                                                      const QString& cipherLoginMessage) override;
    ChangePTNPopup* displayChangePTNPopup() override;
    ChangePasswdPopup* displayChangePasswdPopup() override;

    bool m_started = false;
};
