#pragma once

#include "common/Callback.h"

#include <QWidget>

class QStackedLayout;
class Session;

/// A panel of the login screen's footer that shows one of the broker's tables, or says that there is none.
class BrokerFactsPanel : public QWidget {
    Q_OBJECT

public:
    ~BrokerFactsPanel() override;

    /// Asks the web server again.
    void load();

protected:
    using Query = void (*)(Session&, const SuccessCallback&, const FailureCallback&);

    BrokerFactsPanel(Session& session, Query query, const QString& noDataText);

    /// Takes over the widget that shows the records, and asks for them.
    void start(QWidget* records);
    /// Replaces the records by those of an answer, which may hold none.
    virtual void showRecords(const QString& answer) = 0;
    /// The web server has failed, and the one retry is spent.
    virtual void serverFailed() {}

    Session& m_session;

private:
    enum Page { NoData, Records };

    void SuccessCallBack(const QString& answer);
    void FailCallBack();
    void endInitialRequest();

    const Query m_query;
    QStackedLayout* m_pages;
    int attemptCount = 0;
    bool m_awaitsFirstAnswer = false;
};
