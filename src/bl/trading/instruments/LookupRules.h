#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QStringList>

/// What the user has chosen and typed in the symbol lookup.
struct LookupInput {
    QString exchange;
    QString instrument;
    QString optionType;
    QString name;
    QString symbol;
    QString code;
    QString expiryDate;
    QString strikePrice;
};

/// Which terms of a contract the form offers. What a search checks and sends is the rules' own choice.
struct LookupTerms {
    bool expiry = false;
    /// The option type and the strike price.
    bool option = false;

    bool operator==(const LookupTerms&) const = default;
};

/// Why a search is not sent.
struct LookupFault {
    QString message;
    /// The message's OK raises the application's focus change.
    bool changesFocus = false;
};

/// The rules of the symbol lookup's form.
namespace LookupRules {

LookupTerms terms(const QString& exchange, const QString& instrument);
/// One empty text for an instrument without a choice.
QStringList optionTypes(const QString& exchange, const QString& instrument);

/// Whether the text holds only letters, digits, "&" and "-".
bool IsValidSybmolChar(QStringView text);
/// The first fault, if there is one.
std::optional<LookupFault> validateData(const LookupInput& input);
/// The search for an input without a fault. Nothing when the code is too large to be any instrument's.
std::optional<Scrip> criteria(const LookupInput& input);

} // namespace LookupRules
