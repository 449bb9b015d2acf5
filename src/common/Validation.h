#pragma once

#include <QString>

// Checks of typed text. Only ASCII counts, the space is in no class, and only `IsInteger` accepts the empty text.
namespace Utilities {

/// Digits only.
bool IsNumeric(QStringView text);
/// Digits only, or nothing.
bool IsInteger(QStringView text);
/// Letters only.
bool IsAlpha(QStringView text);
/// Letters and digits; in a password, punctuation too.
bool IsAlphaNumeric(QStringView text, bool isPassword = false);
/// Letters, digits, "&" and "-".
bool IsAlphaNumericForProfile(QStringView text);
/// Punctuation only.
bool IsSpecialChars(QStringView text);
/// Whether the text begins with a number; "12abc" does.
bool IsFloat(QStringView text);

/// A typed strike price in hundredths: "1.5" gives "150", or "1.50" with the point kept. "7" gives "700" either way.
QString ConvertToFloat(QStringView text, bool keepPoint = false);

} // namespace Utilities
