#pragma once

#include <QString>
#include <QStringList>

namespace Constants {

// The edition words. The build reads these lines to check ZUNO_EDITION.
inline constexpr QLatin1StringView CLIENT_BRASK{"brask"};
inline constexpr QLatin1StringView CLIENT_BRASKI{"braski"};
inline constexpr QLatin1StringView CLIENT_CRELL{"crell"};
inline constexpr QLatin1StringView CLIENT_CV{"cv"};
inline constexpr QLatin1StringView CLIENT_DGCX{"dgcx"};
inline constexpr QLatin1StringView CLIENT_DORVIK_COM{"dorvik_com"};
inline constexpr QLatin1StringView CLIENT_DORVIK_EQ{"dorvik_eq"};
inline constexpr QLatin1StringView CLIENT_ELGRIN{"elgrin"};
inline constexpr QLatin1StringView CLIENT_FENWYTH{"fenwyth"};
inline constexpr QLatin1StringView CLIENT_FYRN{"obrey"};
inline constexpr QLatin1StringView CLIENT_HARNET{"harnet"};
inline constexpr QLatin1StringView CLIENT_LODRIN{"lodrin"};
inline constexpr QLatin1StringView CLIENT_MURVO_COM{"murvo_com"};
inline constexpr QLatin1StringView CLIENT_MURVO_EQ{"murvo_eq"};
inline constexpr QLatin1StringView CLIENT_PEMRIN{"pemrin"};
inline constexpr QLatin1StringView CLIENT_QUENBY{"quenby"};
inline constexpr QLatin1StringView CLIENT_RAVO{"ravo"};
inline constexpr QLatin1StringView CLIENT_STAVRO{"stavro"};
inline constexpr QLatin1StringView CLIENT_TAMSIN{"parvel"};
inline constexpr QLatin1StringView CLIENT_TOLMAR{"tolmar"};
inline constexpr QLatin1StringView CLIENT_ULMAR{"ulmar"};
inline constexpr QLatin1StringView CLIENT_VEXTOR{"vextor"};
inline constexpr QLatin1StringView CLIENT_WENDOX{"wendox"};
inline constexpr QLatin1StringView CLIENT_WIMBLE{"wimble"};
inline constexpr QLatin1StringView CLIENT_YSELT{"yselt"};
inline constexpr QLatin1StringView CLIENT_ZANDOR{"zandor"};

/// Puts the running edition's own connection and session texts in force, if it has any.
void initialise();

} // namespace Constants

/// What the running edition, `environment().edition`, brings with it. An unknown word brings nothing.
namespace Editions {

/// Editions with a name for phones and one for vevazus do not show the same one on both occasions.
enum class Occasion { StartUp, DownloadFailed };

QStringList words();

/// Whether the running edition is exactly this one.
bool is(QLatin1StringView word);
/// Whether it starts from its own address and texts on every run, rather than from the stored broker settings.
bool isBuiltIn();
/// Whether it knows where its broker is. If not, the user has to say.
bool hasAddresses();
/// Whether the login screen downloads the broker settings by itself.
bool downloadsSettings(bool storeIsEmpty);

/// Sets `C_S_BROKER_URL` and `C_S_BROKER_CODE`, if the edition has addresses.
void applyBrokerAddress();
/// Sets `C_S_WEBSERVER_URL`, if the edition has addresses.
void applyWebServerAddress();
/// Sets the product, vendor and about texts and the member product name, if the edition is built in.
void applyTexts(Occasion occasion);

} // namespace Editions
