#pragma once

#include "common/AppHost.h"
#include "common/Callback.h"
#include "ui/components/PopUpPanel.h"

/// What the two message boxes do: show a text, and on OK close and then call back. All alert types look alike.
class AlertsCB : public PopUpPanel {
    Q_OBJECT

public:
    void setMessage(const QString& text, int type, Callback<> callback = {});
    /// The callback is handed `component`, or null if that has gone in the meantime.
    void setMessage(const QString& text, int type, const Callback<QWidget*>& callback, QWidget* component);

    bool isMessageBox() const override { return true; }

protected:
    AlertsCB();

    Label* txtaMessage;
    Button* btnOk;

private:
    void btnOk_clickHandler();

    Callback<> m_callback;
};

/// The message box.
class Alerts : public AlertsCB {
    Q_OBJECT

public:
    Alerts();
};

/// The message box for a long text, which scrolls.
class AlertsScrollable : public AlertsCB {
    Q_OBJECT

public:
    AlertsScrollable();
};
