/*
 * Saves the broker settings to a local JSON store and puts them back in force at start-up. One
 * table ties each key to the address of a setting and to a rule for reading it back. `save` writes
 * the whole table, while `applyAtStartUp` first lets the edition set its values and then restores
 * the entries whose rule allows it. The type of the pointer selects the `valueOf`, `encoded` and
 * `decoded` overloads, so a new setting of a known type needs just a table row.
 */
#include "bl/user/StoredSettings.h"

#include "common/Editions.h"
#include "common/LocalStore.h"
#include "common/Settings.h"
#include "common/Texts.h"

#include <QJsonObject>

#include <variant>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// How an entry is read back at start-up.
enum Restore {
    // A missing entry leaves a text or a number as it is in force.
    WhenPresent,
    /// When present, and in the built-in editions too, which restore nothing else.
    InEveryEdition,
    // A missing entry empties the text, so that nothing set earlier shows through.
    OrEmpty,
    // A stored empty text counts as missing, and the text in force stays.
    UnlessEmpty,
    // On when `C_S_ON` is stored, and off otherwise, whatever was in force.
    OffByDefault,
    // On unless `C_S_OFF` is stored, whatever was in force.
    OnByDefault,
    // A stored `C_S_OFF` turns the setting off; anything else leaves it as it is, so the store
    // cannot turn it on.
    OnlyTurnsOff,
    // Saved with the others, but not read back.
    Never,
};

// Holds the address of a setting and not its value, so `save` picks up whatever is in force when
// it runs.
struct Entry {
    QLatin1StringView key;
    std::variant<QString*, Bindable<QString>*, int*, bool*, Bindable<bool>*> setting;
    Restore restore = WhenPresent;
};

// Named because the table and the direct readers `brokerUrl` and `brokerCode` must use the same
// spelling.
constexpr auto brokerUrlKey = "sBrokerURL"_L1;
constexpr auto brokerCodeKey = "sBrokerCode"_L1;

