#pragma once

#include <QList>
#include <QWidget>

class HostedPanels;
class PagedArea;
class PanelZoom;
class User;

/// The screen's second page: the user's account above; the market, settings and calculators below.
class ReportsPage : public QWidget {
    Q_OBJECT

public:
    ReportsPage(const User& user, HostedPanels& panels, PanelZoom& zoom);

    /// A page holds two panels in landscape and one in portrait.
    void setPortrait(bool portrait);

private:
    struct Row {
        PagedArea* area;
        QList<QWidget*> panels;
    };

    QList<Row> m_rows;
};
