#include "common/Settings.h"

#include "common/ScreenValues.h"
#include "common/Texts.h"
#include "common/WireValues.h"

using namespace Qt::StringLiterals;

namespace {

struct Default {
    bool resetAtLogout;
    std::function<void()> restore;
};

std::vector<Default>& defaults()
{
    static std::vector<Default> all;
    return all;
}

/// Gives a setting its first value, and remembers that value for the resets.
template <typename T>
T lasting(T* setting, const std::type_identity_t<T>& value = {}, bool resetAtLogout = false)
{
    defaults().push_back({resetAtLogout, [setting, value] { *setting = value; }});
    return value;
}

template <typename T>
Bindable<T> lasting(Bindable<T>* setting, const std::type_identity_t<T>& value = {}, bool resetAtLogout = false)
{
    defaults().push_back({resetAtLogout, [setting, value] { *setting = value; }});
    return Bindable<T>(value);
}

template <typename Setting, typename Value>
Setting untilLogout(Setting* setting, const Value& value)
{
    return lasting(setting, value, true);
}

} // namespace

namespace Constants {

QString C_S_BROKER_URL = lasting(&C_S_BROKER_URL);
QString C_S_BROKER_CODE = lasting(&C_S_BROKER_CODE);
QString C_S_BROKER_CERTIFICATE = lasting(&C_S_BROKER_CERTIFICATE);

QString C_S_WEBSERVER_URL = lasting(&C_S_WEBSERVER_URL);
bool B_VOSKAL_ENABLED = lasting(&B_VOSKAL_ENABLED, false);
bool bCompression = lasting(&bCompression, true);
bool bEncryption = lasting(&bEncryption, true);
int VAL_MAX_NO_OF_PROFILES = lasting(&VAL_MAX_NO_OF_PROFILES, 10);
int VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = lasting(&VAL_MAX_NO_OF_SCRIPS_PER_PROFILES, 20);
int C_V_PASSWORD_LENGTH = lasting(&C_V_PASSWORD_LENGTH, 12);
int C_V_PTN_LENGTH = lasting(&C_V_PTN_LENGTH, 30);
bool C_V_FORCE_LOGIN_ALLOWED = lasting(&C_V_FORCE_LOGIN_ALLOWED, true);
QString DGCX_EX_END_TIME = lasting(&DGCX_EX_END_TIME, u"00:00:00"_s);

Bindable<QString> C_S_LITE_MODE_CAPTION = lasting(&C_S_LITE_MODE_CAPTION, u"Lite"_s);
Bindable<QString> C_S_STREAM_MODE_CAPTION = lasting(&C_S_STREAM_MODE_CAPTION, u"Streaming"_s);
Bindable<QString> C_S_ZUNO_APP_VERSION = lasting(&C_S_ZUNO_APP_VERSION, u"4.3.0.0"_s);
Bindable<QString> C_S_PRODUCT_NAME = lasting(&C_S_PRODUCT_NAME, u"Zuno"_s);
Bindable<QString> C_S_VENDOR_NAME = lasting(&C_S_VENDOR_NAME, u"Zuno Technologies"_s);
Bindable<QString> C_S_ABOUT = lasting(&C_S_ABOUT, u"is a trademark of Zuno Technologies."_s);
QString configurable_strManagerVersion = lasting(&configurable_strManagerVersion, u"10.0.0.2"_s);
Bindable<bool> TERMS_AND_CONDITION_CHECK = lasting(&TERMS_AND_CONDITION_CHECK, false);
Bindable<QString> TERMS_AND_CONDITION_TEXT = lasting(&TERMS_AND_CONDITION_TEXT);
QString TERMS_AND_CONDITION_URL = lasting(&TERMS_AND_CONDITION_URL);

Bindable<QString> C_S_CIPHER_LABEL_VALUE = lasting(&C_S_CIPHER_LABEL_VALUE, u"Please enter latest 2FA Password."_s);
Bindable<QString> C_S_CIPHER_TEXT_FIELD_LABEL = lasting(&C_S_CIPHER_TEXT_FIELD_LABEL, u"2FA Password"_s);
Bindable<QString> C_S_CIPHER_GENERATE_CIPHER_CAPTION = lasting(&C_S_CIPHER_GENERATE_CIPHER_CAPTION, u"Regenerate"_s);
Bindable<QString> C_S_CIPHER_BUTTON_CAPTION = lasting(&C_S_CIPHER_BUTTON_CAPTION, u"Submit"_s);
Bindable<QString> C_S_CIPHER_BLANK_ERROR_MSG = lasting(&C_S_CIPHER_BLANK_ERROR_MSG, u"Please enter 2FA Password"_s);
Bindable<QString> C_S_CIPHER_REGENERATE_TIP = lasting(&C_S_CIPHER_REGENERATE_TIP);
Bindable<QString> C_S_PTN_SYNC_TEXT_FIELD_LABEL = lasting(&C_S_PTN_SYNC_TEXT_FIELD_LABEL, u"Password/Token/Cipher"_s);
Bindable<QString> C_S_PTN_INVLAID_PWDTOKENSYNC =
    lasting(&C_S_PTN_INVLAID_PWDTOKENSYNC, u"Please enter second consecutive password/token for synchronization"_s);
int C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = lasting(&C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS, 0);
int C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = lasting(&C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS, 0);
int C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE =
    lasting(&C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE, 0);

bool C_V_NEWS_ALLOWED_VEVAZU = lasting(&C_V_NEWS_ALLOWED_VEVAZU, false);
bool C_V_NEWS_ALLOWED_MOBILE = lasting(&C_V_NEWS_ALLOWED_MOBILE, false);
QString C_V_NEWS_UNREAD_INDICATOR_COLOUR = lasting(&C_V_NEWS_UNREAD_INDICATOR_COLOUR, C_S_NEWS_COLOR_GREEN);
QString C_V_NEWS_READ_INDICATOR_COLOUR = lasting(&C_V_NEWS_READ_INDICATOR_COLOUR, C_S_NEWS_COLOR_RED);
QString C_V_NEWS_DEFAULT_INDICATOR_COLOUR = lasting(&C_V_NEWS_DEFAULT_INDICATOR_COLOUR, C_S_NEWS_COLOR_WHITE);
QString C_V_NEWS_HOT_INDICATOR_COLOUR = lasting(&C_V_NEWS_HOT_INDICATOR_COLOUR, C_S_NEWS_COLOR_BLUE);
QString C_S_NEWS_HISTORY_URL = lasting(&C_S_NEWS_HISTORY_URL);

QString C_S_ZUNO_TESSAN_URL = lasting(&C_S_ZUNO_TESSAN_URL);
QString C_S_ZUNO_FORGOT_PASS_URL = lasting(&C_S_ZUNO_FORGOT_PASS_URL);
QString C_S_TESSAN_PWDPOLICY_URL = lasting(&C_S_TESSAN_PWDPOLICY_URL);
QString FORGOT_PWD_REDIRECT = lasting(&FORGOT_PWD_REDIRECT);
QString C_S_FUND_MGMT = lasting(&C_S_FUND_MGMT);
QString C_S_TRANSFER_FUND = lasting(&C_S_TRANSFER_FUND);
QString C_S_PAYOUT = lasting(&C_S_PAYOUT);
QString C_S_SSO_MENU_ALLOWED = lasting(&C_S_SSO_MENU_ALLOWED);
QString C_S_SSO_MENU_TITLE = lasting(&C_S_SSO_MENU_TITLE);
QString C_S_SSO1_ALLOWED = lasting(&C_S_SSO1_ALLOWED);
QString C_S_SSO1_TITLE = lasting(&C_S_SSO1_TITLE);
QString C_S_SSO1_LINK = lasting(&C_S_SSO1_LINK);
QString C_S_SSO2_ALLOWED = lasting(&C_S_SSO2_ALLOWED);
QString C_S_SSO2_TITLE = lasting(&C_S_SSO2_TITLE);
QString C_S_SSO2_LINK = lasting(&C_S_SSO2_LINK);
QString C_S_SSO3_ALLOWED = lasting(&C_S_SSO3_ALLOWED);
QString C_S_SSO3_TITLE = lasting(&C_S_SSO3_TITLE);
QString C_S_SSO3_LINK = lasting(&C_S_SSO3_LINK);
QString CONST_ZUNO_EVENT_SCANNER_ALLOWED = lasting(&CONST_ZUNO_EVENT_SCANNER_ALLOWED);

QString MsgIndexRequestFailed = lasting(&MsgIndexRequestFailed, u"Failed to send index info request"_s);
QString MsgFailedAtServer = lasting(&MsgFailedAtServer, u"Failed to process request at the server"_s);
QString C_S_LOGIN_FAILED = lasting(
    &C_S_LOGIN_FAILED, u"Failed to login. Please try after some time. If the problem persists, contact the broker."_s);
QString MsgSessionExpired = lasting(&MsgSessionExpired, u"Your Session Expired"_s);
QString MsgSessionExpOtherLogin =
    lasting(&MsgSessionExpOtherLogin, u"Your Session Expired.User Connected through another terminal."_s);
QString MsgServerNotFound = lasting(&MsgServerNotFound, u"Server Not Found."_s);
QString MsgReEstServerConnection =
    lasting(&MsgReEstServerConnection, u"Re-establishing server connection. Kindly try after sometime."_s);
QString MsgFailToSendOrderReq = lasting(&MsgFailToSendOrderReq, u"Failed to send order request."_s);

bool bOPTCURAllowed = untilLogout(&bOPTCURAllowed, false);
bool bFUTINTAllowed = untilLogout(&bFUTINTAllowed, false);
bool bNSE_OrderAllowed = untilLogout(&bNSE_OrderAllowed, false);
Bindable<QString> strManagerVersion = untilLogout(&strManagerVersion, C_S_MANAGER_VER_10000);
QString C_S_NSEL_AUCTION = untilLogout(&C_S_NSEL_AUCTION, C_S_OFF);
QString C_S_MCX_AUCTION = untilLogout(&C_S_MCX_AUCTION, C_S_OFF);
QString C_S_NSX_CDS = untilLogout(&C_S_NSX_CDS, C_S_OFF);
bool isIntialOrdDN = untilLogout(&isIntialOrdDN, true);
bool bORDER_VIA_SOCKET_FOR_ZUNO = untilLogout(&bORDER_VIA_SOCKET_FOR_ZUNO, false);
Bindable<bool> bShowChangePTN = untilLogout(&bShowChangePTN, false);
int iAdminSquareOffAllowed = untilLogout(&iAdminSquareOffAllowed, 1);
int C_V_BSEDQ_ALLOWED = untilLogout(&C_V_BSEDQ_ALLOWED, 0);
int C_V_DGCXDQ_ALLOWED = untilLogout(&C_V_DGCXDQ_ALLOWED, 0);
int C_V_BFXDQ_ALLOWED = untilLogout(&C_V_BFXDQ_ALLOWED, 0);
int C_V_ADMIN_ALERT_MESSAGE_TIMEOUT = untilLogout(&C_V_ADMIN_ALERT_MESSAGE_TIMEOUT, 3000);
int C_V_INDEXSUBSCRIPTION_MODE = untilLogout(&C_V_INDEXSUBSCRIPTION_MODE, 0);
bool STOPLOSS_ENHANCEMENT_ALLOWED = untilLogout(&STOPLOSS_ENHANCEMENT_ALLOWED, false);
bool NSECALLAUCTION2_ALLOWED = untilLogout(&NSECALLAUCTION2_ALLOWED, false);
bool C_V_ALERTS_ALLOWED = untilLogout(&C_V_ALERTS_ALLOWED, false);

bool bIS_NIFTY = lasting(&bIS_NIFTY, false);
bool bIS_SENSEX = lasting(&bIS_SENSEX, false);
bool bIS_MCX_COMDEX = lasting(&bIS_MCX_COMDEX, false);
bool bIS_NCDEX_AGRI = lasting(&bIS_NCDEX_AGRI, false);
bool bIS_MCXSX10 = lasting(&bIS_MCXSX10, false);
bool bIS_FSX40 = lasting(&bIS_FSX40, false);
bool bIS_ADX = lasting(&bIS_ADX, false);
bool bIS_DFM = lasting(&bIS_DFM, false);
int C_V_NIFTY_INDEX = lasting(&C_V_NIFTY_INDEX, -1);
int C_V_SENSEX_INDEX = lasting(&C_V_SENSEX_INDEX, -1);
int C_V_MCX_COMDEX_INDEX = lasting(&C_V_MCX_COMDEX_INDEX, -1);
int C_V_NCDEX_AGRI_INDEX = lasting(&C_V_NCDEX_AGRI_INDEX, -1);
int C_V_MCXSX10_INDEX = lasting(&C_V_MCXSX10_INDEX, -1);
int C_V_FSX40_INDEX = lasting(&C_V_FSX40_INDEX, -1);
int C_V_ADX_INDEX = lasting(&C_V_ADX_INDEX, -1);
int C_V_DFM_INDEX = lasting(&C_V_DFM_INDEX, -1);
int ZAVIZADOR_NOS_OF_INDEX_DISPLAY = lasting(&ZAVIZADOR_NOS_OF_INDEX_DISPLAY, 8);
bool MCXSX_FUTINT_ACTIVE = lasting(&MCXSX_FUTINT_ACTIVE, false);
bool MCXSX_OPTCUR_ACTIVE = lasting(&MCXSX_OPTCUR_ACTIVE, false);
bool INTEGRATED_MANAGER_B2 = lasting(&INTEGRATED_MANAGER_B2, false);
std::optional<qint64> iServerTimeDifference = lasting(&iServerTimeDifference);
std::optional<ServerTimeReading> iServerTimeReading = lasting(&iServerTimeReading);

int C_V_MCXSX_EQ_DQPERC = lasting(&C_V_MCXSX_EQ_DQPERC, 10);
int C_V_MCXSX_FAO_DQPERC = lasting(&C_V_MCXSX_FAO_DQPERC, 0);
int C_V_BSECDSDQ_ALLOWED = lasting(&C_V_BSECDSDQ_ALLOWED, 0);
int C_V_ADX_MAXDQ = lasting(&C_V_ADX_MAXDQ, 0);
int C_V_ADX_MINDQ = lasting(&C_V_ADX_MINDQ, 0);
int C_V_ADXQTY_FORDQ = lasting(&C_V_ADXQTY_FORDQ, 0);

QString DISABLE_ADMIN_MSG_POPUP = lasting(&DISABLE_ADMIN_MSG_POPUP, u"Off"_s);
QString C_S_DEFAULT_EQUITY_PRODUCT_TYPE = untilLogout(&C_S_DEFAULT_EQUITY_PRODUCT_TYPE, QString());
QString C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE = untilLogout(&C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE, QString());
int VAL_MARKETWATCH_ALLORPAGEWISE = untilLogout(&VAL_MARKETWATCH_ALLORPAGEWISE, 0);
int VAL_ORDERBOOK_FILTER = untilLogout(&VAL_ORDERBOOK_FILTER, 1);
int C_V_Stop_Broadcast = untilLogout(&C_V_Stop_Broadcast, 3);
bool bStopBroadcast = untilLogout(&bStopBroadcast, false);
bool bStopBroadcastNever = untilLogout(&bStopBroadcastNever, false);
bool bAutoRefresh = untilLogout(&bAutoRefresh, false);
int C_V_AUTO_REFRESH_TIME = untilLogout(&C_V_AUTO_REFRESH_TIME, 0);

bool IS_ENCRYPTION_ON = lasting(&IS_ENCRYPTION_ON, true);
bool IS_INITIAL_REQ = lasting(&IS_INITIAL_REQ, false);
bool IS_CHART_OR_NEWS = lasting(&IS_CHART_OR_NEWS, false);

QString C_S_DEVICE_TYPE = lasting(&C_S_DEVICE_TYPE);
bool CUST_MEM_PRODUCTNAME_EXISTS = lasting(&CUST_MEM_PRODUCTNAME_EXISTS, false);
QString CUST_MEM_PRODUCTNAME = lasting(&CUST_MEM_PRODUCTNAME);
Bindable<QString> C_S_PRODUCT_NAME_VEVAZU_DISPLAY = lasting(&C_S_PRODUCT_NAME_VEVAZU_DISPLAY, u"ZaviZador"_s);
QString C_V_HTTP_MONITOR_URL = lasting(&C_V_HTTP_MONITOR_URL);

QString deployedBrokerUrl = lasting(&deployedBrokerUrl);
QString deployedBrokerCode = lasting(&deployedBrokerCode);
QString deployedWebServerUrl = lasting(&deployedWebServerUrl);

QString STR_ENCRYPT_KEY = lasting(&STR_ENCRYPT_KEY);
QString C_S_DEFAULT_PASSWORD = lasting(&C_S_DEFAULT_PASSWORD);
QString C_V_MSGCODES_OPEN = lasting(&C_V_MSGCODES_OPEN);
QString C_V_MSGCODES_OPEN_I = lasting(&C_V_MSGCODES_OPEN_I);

void resetConstants()
{
    for (const auto& setting : defaults()) {
        if (setting.resetAtLogout)
            setting.restore();
    }
}

void resetAllSettings()
{
    for (const auto& setting : defaults())
        setting.restore();
}

} // namespace Constants
