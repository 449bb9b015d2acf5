/*
 * Sets up and takes down the world around one test. The bus is cleared and the broker started
 * before the settings are deployed; at the end, leftover web exchanges are destroyed before the
 * bus is cleared and loses its host. The waiting helpers turn the event loop through `eventually`,
 * and the broker's separate time is derived from the steady clock.
 */
#include "support/Fixture.h"

#include "common/Deployment.h"
#include "common/Settings.h"
#include "common/bus/DataManager.h"
#include "communication/Communicator.h"
#include "standin/Deployment.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

Fixture::Fixture()
{
    DataManager::Clear();
    EXPECT_TRUE(broker.start());
    deploy();
    Constants::C_S_WEBSERVER_URL = broker.webServerUrl();
    DataManager::setHost(&host);
    setNetworkAvailable(true);
}

Fixture::~Fixture()
{
    EXPECT_EQ(broker.malformedRequests(), 0) << "a trading server would not have accepted these bytes";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exchanges outlive their channels, and would otherwise end in a later test.
    qDeleteAll(QCoreApplication::instance()->findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly));
    Communicator::stopHttpMonitor();
    DataManager::Clear();
    DataManager::setHost(nullptr);
}

void Fixture::deploy() const
{
    applyDeployment({
        .settingsUrl = broker.settingsUrl(),
        .brokerCode = standin::brokerCode,
        .webServerUrl = broker.webServerUrl(),
        .probeUrl = broker.url(),
        .webKey = standin::webKey,
        .webIv = standin::webIv,
        .socketKey = standin::preLoginKey,
        .reservedPassword = standin::reservedPassword,
    });
}

void Fixture::setNetworkAvailable(bool available, EventTarget& target)
{
    if (available) {
        Communicator::startHttpMonitor(target, [] { return QString(); });
    } else {
        Communicator::stopHttpMonitor();
        target.dispatchEvent({.type = CustomEvent::NETWORK_NOT_AVAILABLE, .bubbles = false, .cancellable = true});
    }
}

void Fixture::setBrokersClock(const QDateTime& brokersTime)
{
    // The time already elapsed is taken off, as `brokersNow` adds it back. Setting 12:00 at a
    // steady 5 minutes stores 11:55; 10 minutes later the broker reads 11:55 + 15 minutes = 12:10.
    m_brokersStart = brokersTime.addMSecs(-clock.steady().count());
}

QDateTime Fixture::brokersNow() const
{
    return m_brokersStart ? m_brokersStart->addMSecs(clock.steady().count()) : clock.now();
}

bool Fixture::received(const standin::Topic& topic, int count) const
{
    return eventually([&] { return broker.count(topic) >= count; });
}

bool Fixture::webIsIdle()
{
    // A reply counts as pending for as long as it exists below the application object, so the wait
    // ends with its deletion, not merely with its completion.
    const auto idle = [] { return !QCoreApplication::instance()->findChild<QNetworkReply*>(); };
    // What an outcome sets off for the next turn of the loop, such as a gathered notice or look-up, has come about
    // too.
    return eventually([&idle] {
        settle();
        QCoreApplication::sendPostedEvents();
        if (!idle())
            return false;
        // The events just sent may have started a new request, so the loop is settled and the
        // question asked again before the web counts as idle.
        settle();
        return idle();
    });
}
