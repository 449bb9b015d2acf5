#include "standin/Broker.h"
#include "standin/Deployment.h"
#include "standin/WebLink.h"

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

/// With no port given, on the first free ones of a fixed range: a stand-in that is started again is then where a
/// running terminal looks for it.
bool listen(standin::Broker& broker, quint16 port)
{
    if (port != 0)
        return broker.start(port);
    for (quint16 candidate = 18400; candidate < 18700; candidate += 3) {
        if (broker.start(candidate))
            return true;
        broker.stop();
    }
    return false;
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

/// Each is POSITION=TEXT.
bool replaceSettings(standin::Broker& broker, const QStringList& replacements)
{
    for (const QString& replacement : replacements) {
        bool isNumber = false;
        const int position = replacement.section(u'=', 0, 0).toInt(&isNumber);
        if (!isNumber || !replacement.contains(u'='))
            return false;
        broker.settings.set(position, replacement.section(u'=', 1));
    }
    return true;
}

/// "page": a posted order or position conversion is carried out, and answered by the kind of page that a proxy or a
/// captive portal sends.
/// "silence": no order request is booked or answered; a post is left open.
/// "late": each order request is booked and answered only after `delay`, as by a slow server, also when the session
/// that sent it has ended meanwhile.
bool answerOrdersOtherwise(standin::Broker& broker, const QString& way, std::chrono::seconds delay)
{
    constexpr int orderRequest = 121;
    if (way == "late"_L1) {
        broker.every(orderRequest).run([&broker, delay](const standin::Request& request) {
            QTimer::singleShot(delay, &broker, [&broker, request] { broker.handToDesk(request); });
        });
    } else if (way == "silence"_L1) {
        broker.every(orderRequest).withhold();
    } else if (way == "page"_L1) {
        constexpr int conversionRequest = 250;
        for (const int code : {orderRequest, conversionRequest}) {
            broker.every(code).run([&broker](const standin::Request& request) {
                standin::Request unanswered = request;
                unanswered.web = nullptr;
                broker.handToDesk(unanswered);
                request.answerRaw(200, "<html><body><h1>Sign in to use this network</h1></body></html>");
            });
        }
    } else {
        return false;
    }
    return true;
}

/// One line that holds no secret: the message code or the page, and of an order its terms.
QString logLine(const standin::Request& request)
{
    if (request.method == "GET"_L1)
        return "GET "_L1 + request.target.section(u'?', 0, 0);

    constexpr int orderRequest = 121;
    QString line = QString::number(request.code());
    if (request.code() == orderRequest) {
        for (const int tag : {59, 22, 1, 7, 31, 11, 12, 14, 72, 16})
            line += u" %1=%2"_s.arg(tag).arg(request.value(tag));
    }
    return line;
}

void logRequests(standin::Broker& broker)
{
    broker.admit = [admit = broker.admit](const standin::Request& request) {
        if (request.method != "HEAD"_L1)
            QTextStream(stdout) << logLine(request) << Qt::endl;
        return admit(request);
    };
}

/// A broker's books are of its own day, so at the midnight of its clock the day's orders and trades are gone. The date
/// is looked at now and then, which also turns the day when the machine's clock is set across midnight.
void turnTheDayAtMidnight(standin::Broker& broker, QTimer& timer)
{
    QObject::connect(&timer, &QTimer::timeout, &broker, [&broker, day = broker.now().date()]() mutable {
        if (const QDate today = broker.now().date(); today != day) {
            day = today;
            broker.orders.newDay();
        }
    });
    timer.start(std::chrono::seconds(30));
}

void printLogins(const standin::Broker& broker)
{
    QTextStream out(stdout);
    out << "The stand-in broker is at " << broker.url() << " (broker code " << standin::brokerCode << ", member id "
        << standin::memberId << ")\n\nLog in with the password " << standin::firstPassword << " as\n";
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

    const QCommandLineOption portOption(u"port"_s, u"The web server's port; the trading servers take the next two."_s,
                                        u"N"_s, u"0"_s);
    const QCommandLineOption configOption(u"write-config"_s, u"Write deployment settings that point here."_s,
                                          u"FILE"_s);
    const QCommandLineOption settingOption(
        u"setting"_s, u"Replace a field of the settings page: 2=ON asks for member ids, 42=ON for the terms."_s,
        u"POSITION=TEXT"_s);
    const QCommandLineOption plainOption(u"no-web-cipher"_s, u"Answer web requests in plain text."_s);
    const QCommandLineOption noSocketsOption(u"no-sockets"_s, u"Keep the trading servers' ports closed."_s);
    const QCommandLineOption touchlineOption(u"touchline-indices"_s, u"Have the terminal ask for indices as quotes."_s);
    const QCommandLineOption repeatOption(u"repeat"_s, u"Send the first order message of this code twice."_s,
                                          u"CODE"_s);
    const QCommandLineOption orderAnswerOption(
        u"order-answer"_s,
        u"Answer orders otherwise: page books a posted order or makes a posted conversion, and answers it with a web "
        "page in place of 0; silence "
        "neither books nor answers any order, by either route; late books and answers each order only after "
        "--late-by."_s,
        u"page|silence|late"_s);
    const QCommandLineOption lateByOption(
        u"late-by"_s, u"How long --order-answer late waits before booking an order."_s, u"SECONDS"_s, u"40"_s);
    const QCommandLineOption logOption(u"log"_s, u"Print a line for each request, without its secrets."_s);
    QCommandLineParser options;
    options.setApplicationDescription(
        u"Plays a broker's servers on 127.0.0.1, for trying and testing Zuno. Its clock is the local time, in the zone "
        "that TZ names; at its midnight it opens a new day, and the orders and trades of the day before are gone."_s);
    options.addHelpOption();
    options.addOptions({portOption, configOption, settingOption, plainOption, noSocketsOption, touchlineOption,
                        repeatOption, orderAnswerOption, lateByOption, logOption});
    options.process(application);

    bool isPort = false;
    const quint16 port = options.value(portOption).toUShort(&isPort);
    standin::Broker broker;
    if (!isPort || !listen(broker, port))
        return failWith(u"cannot listen on port "_s + options.value(portOption));
    if (!replaceSettings(broker, options.values(settingOption)))
        return failWith(u"--setting takes POSITION=TEXT"_s);
    broker.wire.webCipher = !options.isSet(plainOption);
    if (options.isSet(touchlineOption))
        broker.loginAnswer.tail[standin::LoginAnswer::IndexMode] = u"1"_s;
    if (options.isSet(noSocketsOption)) {
        broker.refuse(standin::Channel::Interactive);
        broker.refuse(standin::Channel::Broadcast);
    }
    if (options.isSet(repeatOption))
        broker.orders.repeatNextMessage(options.value(repeatOption).toInt());
    bool isDelay = false;
    const int lateBy = options.value(lateByOption).toInt(&isDelay);
    if (!isDelay || lateBy < 0)
        return failWith(u"--late-by takes a number of seconds"_s);
    if (options.isSet(orderAnswerOption)
        && !answerOrdersOtherwise(broker, options.value(orderAnswerOption), std::chrono::seconds(lateBy)))
        return failWith(u"--order-answer takes page, silence or late"_s);
    if (options.isSet(logOption))
        logRequests(broker);
    if (options.isSet(configOption) && !writeFile(options.value(configOption), broker.deployment()))
        return failWith(u"cannot write "_s + options.value(configOption));

    QTimer trading;
    QObject::connect(&trading, &QTimer::timeout, &broker.market, &standin::Market::step);
    trading.start(std::chrono::seconds(1));

    QTimer newsroom;
    QObject::connect(&newsroom, &QTimer::timeout, &broker, [&broker] { broker.news.publishNext(); });
    newsroom.start(std::chrono::seconds(30));

    QTimer midnight;
    turnTheDayAtMidnight(broker, midnight);

    printLogins(broker);
    return QCoreApplication::exec();
}
