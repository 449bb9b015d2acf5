/*
 * Runs the test program: it falls back to the offscreen platform before the application is
 * constructed, because Qt picks its platform plugin there, and adds a listener that restores the
 * settings as each test starts.
 */
#include "common/Settings.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using Application = QApplication;
#else
using Application = QCoreApplication;
#endif

namespace {

/// The settings are process-wide, so every test starts from their defaults.
class SettingsReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Constants::resetAllSettings(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const Application application(argc, argv);
    // GoogleTest takes ownership of an appended listener and deletes it itself.
    testing::UnitTest::GetInstance()->listeners().Append(new SettingsReset);
    return RUN_ALL_TESTS();
}
