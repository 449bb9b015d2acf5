#pragma once

#include "common/AppHost.h"
#include "common/Callback.h"
#include "ui/components/PopUpLayer.h"

#include <QHash>
#include <QWidget>

struct OrderSummary;

/// The side of the application's window that opens the pop-ups every screen shares. Each is new, modal and centred.
class PopUpService : public QWidget, public AppHost {
    Q_OBJECT

public:
    PopUpLayer& popUpLayer() const { return *m_layer; }

    /// A message box whose OK calls `popUpCallBack`.
    void displayPopup(const QString& text, int type) override;
    void displayPopup(const QString& text, int type, Callback<> onOk);
    /// A message box whose OK puts the cursor into the field at fault.
    void displayPopup(const QString& text, int type, QWidget* component);
    /// For a long text. Without a callback its OK calls `popUpCallBack`.
    void displayPopupScrollable(const QString& text, int type, Callback<> onOk = {});
    /// A message box like `displayPopup`'s, which `closeNotice` can take down again.
    int displayNotice(const QString& text) override;
    void closeNotice(int handle) override;
    void ShowTriggeredAlert(const QString& text) override;

    void displayConfirmation(const QString& text, Callback<> onYes = {}, Callback<> onNo = {});
    /// A question whose No is the default, which Return and the back key both answer: for a step that may repeat
    /// one that the broker has not confirmed.
    void displayCautiousConfirmation(const QString& text, Callback<> onYes, Callback<> onNo = {});
    void displayOrderConfirmation(const OrderSummary& order, Callback<> onYes, Callback<> onNo);
    /// The callback gets six digits, such as "093000".
    void displayTimeSelector(const QString& hours, const QString& minutes, const QString& seconds,
                             Callback<const QString&> onPicked);

    /// There is one busy indicator: both of these replace the one that is open.
    void displayIndicator(const QString& text);
    void updateIndicator(const QString& text) { displayIndicator(text); }
    void closeIndicator();

    void closeAllOpenPopup() { m_layer->removeAll(); }

    /// Tells the screen that it may take the focus back.
    virtual void popUpCallBack() = 0;
    /// Closes the latest message box and focuses `component`, if there is one.
    void setFocusToUIComp(QWidget* component);
    /// For the end of a Yes or No callback: closes the latest confirmation and calls `popUpCallBack`.
    void confirmSuccessCallback();
    void confirmFailCallback() { confirmSuccessCallback(); }

protected:
    PopUpService();

    /// Opens a new `T`, made of `arguments`, having closed the one that was open.
    template <typename T, typename... Arguments>
    T* openSingle(Arguments&&... arguments)
    {
        closeEvery<T>();
        return m_layer->open(new T(std::forward<Arguments>(arguments)...));
    }

private:
    template <typename T>
    void closeEvery()
    {
        for (PopUp* popUp : m_layer->popUps()) {
            if (dynamic_cast<T*>(popUp))
                popUp->closePopUp();
        }
    }

    PopUpLayer* m_layer;
    QPointer<PopUp> alert;
    QPointer<PopUp> confirm;
    /// The boxes of `displayNotice` that are still open, by handle.
    QHash<int, QPointer<PopUp>> m_notices;
    int m_lastNotice = 0;
};
