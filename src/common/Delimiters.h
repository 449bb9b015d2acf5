#pragma once

#include <QString>

namespace Constants {

inline constexpr QLatin1StringView C_S_FIELD_DELIMITER{"|"};
inline constexpr QLatin1StringView C_S_NAMEVALUE_DELIMITER{"="};
inline constexpr QLatin1StringView C_S_ROW_DELIMITER{"^^"};     ///< Rows of an answer, groups of a request.
inline constexpr QLatin1StringView C_S_RECORD_DELIMITER{"$"};   ///< Items inside one field.
inline constexpr QLatin1StringView C_S_EXCHANGE_DELIMITER{":"}; ///< An exchange and its instruments.
inline constexpr QLatin1StringView C_S_COMMA_DELIMITER{","};
inline constexpr QLatin1StringView C_S_TRANSACTIONID_DELIMITER{"-"};
inline constexpr QLatin1StringView C_S_MULTIRESP_DELIMITER{"#"}; ///< Records of one inbound message.
inline constexpr QLatin1StringView C_S_ALERTSPLITCHAR{"@"};      ///< Fields of an admin message or alert.

// Table answers of the web server.
inline constexpr QLatin1StringView C_S_TABLE_COL_DELIMITER{"|^|"};
inline constexpr QLatin1StringView C_S_TABLE_ROW_DELIMITER{"|~|"};
inline constexpr QLatin1StringView C_S_TABLE_DELIMITER{"|#|"};

// Escapes for user text inside a field value.
inline constexpr QLatin1StringView C_C_CHAR_PIPE{"|"};
inline constexpr QLatin1StringView C_C_CHAR_EQUALS_TO{"="};
inline constexpr QLatin1StringView C_C_CHAR_ALPHA{"\x11"}; ///< Stands for "|".
inline constexpr QLatin1StringView C_C_CHAR_BETA{"\x12"};  ///< Stands for "=".
inline constexpr QLatin1StringView C_C_CHAR_CPIPE{"/@^"};
inline constexpr QLatin1StringView C_C_CHAR_CEQUALS{"/~^"};
inline constexpr QLatin1StringView C_S_CHAR_FOR_PIPE{"~"};

// The line end and the markers of a socket frame.
inline constexpr QLatin1StringView strNewLine{"\r\n"};
inline constexpr QLatin1StringView strChar0{"\0", 1};
inline constexpr QLatin1StringView strChar2{"\x02"};
inline constexpr QLatin1StringView strChar3{"\x03"};
inline constexpr QLatin1StringView strChar4{"\x04"};
inline constexpr QLatin1StringView strChar5{"\x05"};
inline constexpr QLatin1StringView strChar6{"\x06"};
inline constexpr QLatin1StringView strChar7{"\x07"};

} // namespace Constants
