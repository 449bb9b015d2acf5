/*
 * Checks which screen the shell starts with, how it copes with damaged stores and how it passes
 * window turns on to the current screen. A change of edition or product type is followed by a new
 * start of the application before anything is expected of it.
 */
#include "common/LocalStore.h"
#include "ui/components/ActionBar.h"
#include "ui/shell/ShellFixture.h"

#include <QFile>
#include <QJsonObject>

using namespace Constants;

namespace {

using StartUp = ShellFixture;

TEST_F(StartUp, TheFirstScreenIsLoginUnlessTheBrokerIsUnknown)
{
    EXPECT_EQ(shown(), Screen::Login);
    EXPECT_EQ(C_S_BROKER_URL, broker.settingsUrl());
    EXPECT_EQ(C_S_DEVICE_TYPE, "T");
    EXPECT_EQ(zuno->windowTitle(), "Ulmar Trader");
    EXPECT_TRUE(received(standin::probe));

    environment().edition = CLIENT_VEXTOR;
    restart();
    EXPECT_EQ(shown(), Screen::RegisterSetting);

    // The edition stays the same here, so it is the stored broker address alone that brings the
    // login screen back.
    LocalStore::write(BROKER_SETTING_RMS, {{"sBrokerURL", "http://broker.example/BrokerSettings.aspx"}});
    restart();
    EXPECT_EQ(shown(), Screen::Login);
}

TEST_F(StartUp, DamagedStoresCountAsEmpty)
{
    // In turn an empty file, JSON that breaks off, valid JSON that is an array and no object, and
    // bytes that are not UTF-8.
    for (const QByteArray damage : {"", "{\"aLinks\": [{\"te", "[1, 2]", "\xff\xfe\x01"}) {
        for (const auto& [edition, first] :
             {std::pair{CLIENT_ULMAR, Screen::Login}, std::pair{CLIENT_VEXTOR, Screen::RegisterSetting}}) {
            SCOPED_TRACE(damage.toHex().toStdString() + ' ' + edition.data());
            stop();
            for (const auto store : {BROKER_SETTING_RMS, LINKS_VALUES_RMS}) {
                QFile file(environment().storeDirectory + '/' + store + ".json");
                // The valid entry proves that this is the path LocalStore writes to. Opening with
                // WriteOnly then truncates the file, so the empty damage really leaves nothing in
                // it.
                ASSERT_TRUE(LocalStore::write(store, {{"a", 1}}) && file.exists() && file.open(QIODevice::WriteOnly));
                file.write(damage);
            }
            environment().edition = edition;
            start();
            EXPECT_EQ(shown(), first);

            // The session runs on over the damaged stores, down to the message about its end.
            logOn();
            DataManager::addResponse("64=109");
            DataManager::handleResponse();
            EXPECT_EQ(popUpText(zuno), "User successfully logout");
        }
    }
}

TEST_F(StartUp, ScreensFollowTheWindowsOrientation)
{
    const BareScreen& view = *screen<BareScreen>();
    const auto layout = [&] {
        return std::tuple(view.oOrientation.bIsPortrait, view.colCount, view.colWidthFactor, view.colHeightFactor,
                          view.turns);
    };
    EXPECT_EQ(layout(), std::tuple(false, 2, 0.5, 1.0, 0));

    turnToPortrait();
    EXPECT_EQ(layout(), std::tuple(true, 1, 1.0, 0.5, 1));
    EXPECT_EQ(view.size(), QSize(768, 1024));

    // 700 by 900 is still upright, so the size changes without another turn. The square of 800 by
    // 800 below counts as landscape and raises the turns to 2.
    resizeWindow(*zuno, {700, 900});
    EXPECT_EQ(view.turns, 1);
    EXPECT_EQ(view.nWidth, 700);
    EXPECT_EQ(zuno->iScreenHeight.value(), 900);

    resizeWindow(*zuno, {800, 800});
    EXPECT_EQ(layout(), std::tuple(false, 2, 0.5, 1.0, 2));
}

TEST_F(StartUp, AndroidKeepsItsFirstLayout)
{
    productType = "android";
    restart();
    EXPECT_EQ(zuno->getDeviceOS(), DEVICE_OS_ANDROID);
    turnToPortrait();
    // The window is 768 wide by now, yet the width from the start is kept and the screen hears of
    // no turn.
    EXPECT_EQ(zuno->iScreenWidth.value(), 1024);
    EXPECT_EQ(screen<BareScreen>()->turns, 0);
}

TEST_F(StartUp, OnlyAnEditionWithALogoGetsOne)
{
    EXPECT_EQ(visibleTexts(activeView()), QStringList{"ULMAR"});
    environment().edition = CLIENT_FENWYTH;
    restart();
    EXPECT_FALSE(activeView()->findChild<ActionBar*>());
}

} // namespace
