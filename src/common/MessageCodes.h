#pragma once

namespace Constants {

// Trading-server messages: the value of tag 64. Requests carry the standard header.
inline constexpr int C_V_MSGCODES_LOGIN_REQUEST = 101;
inline constexpr int C_V_MSGCODES_LOGON_RESPONSE = 102;
inline constexpr int C_V_MSGCODES_LOGOFFREQUEST = 108;
inline constexpr int C_V_MSGCODES_LOGOFFRESPONSE = 109;
inline constexpr int C_V_MSGCODES_MARKETSTATUS_REPONSE = 110;
inline constexpr int C_V_MSGCODES_ORDERENTRYMODIFYCANCEL_REQUEST = 121;
inline constexpr int C_V_MSGCODES_ORDER_RESPONSE = 122;
inline constexpr int C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT = 123;
inline constexpr int C_V_MSGCODES_TRADE_RESPONSE = 124;
inline constexpr int C_V_MSGCODES_LOOKUP_REQUEST = 125;
inline constexpr int C_V_MSGCODES_BESTFIVE_REQUEST = 127;
inline constexpr int C_V_MSGCODES_BESTFIVE_RESPONSE = 128;
inline constexpr int C_V_MSGCODES_SLTRIGGER_RESPONSE = 150;
inline constexpr int C_V_MSGCODES_TOPGAINERSLOSERSREQUEST = 157;
inline constexpr int C_V_MSGCODES_TOPGAINERSLOSERSRESPONSE = 158;
inline constexpr int C_V_MSGCODES_MOSTACTIVESECURITIESREQUEST = 159;
inline constexpr int C_V_MSGCODES_MOSTACTIVESECURITIESRESPONSE = 160;
inline constexpr int C_V_MSGCODES_PARTICIPANT_ID = 164;
inline constexpr int C_V_MSGCODES_MULTIPLE_TOUCHLINE_REQUEST = 206;
inline constexpr int C_V_MSGCODES_MARKETWATCH_RESPONSE = 209;
inline constexpr int C_V_MSGCODES_INDEXINFO = 222;
inline constexpr int C_V_MSGCODES_POSITION_CONVERSION_REQUEST = 250;
inline constexpr int C_V_MSGCODES_POSITION_CONVERSION_ACK = 251;
inline constexpr int C_V_MSGCODES_POSITION_CONVERSION_RESPONSE = 252;
inline constexpr int C_V_MSGCODES_SOCKET_CONNECTION_REQUEST = 255;
inline constexpr int C_V_MSGCODES_FORCE_LOGOFF_REQUEST = 257;
inline constexpr int C_V_MSGCODES_CHAGNEPASSWD_REQUEST = 271;
inline constexpr int C_V_MSGCODES_NEWS = 301;
inline constexpr int C_V_MSGCODES_ADMINMESSAGE = 907;
inline constexpr int C_V_MSGCODES_INDEXSUBSCRIPTION = 1002;

// Web-server requests. Only the analytics request carries the standard header.
inline constexpr int C_V_MSGCODES_SECURITY_INFO = -11;
inline constexpr int C_V_MSGCODES_CONTRACT_INFO = -12;
inline constexpr int C_V_MSGCODES_MARKET_STATUS_REQUEST = -13;
inline constexpr int C_V_MSGCODES_REMOVE_PROFILE = -14;
inline constexpr int C_V_MSGCODES_UPDATE_PROFILE = -15;
inline constexpr int C_V_MSGCODES_PERIODICITY = -19;
inline constexpr int C_V_MSGCODES_FUNDS = -20;
inline constexpr int C_V_MSGCODES_NETPOSITION = -21;
inline constexpr int C_V_MSGCODES_STOCKVIEW = -22;
inline constexpr int C_V_MSGCODES_ORDERBOOK = -23;
inline constexpr int C_V_MSGCODES_TRADEBOOK = -24;
inline constexpr int C_V_MSGCODES_ORDER_MSG = -25;
inline constexpr int C_V_MSGCODES_EXCHANGE_MSG = -29;
inline constexpr int C_V_MSGCODES_BROKER_MSG = -30;
inline constexpr int C_V_MSGCODES_SECONDLEVEL_AUTH_REQUEST = -31;
inline constexpr int C_V_MSGCODES_SECONDLEVEL_SYNC_REQUEST = -32;
inline constexpr int C_V_MSGCODES_SECONDLEVEL_AUTH_STATUS = -33;
inline constexpr int C_V_MSGCODES_MEMBERSHIP_DETAILS = -34;
inline constexpr int C_V_CHANGE_PTN = -35;
inline constexpr int C_V_MSGCODES_ANALYTICS = -36;
inline constexpr int C_V_MSGCODES_EXCHANGE_TIMINGS = -37;
inline constexpr int C_V_MSGCODES_REGENERATE_CIPHER = -38;
inline constexpr int C_V_MSGCODES_LINKS = -39;
inline constexpr int C_V_MSGCODES_GET_ALERT_SIGN_REQUEST = -42;
inline constexpr int C_V_MSGCODES_SET_ALERTS_DATA_REQUEST = -43;
inline constexpr int C_V_MSGCODES_GET_ALERTS_DATA_REQUEST = -44;
inline constexpr int C_V_MSGCODES_DELETE_ALERTS_DATA_REQUEST = -45;
inline constexpr int C_V_MSGCODES_GET_ALERTS_LOGS_DATA_REQUEST = -46;
inline constexpr int C_V_MSGCODES_SCRIP_SPPREOPEN_REQUEST = -47;
inline constexpr int C_V_MSGCODES_HOLDINGS_REQUEST = -53;
inline constexpr int C_V_MSGCODES_MPPRICE_RANGE_REQUEST = -54;
inline constexpr int C_V_MSGCODES_BANNED_SCRIP = -55;
inline constexpr int C_V_MSGCODES_SAVE_BANNED_SCRIP_USERCONFIG_STATUS = -57;
inline constexpr int C_V_MSGCODES_GET_PURCHASE_POWER = -58;
inline constexpr int C_V_MSGCODES_GET_EVENT_SCANNER_CONDITIONS = -59;
inline constexpr int C_V_MSGCODES_SET_EVENT_SCANNER_CONDITIONS = -60;
inline constexpr int C_V_MSGCODES_STOP_EVENT_SCANNER_CONDITIONS = -61;
inline constexpr int C_V_MSGCODES_GET_EVENT_SCANNER_LOGS = -62;
inline constexpr int C_V_MSGCODES_GET_HELP_FILE = -63;

/// Not a message code but a field tag, whose value is `strManagerVersion`.
inline constexpr int C_V_MSGCODES_MANAGER_VERSION = -50;

// Known to the servers, never sent by this terminal.
inline constexpr int C_V_MSGCODES_ORDER_DOWNLOAD_REQUEST = 103;
inline constexpr int C_V_MSGCODES_INDEXRESPONSE = 225;
inline constexpr int C_V_MSGCODES_GET_PROFILE = -16;
inline constexpr int C_V_MSGCODES_GET_PROFILE_LIST = -17;
inline constexpr int C_V_MSGCODES_LIMITS = -18;
inline constexpr int C_V_MSGCODES_TRADE_HISTORY = -26;
inline constexpr int C_V_MSGCODES_CHARTS = -27;
inline constexpr int C_V_MSGCODES_DELETE_CHARTS = -28;
inline constexpr int C_V_MSGCODES_MARKET_DEPTH = -40;
inline constexpr int C_V_MSGCODES_PG_INT_REQUEST = -48;
inline constexpr int C_V_MSGCODES_MENU_REQUEST = -49;
inline constexpr int C_V_MSGCODES_GET_BANNED_SCRIP_USERCONFIG_STATUS = -56;

// The result code of a web answer.
inline constexpr int C_V_SUCESS = 0;
inline constexpr int C_V_FAIL = 1;

// The first field of a validation result.
inline constexpr int E_OK = 0;
inline constexpr int E_ERROR = 1;

// Pseudo codes, which arrive in place of an answer.
inline constexpr int C_V_SESSION_EXPIRE = -100;
inline constexpr int C_V_WEBSERVER_EXCEPTION = -101;      ///< The server failed to process the request.
inline constexpr int C_V_HTTP_CONNECT_EXCEPTION = -102;   ///< Local: the web server cannot be reached.
inline constexpr int C_V_SOCKET_CONNECT_EXCEPTION = -103; ///< Local: a socket cannot be used.
/// Local: what became of a position conversion is not known, so the positions are to be looked up again.
inline constexpr int C_V_POSITIONS_UNSETTLED = -110;
inline constexpr int C_V_HTTP_CONNECT_CHECK_RUNNING = -125;
inline constexpr int C_V_SERVER_NOT_FOUND = 404;
inline constexpr int C_V_SERVER_UNAVAILABLE = 500;
inline constexpr int C_V_CONNECTION_FAILED = 502;

// Login results (tag 70) that mean success.
inline constexpr int C_V_LOGIN_SUCCESS = 10000;
inline constexpr int C_V_LOGIN_PWD_EXP_IN_DAYS = 10004;
inline constexpr int C_V_LOGIN_NEWPWD_CHANGED_SUCCESS = 10006;
inline constexpr int C_V_LOGIN_PWD_ACCOUNT_EXPIRES_IN_DAYS = 10019;
inline constexpr int C_V_LOGIN_ACCOUNT_EXPIRES_IN_DAYS = 10020;

// Login results that mean failure.
inline constexpr int C_V_LOGIN_FAIL_ATTEMPT = 10005;
inline constexpr int C_V_LOGIN_PWD_EXPIRED = 10007;
inline constexpr int C_V_LOGIN_ALREADY_LOGGED = 10008;
inline constexpr int C_V_LOGIN_PWD_REPEATED = 10013;

// Login results that the terminal sets itself.
inline constexpr int C_V_LOGIN_EXCHANGES_NOT_ALLOW = 3;
inline constexpr int C_V_LOGIN_STREAMING_NOT_ALLOW = 5;

} // namespace Constants
