#include "standin/Broker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <sys/signalfd.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

/// A descriptor that becomes readable on SIGINT or SIGTERM. Threads inherit the mask, so this comes before any starts.
int terminationDescriptor()
{
    sigset_t wanted;
    sigemptyset(&wanted);
    sigaddset(&wanted, SIGINT);
    sigaddset(&wanted, SIGTERM);
    sigprocmask(SIG_BLOCK, &wanted, nullptr);
    return signalfd(-1, &wanted, SFD_CLOEXEC);
}

/// The file appears whole, so a script may wait for it.
bool writeFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

int failWith(const QString& reason)
{
    QTextStream(stderr) << "zuno-standin: " << reason << Qt::endl;
    return 1;
}

void printLogins(const standin::Broker& broker)
{
    QTextStream out(stdout);
    out << "The stand-in broker is at " << broker.url() << "\n\nLog in with the password " << standin::firstPassword
        << " as\n";
    for (const standin::Account& account : broker.accounts.all())
        out << "  " << account.userId.leftJustified(9) << account.purpose << '\n';
    out << "Every token, PTN and 2FA password is " << standin::firstSecondFactor << "; to synchronize, follow it with "
        << standin::nextSecondFactor << '.' << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    const int termination = terminationDescriptor();
    const QCoreApplication application(argc, argv);
    const QSocketNotifier notifier(termination, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);

    const QCommandLineOption portOption(u"port"_s, u"The web server's port; by default a free one."_s, u"N"_s, u"0"_s);
    const QCommandLineOption configOption(u"write-config"_s, u"Write deployment settings that point here."_s,
                                          u"FILE"_s);
    QCommandLineParser options;
    options.setApplicationDescription(u"Plays a broker's servers on 127.0.0.1, for trying and testing Zuno."_s);
    options.addHelpOption();
    options.addOptions({portOption, configOption});
    options.process(application);

    bool isPort = false;
    const quint16 port = options.value(portOption).toUShort(&isPort);
    standin::Broker broker;
    if (!isPort || !broker.start(port))
        return failWith(u"cannot listen on port "_s + options.value(portOption));
    if (options.isSet(configOption) && !writeFile(options.value(configOption), broker.deployment()))
        return failWith(u"cannot write "_s + options.value(configOption));

    QTimer trading;
    QObject::connect(&trading, &QTimer::timeout, &broker.market, &standin::Market::step);
    trading.start(std::chrono::seconds(1));

    QTimer newsroom;
    QObject::connect(&newsroom, &QTimer::timeout, &broker, [&broker] { broker.news.publishNext(); });
    newsroom.start(std::chrono::seconds(30));

    printLogins(broker);
    return QCoreApplication::exec();
}
