#pragma once

#include "common/Bindable.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// The process-wide settings; their defaults are in Settings.cpp. Read one when it is needed and keep no copy.
namespace Constants {

// Where the broker settings come from.
extern QString C_S_BROKER_URL;
extern QString C_S_BROKER_CODE;
extern QString C_S_BROKER_CERTIFICATE;

// Broker settings: transport and limits.
extern QString C_S_WEBSERVER_URL;
extern bool B_VOSKAL_ENABLED; ///< Logging in takes a member id.
extern bool bCompression;     ///< Of socket frames.
extern bool bEncryption;      ///< Of socket frames.
extern int VAL_MAX_NO_OF_PROFILES;
extern int VAL_MAX_NO_OF_SCRIPS_PER_PROFILES;
extern int C_V_PASSWORD_LENGTH;
extern int C_V_PTN_LENGTH;
extern bool C_V_FORCE_LOGIN_ALLOWED; ///< A login may end the user's other session.
extern QString DGCX_EX_END_TIME;

// Broker settings: captions and product texts.
extern Bindable<QString> C_S_LITE_MODE_CAPTION;
extern Bindable<QString> C_S_STREAM_MODE_CAPTION;
extern Bindable<QString> C_S_ZUNO_APP_VERSION;
extern Bindable<QString> C_S_PRODUCT_NAME;
extern Bindable<QString> C_S_VENDOR_NAME;
extern Bindable<QString> C_S_ABOUT; ///< Follows the product name.
extern QString configurable_strManagerVersion;
extern Bindable<bool> TERMS_AND_CONDITION_CHECK;
extern Bindable<QString> TERMS_AND_CONDITION_TEXT;
extern QString TERMS_AND_CONDITION_URL;

// Broker settings: the second factor.
extern Bindable<QString> C_S_CIPHER_LABEL_VALUE;
extern Bindable<QString> C_S_CIPHER_TEXT_FIELD_LABEL;
extern Bindable<QString> C_S_CIPHER_GENERATE_CIPHER_CAPTION;
extern Bindable<QString> C_S_CIPHER_BUTTON_CAPTION;
extern Bindable<QString> C_S_CIPHER_BLANK_ERROR_MSG;
extern Bindable<QString> C_S_CIPHER_REGENERATE_TIP;
extern Bindable<QString> C_S_PTN_SYNC_TEXT_FIELD_LABEL;
extern Bindable<QString> C_S_PTN_INVLAID_PWDTOKENSYNC;
extern int C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS;
extern int C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS;
extern int C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE;

// Broker settings: news.
extern bool C_V_NEWS_ALLOWED_VEVAZU;
extern bool C_V_NEWS_ALLOWED_MOBILE;
extern QString C_V_NEWS_UNREAD_INDICATOR_COLOUR;
extern QString C_V_NEWS_READ_INDICATOR_COLOUR;
extern QString C_V_NEWS_DEFAULT_INDICATOR_COLOUR;
extern QString C_V_NEWS_HOT_INDICATOR_COLOUR;
extern QString C_S_NEWS_HISTORY_URL;

// Broker settings: the broker's web site and the menu entries that lead to it.
extern QString C_S_ZUNO_TESSAN_URL;
extern QString C_S_ZUNO_FORGOT_PASS_URL;
extern QString C_S_TESSAN_PWDPOLICY_URL;
extern QString FORGOT_PWD_REDIRECT;
extern QString C_S_FUND_MGMT;
extern QString C_S_TRANSFER_FUND;
extern QString C_S_PAYOUT;
extern QString C_S_SSO_MENU_ALLOWED;
extern QString C_S_SSO_MENU_TITLE;
extern QString C_S_SSO1_ALLOWED;
extern QString C_S_SSO1_TITLE;
extern QString C_S_SSO1_LINK;
extern QString C_S_SSO2_ALLOWED;
extern QString C_S_SSO2_TITLE;
extern QString C_S_SSO2_LINK;
extern QString C_S_SSO3_ALLOWED;
extern QString C_S_SSO3_TITLE;
extern QString C_S_SSO3_LINK;
extern QString CONST_ZUNO_EVENT_SCANNER_ALLOWED;

// Broker settings: connection and session texts.
extern QString MsgIndexRequestFailed;
extern QString MsgFailedAtServer;
extern QString C_S_LOGIN_FAILED;
extern QString MsgSessionExpired;
extern QString MsgSessionExpOtherLogin;
extern QString MsgServerNotFound;
extern QString MsgReEstServerConnection;
extern QString MsgFailToSendOrderReq;

// From the login answer, reset at logout.
extern bool bOPTCURAllowed;
extern bool bFUTINTAllowed;
extern bool bNSE_OrderAllowed;
extern Bindable<QString> strManagerVersion;
extern QString C_S_NSEL_AUCTION;
extern QString C_S_MCX_AUCTION;
extern QString C_S_NSX_CDS;
extern bool isIntialOrdDN; ///< Until the login answer's own orders are read.
extern bool bORDER_VIA_SOCKET_FOR_ZUNO;
extern Bindable<bool> bShowChangePTN;
extern int iAdminSquareOffAllowed; ///< 1 refuses changes to the administrator's orders.
extern int C_V_BSEDQ_ALLOWED;
extern int C_V_DGCXDQ_ALLOWED;
extern int C_V_BFXDQ_ALLOWED;
extern int C_V_ADMIN_ALERT_MESSAGE_TIMEOUT;
extern int C_V_INDEXSUBSCRIPTION_MODE; ///< Not 0: indices are subscribed as scrips.
extern bool STOPLOSS_ENHANCEMENT_ALLOWED;
extern bool NSECALLAUCTION2_ALLOWED;
extern bool C_V_ALERTS_ALLOWED;

// From the login answer, kept after logout.
extern bool bIS_NIFTY;
extern bool bIS_SENSEX;
extern bool bIS_MCX_COMDEX;
extern bool bIS_NCDEX_AGRI;
extern bool bIS_MCXSX10;
extern bool bIS_FSX40;
extern bool bIS_ADX;
extern bool bIS_DFM;
extern int C_V_NIFTY_INDEX;
extern int C_V_SENSEX_INDEX;
extern int C_V_MCX_COMDEX_INDEX;
extern int C_V_NCDEX_AGRI_INDEX;
extern int C_V_MCXSX10_INDEX;
extern int C_V_FSX40_INDEX;
extern int C_V_ADX_INDEX;
extern int C_V_DFM_INDEX;
extern int ZAVIZADOR_NOS_OF_INDEX_DISPLAY;
extern bool MCXSX_FUTINT_ACTIVE;
extern bool MCXSX_OPTCUR_ACTIVE;
extern bool INTEGRATED_MANAGER_B2;
extern std::optional<qint64> iServerTimeDifference; ///< Device clock minus server clock, in milliseconds.
/// The server's clock as the last login read it, and the steady clock's time then, so that the server's time now is
/// known however the device's clock has been set since. The server's date and time of day are counted in milliseconds
/// as if they were UTC: the server does not say its zone, and no zone of the device may move its date.
struct ServerTimeReading {
    qint64 serverMsecs = 0;
    qint64 steadyMsecs = 0;