// Installed terminals hold these keys, so their spelling is fixed.
constexpr Entry entries[]{
    {brokerUrlKey, &C_S_BROKER_URL, OrEmpty},
    {brokerCodeKey, &C_S_BROKER_CODE, OrEmpty},
    {"sWebServerURL"_L1, &C_S_WEBSERVER_URL, OrEmpty},
    {"sVoskalEnabled"_L1, &B_VOSKAL_ENABLED, OffByDefault},
    {"sCompressionEnabled"_L1, &bCompression, OnlyTurnsOff},
    {"sEncryptionEnabled"_L1, &bEncryption, OnlyTurnsOff},
    {"sNoOfProfiles"_L1, &VAL_MAX_NO_OF_PROFILES},
    {"sNoOfScrips"_L1, &VAL_MAX_NO_OF_SCRIPS_PER_PROFILES},
    {"sCertificateURL"_L1, &C_S_BROKER_CERTIFICATE, Never},
    {"sPasswordLength"_L1, &C_V_PASSWORD_LENGTH},
    {"sPTNLength"_L1, &C_V_PTN_LENGTH},
    {"sLiteMode"_L1, &C_S_LITE_MODE_CAPTION},
    {"sStreamMode"_L1, &C_S_STREAM_MODE_CAPTION},
    {"aZunoAppVersion"_L1, &C_S_ZUNO_APP_VERSION},
    {"aProductName"_L1, &C_S_PRODUCT_NAME, InEveryEdition},
    {"aVendorName"_L1, &C_S_VENDOR_NAME, InEveryEdition},
    {"aAbout"_L1, &C_S_ABOUT, InEveryEdition},
    {"aCipherLabelValue"_L1, &C_S_CIPHER_LABEL_VALUE},
    {"aCipherTextFieldLabel"_L1, &C_S_CIPHER_TEXT_FIELD_LABEL},
    {"aCipherGenereateCaption"_L1, &C_S_CIPHER_GENERATE_CIPHER_CAPTION},
    {"aCipherButtonCaption"_L1, &C_S_CIPHER_BUTTON_CAPTION},
    {"aCipherBlankErrorMsg"_L1, &C_S_CIPHER_BLANK_ERROR_MSG},
    {"aCipherRegenerateTip"_L1, &C_S_CIPHER_REGENERATE_TIP},
    {"aCipherRegenerateCoolingPeriodStatus"_L1, &C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS},
    {"aCipherRegenerateCoolingPeriodSeconds"_L1, &C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS},
    {"aCipherRegenerateCoolingPeriodVisible"_L1, &C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE},
    {"sForceLoginAllowed"_L1, &C_V_FORCE_LOGIN_ALLOWED, OnByDefault},
    {"aNewsAllowedM"_L1, &C_V_NEWS_ALLOWED_MOBILE, Never},
    {"aNewsAllowedT"_L1, &C_V_NEWS_ALLOWED_VEVAZU, OnByDefault},
    {"aNews_Unread_Indi_Color"_L1, &C_V_NEWS_UNREAD_INDICATOR_COLOUR},
    {"aNews_Read_Indi_Color"_L1, &C_V_NEWS_READ_INDICATOR_COLOUR},
    {"aNews_Default_Indi_Color"_L1, &C_V_NEWS_DEFAULT_INDICATOR_COLOUR},
    {"aNews_Hot_Indi_Color"_L1, &C_V_NEWS_HOT_INDICATOR_COLOUR},
    {"aNews_History_Url"_L1, &C_S_NEWS_HISTORY_URL},
    {"aZuno_Tessan_Url"_L1, &C_S_ZUNO_TESSAN_URL},
    {"aFundMgmt"_L1, &C_S_FUND_MGMT},
    {"aFundTransfer"_L1, &C_S_TRANSFER_FUND},
    {"aPayOut"_L1, &C_S_PAYOUT},
    {"aForgotPassUrl"_L1, &C_S_ZUNO_FORGOT_PASS_URL},
    {"aDGCXExEndTime"_L1, &DGCX_EX_END_TIME},
    {"aPtnSyncTextFieldLabel"_L1, &C_S_PTN_SYNC_TEXT_FIELD_LABEL},
    {"aPtnInvalidPwdTokenSync"_L1, &C_S_PTN_INVLAID_PWDTOKENSYNC},
    {"aTermsAndConditionCheck"_L1, &TERMS_AND_CONDITION_CHECK, OffByDefault},
    {"aTermsAndConditionText"_L1, &TERMS_AND_CONDITION_TEXT},
    {"aTermsAndConditionURL"_L1, &TERMS_AND_CONDITION_URL},
    {"aconfigurable_mgrVersion"_L1, &configurable_strManagerVersion},
    {"aSSOMenuAllowed"_L1, &C_S_SSO_MENU_ALLOWED, OrEmpty},
    {"aSSOMenuTitle"_L1, &C_S_SSO_MENU_TITLE, OrEmpty},
    {"aSSO1Allowed"_L1, &C_S_SSO1_ALLOWED, OrEmpty},
    {"aSSO1Title"_L1, &C_S_SSO1_TITLE, OrEmpty},
    {"aSSO1Link"_L1, &C_S_SSO1_LINK, OrEmpty},
    {"aSSO2Allowed"_L1, &C_S_SSO2_ALLOWED, OrEmpty},
    {"aSSO2Title"_L1, &C_S_SSO2_TITLE, OrEmpty},
    {"aSSO2Link"_L1, &C_S_SSO2_LINK, OrEmpty},
    {"aSSO3Allowed"_L1, &C_S_SSO3_ALLOWED, OrEmpty},
    {"aSSO3Title"_L1, &C_S_SSO3_TITLE, OrEmpty},
    {"aSSO3Link"_L1, &C_S_SSO3_LINK, OrEmpty},
    {"eventscannerAllowed"_L1, &CONST_ZUNO_EVENT_SCANNER_ALLOWED, OrEmpty},
    {"forgotPswdRedirect"_L1, &FORGOT_PWD_REDIRECT, OrEmpty},
    {"index_info_request"_L1, &MsgIndexRequestFailed, UnlessEmpty},
    {"process_req_server"_L1, &MsgFailedAtServer, UnlessEmpty},
    {"login_failed"_L1, &C_S_LOGIN_FAILED, UnlessEmpty},
    {"session_expire"_L1, &MsgSessionExpired, UnlessEmpty},
    {"userconnect_other_terminal"_L1, &MsgSessionExpOtherLogin, UnlessEmpty},
    {"reestablish_server_connection"_L1, &MsgReEstServerConnection, UnlessEmpty},
    {"order_request_failed"_L1, &MsgFailToSendOrderReq, UnlessEmpty},
    {"server_not_found"_L1, &MsgServerNotFound, UnlessEmpty},
    {"aTessanPwdPolicyUrl"_L1, &C_S_TESSAN_PWDPOLICY_URL},
};

