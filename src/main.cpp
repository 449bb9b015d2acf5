#include "ZunoVevazu.h"
#include "common/Deployment.h"
#include "common/Environment.h"
#include "ui/shell/FirstWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

/// Below this the market watch has no room for its figures.
constexpr QSize smallestWindow(768, 600);
constexpr int badDeploymentStatus = 2;

struct Options {
    QString deploymentPath;
    QString storeDirectory;
};

/// Exits on `--help`, `--version` and an unknown option.
Options readOptions()
{
    const QCommandLineOption config(u"config"_s, u"Read the deployment settings from FILE."_s, u"FILE"_s,
                                    defaultDeploymentPath());
    const QCommandLineOption dataDir(u"data-dir"_s, u"Keep the local stores in DIR."_s, u"DIR"_s,
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription(u"The Zuno trading terminal."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, dataDir});
    parser.process(QCoreApplication::arguments());
    return {parser.value(config), parser.value(dataDir)};
}

/// Qt logs an address that it cannot open, and a back-office address carries the session token.
bool openInBrowser(const QUrl& address)
{
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool opened = QDesktopServices::openUrl(address);
    qInstallMessageHandler(usual);
    return opened;
}

/// Needs no display, so that help and a faulty deployment are reported on a bare console too.
bool configure(int argc, char** argv)
{
    const QCoreApplication console(argc, argv);
    const Options options = readOptions();
    environment() = {
        .edition = QStringLiteral(ZUNO_EDITION),
        .storeDirectory = options.storeDirectory,
        .addressOpener = openInBrowser,
    };

    const DeploymentResult result = readDeployment(options.deploymentPath);
    if (!result.deployment) {
        QTextStream(stderr) << "zuno: " << result.error << Qt::endl;
        return false;
    }
    applyDeployment(*result.deployment);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(u"zuno"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZUNO_VERSION));
    if (!configure(argc, argv))
        return badDeploymentStatus;

    const QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(u":/zuno.svg"_s));
    QApplication::setDesktopFileName(u"zuno"_s);
    ZunoVevazu zuno;
    const QRect freeArea = zuno.screen()->availableGeometry();
    const QRect first = firstWindowGeometry(freeArea, zuno.size());
    // A screen smaller than the market watch wants still gets a window that it can show whole.
    zuno.setMinimumSize(smallestWindow.boundedTo(first.size()));
    if (first == freeArea) {
        zuno.setGeometry(first);
        zuno.showMaximized();
    } else {
        // A move places the frame, which keeps the title bar on the screen.
        zuno.resize(first.size());
        zuno.move(first.topLeft());
        zuno.show();
    }
    return QApplication::exec();
}
