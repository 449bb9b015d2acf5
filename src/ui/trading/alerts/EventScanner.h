#pragma once

#include "bl/trading/alerts/ScannerCatalogue.h"
#include "common/Callback.h"
#include "ui/components/PopUpPanel.h"

class CallDown;
class ScannerModes;
class ZunoCB;

/// Starts and stops the server's watch for events in the instruments of one watch list.
class EventScanner : public PopUpPanel {
    Q_OBJECT

public:
    EventScanner();

protected:
    void orientationChanged() override;

private:
    void askCatalogue();
    void onCatalogue(const QString& answer);
    void showTables();
    void start();
    void onStarted(const QString& answer);
    void stop();
    void onStopped(const QString& answer);
    void toggleLists(bool running);
    /// Ends a request with a message.
    void tell(const QString& text);
    FailureCallback telling(const QString& text);

    ZunoCB* oZuno;
    ScannerCatalogue m_catalogue;
    CallDown* ddlProfile;
    ScannerModes* m_modes;
    QWidget* m_tables;
    QBoxLayout* m_lists;
    Button* btnSetEventScanner;
};