template <typename T>
const T& valueOf(const T* setting)
{
    return *setting;
}

// The closer match for a `Bindable`, so callers get the plain value from either kind of setting.
template <typename T>
const T& valueOf(const Bindable<T>* setting)
{
    return setting->value();
}

QJsonValue encoded(const QString& text)
{
    return text;
}

QJsonValue encoded(int number)
{
    return number;
}

// Written as text because `decoded` compares text; a JSON boolean would read back there as an
// empty string.
QJsonValue encoded(bool isOn)
{
    return isOn ? C_S_ON : C_S_OFF;
}

QString decoded(const QJsonValue& stored, Restore rule, const QString& current)
{
    // The argument of `toString` is used when the entry is missing or is not a text: empty under
    // `OrEmpty`, else the text in force.
    const QString text = stored.toString(rule == OrEmpty ? QString() : current);
    return rule == UnlessEmpty && text.isEmpty() ? current : text;
}

// Numbers know one rule: whatever is not stored as an integer leaves the current number.
int decoded(const QJsonValue& stored, Restore /*rule*/, int current)
{
    return stored.toInt(current);
}

// `OffByDefault` and `OnByDefault` ignore the current value; any other rule acts as
// `OnlyTurnsOff`. With `C_S_ON` stored and the setting off, `OnByDefault` gives true and
// `OnlyTurnsOff` gives false.
bool decoded(const QJsonValue& stored, Restore rule, bool current)
{
    if (rule == OffByDefault)
        return stored.toString() == C_S_ON;
    return stored.toString() != C_S_OFF && (rule == OnByDefault || current);
}

void restore(const Entry& entry, const QJsonObject& store)
{
    // The value in force is read before the assignment, so what the edition has just set serves as
    // the fallback.
    std::visit([&](auto* setting) { *setting = decoded(store[entry.key], entry.restore, valueOf(setting)); },
               entry.setting);
}

} // namespace

namespace StoredSettings {

bool save()
{
    // Starts empty, so a key that has left the table disappears from the store at the next save.
    QJsonObject store;
    for (const Entry& entry : entries)
        store[entry.key] = std::visit([](const auto* setting) { return encoded(valueOf(setting)); }, entry.setting);
    return LocalStore::write(BROKER_SETTING_RMS, store);
}

bool applyAtStartUp()
{
    const QJsonObject store = LocalStore::read(BROKER_SETTING_RMS);
    const bool builtIn = Editions::isBuiltIn();
    // The edition comes first, so that stored entries restored below win over it. Another edition
    // with a filled store skips this step and relies on the store.
    if (builtIn || store.isEmpty()) {
        Editions::applyBrokerAddress();
        Editions::applyTexts(Editions::Occasion::StartUp);
    }
    // Must return before the loop: with nothing stored, the `OrEmpty` rows would blank the
    // addresses that the edition may just have set.
    if (store.isEmpty())
        return Editions::hasAddresses();

    for (const Entry& entry : entries) {
        // A built-in edition takes back just the product name, the vendor name and the about text.
        if (builtIn ? entry.restore == InEveryEdition : entry.restore != Never)
            restore(entry, store);
    }
    return true;
}

bool isEmpty()
{
    return LocalStore::read(BROKER_SETTING_RMS).isEmpty();
}

QString brokerUrl()
{
    // Reads the store and not `C_S_BROKER_URL`, which may have changed since the save. Without an
    // entry the result is empty.
    return LocalStore::read(BROKER_SETTING_RMS).value(brokerUrlKey).toString();
}

QString brokerCode()
{
    return LocalStore::read(BROKER_SETTING_RMS).value(brokerCodeKey).toString();
}

} // namespace StoredSettings
