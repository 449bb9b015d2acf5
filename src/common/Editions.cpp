#include "common/Editions.h"

#include "common/Environment.h"
#include "common/Settings.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// When the login screen downloads the broker settings. An edition that never does has no use for its addresses.
enum Download { Always, OnFirstRun, Never };

/// Which of an edition's product names a text takes.
enum Name { NoName, Phone, Vevazu };

struct Naming {
    Name product = NoName;
    Name member = NoName;
};

struct Branding {
    Naming atStartUp;
    Naming afterFailedDownload;
};

constexpr Branding unbranded{};
constexpr Branding productOnly{{Vevazu, NoName}, {Vevazu, NoName}};
constexpr Branding withMember{{Vevazu, Vevazu}, {Vevazu, Vevazu}};
constexpr Branding phoneOnFailure{{Vevazu, Vevazu}, {Phone, Phone}};
constexpr Branding phoneProduct{{Phone, Vevazu}, {Phone, Phone}};

struct Edition {
    QLatin1StringView word;
    Download download = Never;
    /// The broker's host and application directory.
    const char* site = nullptr;
    const char* brokerCode = nullptr;
    Branding branding;
    const char* vendor = nullptr;
    /// The vevazu name, or the only one.
    const char* product = nullptr;
    const char* phoneProduct = nullptr;
};

// clang-format off
constexpr std::array editions{
    Edition{CLIENT_TOLMAR, Always, "https://trade.tolmar.example/Zuno/", "10101",
            withMember, "Tolmar Securities", "Tolmar Trader"},
    Edition{CLIENT_WENDOX, Always, "https://trade.wendox.example/Zuno/", "10102",
            withMember, "Wendox Broking", "Wendox Trader"},
    Edition{CLIENT_ZANDOR, Always, "https://trade.zandor.example/Zuno/", "10103",
            withMember, "Zandor Capital", "Zandor Trader"},
    Edition{CLIENT_ELGRIN, Always, "https://trade.elgrin.example/Zuno/", "10104",
            withMember, "Elgrin Securities", "Elgrin Trader"},
    Edition{CLIENT_CRELL, Always, "https://trade.crell.example/Zuno/", "10105",
            withMember, "Crell Broking", "Crell Trader"},
    Edition{CLIENT_FENWYTH, Always, "https://trade.fenwyth.example/Zuno/", "10106",
            withMember, "Fenwyth Capital", "Fenwyth Trader"},
    Edition{CLIENT_HARNET, Always, "https://trade.harnet.example/Zuno/", "10107",
            withMember, "Harnet Securities", "Harnet Trader"},
    Edition{CLIENT_FYRN, Always, "https://trade.fyrn.example/Zuno/", "10108",
            productOnly, "Fyrn Broking", "Fyrn Trader"},
    Edition{CLIENT_TAMSIN, Always, "https://trade.tamsin.example/Zuno/", "10109",
            productOnly, "Tamsin Capital", "Tamsin Trader"},
    Edition{CLIENT_QUENBY, Always, "https://trade.quenby.example/Zuno/", "10110",
            productOnly, "Quenby Securities", "Quenby Trader"},
    Edition{CLIENT_STAVRO, Always, "https://trade.stavro.example/Zuno/", "10111",
            productOnly, "Stavro Broking", "Stavro Trader"},
    Edition{CLIENT_LODRIN, Always, "https://trade.lodrin.example/Zuno/", "10112",
            phoneProduct, "Lodrin Capital", "Lodrin Trader", "Lodrin Mobile"},
    Edition{CLIENT_RAVO, Always, "https://trade.ravo.example/Zuno/", "10113",
            phoneOnFailure, "Ravo Securities", "Ravo Trader", "Ravo Mobile"},
    Edition{CLIENT_PEMRIN, Always, "https://trade.pemrin.example/Zuno/", "10114",
            phoneOnFailure, "Pemrin Broking", "Pemrin Trader", "Pemrin Mobile"},
    Edition{CLIENT_DORVIK_EQ, Always, "https://equities.dorvik.example/Zuno/", "10115",
            phoneOnFailure, "Dorvik Securities", "Dorvik Equity Trader", "Dorvik Equity Mobile"},
    Edition{CLIENT_DORVIK_COM, Always, "https://commodities.dorvik.example/Zuno/", "10116",
            phoneOnFailure, "Dorvik Commodities", "Dorvik Commodity Trader", "Dorvik Commodity Mobile"},
    Edition{CLIENT_BRASK, OnFirstRun, "https://trade.brask.example/Zuno/", "10117",
            withMember, "Brask Capital", "Brask Trader", "Brask Mobile"},
    Edition{CLIENT_YSELT, Always, "https://trade.yselt.example/Zuno/", "10118",
            withMember, "Yselt Securities", "Yselt Trader", "Yselt Mobile"},
    Edition{CLIENT_ULMAR, Always, "https://trade.ulmar.example/Zuno/", "10119",
            productOnly, "Ulmar Securities", "Ulmar Trader", "Ulmar Mobile"},

    Edition{CLIENT_CV, OnFirstRun, "https://trade.zuno.example/Zuno/", "10120", unbranded},
    Edition{CLIENT_DGCX, OnFirstRun, "https://trade.dgcx.example/Zuno/", "10121", unbranded},
    Edition{CLIENT_MURVO_EQ, Always, "https://equities.murvo.example/Zuno/", "10122", unbranded},
    Edition{CLIENT_MURVO_COM, Always, "https://commodities.murvo.example/Zuno/", "10123", unbranded},

    Edition{CLIENT_VEXTOR, Never, "https://trade.vextor.example/Zuno/", "10124",
            unbranded, "Vextor Broking", "Vextor Trader", "Vextor Mobile"},
    Edition{CLIENT_WIMBLE, Never, "https://trade.wimble.example/Zuno/", "10125",
            unbranded, "Wimble Capital", "Wimble Trader", "Wimble Mobile"},
    Edition{CLIENT_BRASKI},
};
// clang-format on

