#include "ui/login/BrokerFactsPanel.h"

#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "css/Customization.h"
#include "ui/components/Label.h"

#include <QStackedLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

BrokerFactsPanel::BrokerFactsPanel(Session& session, Query query, const QString& noDataText)
    : m_session(session)
    , m_query(query)
    , m_pages(new QStackedLayout(this))
{
    m_pages->addWidget(new Label(noDataText, StyleNoData + " txtCenter"_L1));
}

BrokerFactsPanel::~BrokerFactsPanel()
{
    // Left on, it would let any plain answer of the session switch the cipher off.
    if (m_awaitsFirstAnswer)
        endInitialRequest();
}

void BrokerFactsPanel::endInitialRequest()
{
    IS_INITIAL_REQ = m_awaitsFirstAnswer = false;
}

void BrokerFactsPanel::start(QWidget* records)
{
    m_pages->addWidget(records);
    // The first answer may show that the web server speaks no cipher.
    IS_INITIAL_REQ = m_awaitsFirstAnswer = true;
    load();
}

void BrokerFactsPanel::load()
{
    m_query(m_session, {this, &BrokerFactsPanel::SuccessCallBack}, {this, &BrokerFactsPanel::FailCallBack});
}

void BrokerFactsPanel::SuccessCallBack(const QString& answer)
{
    endInitialRequest();
    const int code = Utilities::toInt(answer);
    showRecords(code == C_V_WEBSERVER_EXCEPTION || code == C_V_SESSION_EXPIRE ? QString() : answer);
    if (code != C_V_WEBSERVER_EXCEPTION) {
        m_pages->setCurrentIndex(answer.isEmpty() ? NoData : Records);
        if (code == C_V_SESSION_EXPIRE)
            m_session.host.sessionExpired();
    } else if (attemptCount++ == 0) {
        load();
    } else {
        m_pages->setCurrentIndex(NoData);
        serverFailed();
    }
}

void BrokerFactsPanel::FailCallBack()
{
    endInitialRequest();
    m_pages->setCurrentIndex(NoData);
}
