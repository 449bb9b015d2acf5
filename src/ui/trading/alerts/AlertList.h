#pragma once

#include "bl/trading/alerts/AlertRequests.h"
#include "ui/components/RowList.h"

class QStringListModel;

/// Pending alerts, each with its modes and a delete icon, or the entries of the alert log.
class AlertList : public RowList {
    Q_OBJECT

public:
    static constexpr QLatin1StringView deleteArea{"delete"};

    AlertList();

    void setAlerts(const QList<PendingAlert>& alerts);
    void setLog(const QList<AlertLogObject>& entries);
    bool isEmpty() const { return m_rows.isEmpty(); }

signals:
    void deleteWanted(const PendingAlert& alert);

private:
    class Renderer;

    struct Row {
        PendingAlert alert;
        /// Only an entry of the log has one.
        std::optional<QString> triggerTime;
    };

    void setRows(QList<Row> rows);

    QList<Row> m_rows;
    QStringListModel* m_model;
};
