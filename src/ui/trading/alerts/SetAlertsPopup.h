#pragma once

#include "bl/trading/alerts/AlertRequests.h"
#include "ui/components/PopUpPanel.h"

class AlertList;
class BusyIndicator;
class QStackedLayout;
class QTabBar;
class ReportBody;
class SetAlertG;
class ZunoCB;

/// Where the user sets price alerts, deletes pending ones and reads the log of those that have triggered.
class SetAlertsPopup : public PopUpPanel {
    Q_OBJECT

public:
    /// Given an instrument, it opens on that one and lists only its alerts.
    explicit SetAlertsPopup(const ScripPtr& scrip = nullptr);

private:
    enum Tab { Set, Pending, Logs };
    using Outcome = AlertRequests::Outcome;

    void createTitleControls();
    void createBody();
    void changeButtonBar(Tab tab);
    void alertMenuClick(int tab);

    void onOperators(Outcome outcome, const QString& reply);
    void sendSetAlertReq();
    void onAlertSet(Outcome outcome);
    void GetAlertReq();
    void onPendingAlerts(Outcome outcome);
    void confirmDelete(const PendingAlert& alert);
    void getAlertLogs();
    void onLog(Outcome outcome, const QString& reply);
    /// Fills both lists with what the check box lets through.
    void setSingleAllData();

    ZunoCB* oZuno;
    QList<AlertLogObject> aAlertLogsData;
    QTabBar* btnBarMenu;
    CheckBox* chkAll;
    BusyIndicator* busyind;
    IconButton* btnLog;
    QStackedLayout* m_pages;
    SetAlertG* setAlert;
    AlertList* lstAlertsPending;
    AlertList* lstAlertLogs;
    ReportBody* m_pendingPage;
    ReportBody* m_logPage;
};
