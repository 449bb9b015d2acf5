#include "support/ui/AppFixture.h"

#include "ZunoVevazu.h"
#include "communication/Communicator.h"
#include "ui/components/ViewStack.h"

AppFixture::AppFixture()
{
    environment().addressOpener = [this](const QUrl& url) {
        openedAddresses << url.toString();
        return true;
    };
    stop();
}

AppFixture::~AppFixture()
{
    delete zuno;
}

ZunoCB* AppFixture::createApplication() const
{
    return new ZunoVevazu(productType);
}

void AppFixture::start(bool online)
{
    ASSERT_FALSE(zuno) << "the program is running already";
    zuno = createApplication();
    // The verdict on the network is the test's to give.
    Communicator::stopHttpMonitor();
    showWindow(*zuno);
    if (online)
        setNetworkAvailable(true);
}

void AppFixture::stop()
{
    if (zuno)
        zuno->ClearData();
    delete std::exchange(zuno, nullptr);
    settle();
    Constants::resetAllSettings();
    deploy();
}

void AppFixture::restart(bool online)
{
    stop();
    start(online);
}

void AppFixture::setNetworkAvailable(bool available) const
{
    Fixture::setNetworkAvailable(available, session().application);
}

View* AppFixture::activeView() const
{
    return zuno->navigator().activeView();
}

testing::AssertionResult AppFixture::shows(const QString& text) const
{
    if (eventually([&] { return popUpText(zuno) == text; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the top pop-up says \"" << popUpText(zuno).toStdString() << '"';
}