    static ServerTimeReading at(const QDate& date, const QTime& time, std::chrono::milliseconds steady)
    {
        return {QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch(), steady.count()};
    }
};
extern std::optional<ServerTimeReading> iServerTimeReading;

// From the login answer, kept after logout: limits on the disclosed quantity, in percent.
extern int C_V_MCXSX_EQ_DQPERC;
extern int C_V_MCXSX_FAO_DQPERC;
extern int C_V_BSECDSDQ_ALLOWED;
extern int C_V_ADX_MAXDQ;
extern int C_V_ADX_MINDQ;
extern int C_V_ADXQTY_FORDQ; ///< Not a percent: the least quantity that may be partly disclosed.

// The user's tool settings, all but the first reset at logout.
extern QString DISABLE_ADMIN_MSG_POPUP; ///< "On" or "Off".
extern QString C_S_DEFAULT_EQUITY_PRODUCT_TYPE;
extern QString C_S_DEFAULT_DERIVATIVE_PRODUCT_TYPE;
extern int VAL_MARKETWATCH_ALLORPAGEWISE;
extern int VAL_ORDERBOOK_FILTER;
extern int C_V_Stop_Broadcast;
extern bool bStopBroadcast;
extern bool bStopBroadcastNever;
extern bool bAutoRefresh;
extern int C_V_AUTO_REFRESH_TIME;

// Switches of the web cipher.
extern bool IS_ENCRYPTION_ON;
extern bool IS_INITIAL_REQ;   ///< Only then may a plain answer switch the cipher off.
extern bool IS_CHART_OR_NEWS; ///< Such requests are sent plain.

// Set at start-up.
extern QString C_S_DEVICE_TYPE; ///< "T" for a vevazu, "M" for a phone.
extern bool CUST_MEM_PRODUCTNAME_EXISTS;
extern QString CUST_MEM_PRODUCTNAME;
extern Bindable<QString> C_S_PRODUCT_NAME_VEVAZU_DISPLAY;
extern QString C_V_HTTP_MONITOR_URL; ///< What the reachability monitor probes.

// The deployment file's replacements for this edition's built-in values; empty for none.
extern QString deployedBrokerUrl;
extern QString deployedBrokerCode;
extern QString deployedWebServerUrl;

// Secrets, empty until the deployment file is read. Never log, show or store them.
extern QString STR_ENCRYPT_KEY;      ///< The socket key before login.
extern QString C_S_DEFAULT_PASSWORD; ///< A new password may not equal it.
extern QString C_V_MSGCODES_OPEN;    ///< The web cipher's key.
extern QString C_V_MSGCODES_OPEN_I;  ///< The web cipher's IV.

/// Puts back the settings that belong to one login session.
void resetConstants();
/// Puts back every setting, the secrets included.
void resetAllSettings();

} // namespace Constants
