#include "bl/user/SettingsAnswer.h"

#include "common/Delimiters.h"
#include "common/Settings.h"
#include "common/Texts.h"
#include "common/Validation.h"
#include "common/WebAddress.h"
#include "common/bus/Parser.h"

#include <array>
#include <cmath>
#include <limits>

using namespace Constants;
using namespace Utilities;

namespace {

/// When a field is taken, and in what form.
enum Rule {
    Untrimmed,  ///< Whenever it is there.
    Trimmed,    ///< Whenever it is there.
    IfNotEmpty, ///< Trimmed; an empty one leaves the setting.
    Always,     ///< Trimmed; an absent one counts as empty.
};

struct Field {
    int position;
    Rule rule;
    void (*take)(const QString&);
};

/// An answer that has the first of these positions must have them all.
struct Group {
    int first;
    int last;
};

constexpr int addressField = 1;
constexpr Group singleSignOn{46, 56};
constexpr std::array groups{Group{0, 6}, Group{9, 10}, Group{11, 13}, Group{31, 35}, singleSignOn};

template <auto& Setting>
void text(const QString& field)
{
    Setting = field;
}

template <QString& Setting>
void colour(const QString& field)
{
    Setting = field.toUpper();
}

template <auto& Setting>
void isOn(const QString& field)
{
    Setting = field == C_S_ON;
}

/// Only "OFF" changes the switch, and then it stays off until the program starts again.
template <bool& Setting>
void turnsOff(const QString& field)
{
    if (field == C_S_OFF)
        Setting = false;
}

/// Digits only; none at all is 0.
template <int& Setting>
void limit(const QString& field)
{
    bool fits = false;
    const int value = field.toInt(&fits);
    if (IsInteger(field) && (fits || field.isEmpty()))
        Setting = value;
}

/// An empty field must not become 0 here: nobody could type a password.
template <int& Setting>
void length(const QString& field)
{
    if (!field.isEmpty())
        limit<Setting>(field);
}

template <int& Setting>
void number(const QString& field)
{
    const double value = field.toDouble();
    Setting = std::abs(value) <= std::numeric_limits<int>::max() ? int(value) : 0;
}

void newsSwitches(const QString& field)
{
    C_V_NEWS_ALLOWED_VEVAZU = field != u"0" && field != u"2";
    C_V_NEWS_ALLOWED_MOBILE = field != u"0" && field != u"1";
}

void fundCaptions(const QString& field)
{
    enum Tag { MenuTitle = 4, Transfer = 33, Payout = 34 };

    const QStringList captions = field.split(C_S_RECORD_DELIMITER);
    C_S_FUND_MGMT = FindValue(captions, MenuTitle);
    C_S_TRANSFER_FUND = FindValue(captions, Transfer);
    C_S_PAYOUT = FindValue(captions, Payout);
}

// Nothing uses positions 7, 8, 15, 16 and 29.
constexpr std::array layout{
    Field{addressField, Untrimmed, text<C_S_WEBSERVER_URL>},
    Field{2, Untrimmed, isOn<B_VOSKAL_ENABLED>},
    Field{3, Untrimmed, turnsOff<bCompression>},
    Field{4, Untrimmed, turnsOff<bEncryption>},
    Field{5, Untrimmed, limit<VAL_MAX_NO_OF_PROFILES>},
    Field{6, Untrimmed, limit<VAL_MAX_NO_OF_SCRIPS_PER_PROFILES>},
    Field{9, Untrimmed, length<C_V_PASSWORD_LENGTH>},
    Field{10, Untrimmed, length<C_V_PTN_LENGTH>},
    Field{11, Trimmed, text<C_S_LITE_MODE_CAPTION>},
    Field{12, Trimmed, text<C_S_STREAM_MODE_CAPTION>},
    Field{13, Trimmed, text<C_S_ZUNO_APP_VERSION>},
    Field{14, IfNotEmpty, text<C_S_PRODUCT_NAME>},
    Field{17, IfNotEmpty, text<C_S_VENDOR_NAME>},
    Field{18, IfNotEmpty, text<C_S_ABOUT>},
    Field{19, IfNotEmpty, text<C_S_CIPHER_LABEL_VALUE>},
    Field{20, IfNotEmpty, text<C_S_CIPHER_TEXT_FIELD_LABEL>},
    Field{21, IfNotEmpty, text<C_S_CIPHER_GENERATE_CIPHER_CAPTION>},
    Field{22, IfNotEmpty, text<C_S_CIPHER_BUTTON_CAPTION>},
    Field{23, IfNotEmpty, text<C_S_CIPHER_BLANK_ERROR_MSG>},
    Field{24, IfNotEmpty, text<C_S_CIPHER_REGENERATE_TIP>},
    Field{25, IfNotEmpty, number<C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS>},
    Field{26, IfNotEmpty, number<C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS>},
    Field{27, IfNotEmpty, number<C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE>},
    Field{28, IfNotEmpty, isOn<C_V_FORCE_LOGIN_ALLOWED>},
    Field{30, IfNotEmpty, newsSwitches},
    Field{31, Trimmed, colour<C_V_NEWS_UNREAD_INDICATOR_COLOUR>},
    Field{32, Trimmed, colour<C_V_NEWS_READ_INDICATOR_COLOUR>},
    Field{33, Trimmed, colour<C_V_NEWS_DEFAULT_INDICATOR_COLOUR>},
    Field{34, Trimmed, colour<C_V_NEWS_HOT_INDICATOR_COLOUR>},
    Field{35, Trimmed, text<C_S_NEWS_HISTORY_URL>},
    Field{36, Always, text<C_S_ZUNO_TESSAN_URL>},
    Field{37, Trimmed, fundCaptions},
    Field{38, Trimmed, text<C_S_ZUNO_FORGOT_PASS_URL>},
    Field{39, IfNotEmpty, text<DGCX_EX_END_TIME>},
    Field{40, IfNotEmpty, text<C_S_PTN_SYNC_TEXT_FIELD_LABEL>},
    Field{41, IfNotEmpty, text<C_S_PTN_INVLAID_PWDTOKENSYNC>},
    Field{42, Always, isOn<TERMS_AND_CONDITION_CHECK>},
    Field{43, Always, text<TERMS_AND_CONDITION_TEXT>},
    Field{44, Always, text<TERMS_AND_CONDITION_URL>},
    Field{45, Always, text<configurable_strManagerVersion>},
    Field{46, Trimmed, text<C_S_SSO_MENU_ALLOWED>},
    Field{47, Trimmed, text<C_S_SSO_MENU_TITLE>},
    Field{48, Trimmed, text<C_S_SSO1_ALLOWED>},
    Field{49, Trimmed, text<C_S_SSO1_TITLE>},
    Field{50, Trimmed, text<C_S_SSO1_LINK>},
    Field{51, Trimmed, text<C_S_SSO2_ALLOWED>},
    Field{52, Trimmed, text<C_S_SSO2_TITLE>},
    Field{53, Trimmed, text<C_S_SSO2_LINK>},
    Field{54, Trimmed, text<C_S_SSO3_ALLOWED>},
    Field{55, Trimmed, text<C_S_SSO3_TITLE>},
    Field{56, Trimmed, text<C_S_SSO3_LINK>},
    Field{57, Always, text<CONST_ZUNO_EVENT_SCANNER_ALLOWED>},
    Field{58, Always, text<FORGOT_PWD_REDIRECT>},
    Field{59, IfNotEmpty, text<MsgIndexRequestFailed>},
    Field{60, IfNotEmpty, text<MsgFailedAtServer>},
    Field{61, IfNotEmpty, text<C_S_LOGIN_FAILED>},
    Field{62, IfNotEmpty, text<MsgSessionExpired>},
    Field{63, IfNotEmpty, text<MsgSessionExpOtherLogin>},
    Field{64, IfNotEmpty, text<MsgReEstServerConnection>},
    Field{65, IfNotEmpty, text<MsgFailToSendOrderReq>},
    Field{66, IfNotEmpty, text<MsgServerNotFound>},
    Field{67, IfNotEmpty, text<C_S_TESSAN_PWDPOLICY_URL>},
};

bool lies(int position, Group group)
{
    return position >= group.first && position <= group.last;
}

bool isMissingFromGroup(int position, qsizetype count)
{
    return position >= count
           && std::ranges::any_of(groups, [&](Group group) { return lies(position, group) && group.first < count; });
}

} // namespace

bool SettingsAnswer::apply(const QStringList& fields)
{
    // The credentials will go to this address.
    const QString address = fields.value(addressField);
    if (!address.contains(u"://") || !webAddress(address))
        return false;

    const bool hasSingleSignOn = !fields.value(singleSignOn.first).trimmed().isEmpty();
    for (const Field& field : layout) {
        if (!hasSingleSignOn && lies(field.position, singleSignOn))
            continue;
        if (isMissingFromGroup(field.position, fields.size()))
            return false;

        const QString raw = fields.value(field.position);
        const QString value = field.rule == Untrimmed ? raw : raw.trimmed();
        const bool given = field.rule == IfNotEmpty ? !value.isEmpty() : field.position < fields.size();
        if (given || field.rule == Always)
            field.take(value);
    }
    return true;
}