Edition running()
{
    const auto found = std::ranges::find_if(editions, [](const Edition& row) { return Editions::is(row.word); });
    return found == editions.end() ? Edition{} : *found;
}

QString productName(const Edition& edition, Name name)
{
    return QString::fromUtf8(name == Phone ? edition.phoneProduct : edition.product);
}

QString deployedOr(const QString& deployed, const QString& builtIn)
{
    return deployed.isEmpty() ? builtIn : deployed;
}

QString pageAddress(QStringView page)
{
    return QString::fromUtf8(running().site).append(page);
}

} // namespace

void Constants::initialise()
{
    if (!Editions::is(CLIENT_TOLMAR))
        return;
    MsgIndexRequestFailed = MsgFailedAtServer = C_S_LOGIN_FAILED = MsgServerNotFound =
        u"Your internet (Wi-Fi / 3G) is not connected or is extremely slow. Please check and try again."_s;
    MsgSessionExpired = u"Your trading session has expired or internet (Wi-Fi/3G) is disconnected or is slow. "
                        "Please check and relogin again."_s;
    MsgSessionExpOtherLogin = u"You are log out as there is a request for new login for the same Client Code."_s;
    MsgReEstServerConnection = MsgFailToSendOrderReq =
        u"Your trading session has expired or internet (Wi-Fi / 3G) is disconnected or is slow. "
        "Please check and relogin again."_s;
}

namespace Editions {

QStringList words()
{
    QStringList all;
    for (const Edition& edition : editions)
        all.append(edition.word);
    return all;
}

bool is(QLatin1StringView word)
{
    return environment().edition == word;
}

bool isBuiltIn()
{
    return running().branding.atStartUp.product != NoName;
}

bool hasAddresses()
{
    return running().download != Never;
}

bool downloadsSettings(bool storeIsEmpty)
{
    const Download download = running().download;
    return download == Always || (download == OnFirstRun && storeIsEmpty);
}

void applyBrokerAddress()
{
    if (!hasAddresses())
        return;
    C_S_BROKER_URL = deployedOr(deployedBrokerUrl, pageAddress(u"BrokerSettings.aspx"));
    C_S_BROKER_CODE = deployedOr(deployedBrokerCode, QString::fromUtf8(running().brokerCode));
}

void applyWebServerAddress()
{
    if (hasAddresses())
        C_S_WEBSERVER_URL = deployedOr(deployedWebServerUrl, pageAddress(u"AJAX/AJAXDataFetcherZuno.aspx"));
}

void applyTexts(Occasion occasion)
{
    if (!isBuiltIn())
        return;
    const Edition edition = running();
    const Naming naming =
        occasion == Occasion::StartUp ? edition.branding.atStartUp : edition.branding.afterFailedDownload;
    C_S_PRODUCT_NAME = productName(edition, naming.product);
    C_S_VENDOR_NAME = QString::fromUtf8(edition.vendor);
    C_S_ABOUT = u"is a trademark of %1."_s.arg(C_S_VENDOR_NAME.value());
    if (naming.member != NoName) {
        CUST_MEM_PRODUCTNAME_EXISTS = true;
        CUST_MEM_PRODUCTNAME = productName(edition, naming.member);
    }
}

} // namespace Editions
