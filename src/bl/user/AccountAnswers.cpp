/*
 * Splits the server's "|"-separated texts and turns each into a verdict or an outcome, keeping no
 * state. Token and cipher answers are confirmed only if the status and the session token in field
 * 2 both fit; otherwise the readers pick the text to show. Splitting yields at least one field, so
 * fields[0] exists even for an empty answer.
 */
#include "bl/user/AccountAnswers.h"

#include "common/MessageCodes.h"

#include <QStringList>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto invalidSession = "Invalid user session"_L1;
constexpr auto newCipherSent = "New 2FA Password sent. Please re-enter."_L1;

/// The whole field must be a number: an empty answer or an error page is no success.
bool isSuccess(const QString& status)
{
    bool isNumber = false;
    return status.toDouble(&isNumber) == C_V_SUCESS && isNumber;
}

bool confirms(const QStringList& fields, const QString& sessionToken)
{
    // Without a token to compare, the status is all there is to go by, so only its exact form counts.
    const bool accepted = sessionToken.isEmpty() ? fields[0] == "0"_L1 : isSuccess(fields[0]);
    // With an empty token, a bare "0" is confirmed because its missing field 2 reads as empty, but
    // "0||abc" is not.
    return accepted && fields.value(2) == sessionToken;
}

QString starred(const QString& text)
{
    return u"* "_s + text;
}

SecondFactorVerdict judgeCipher(const QStringList& fields, const QString& sessionToken)
{
    if (confirms(fields, sessionToken))
        return {.confirmed = true};
    // Tested before the two-field case, so "4|text" shows the starred text and does not touch the
    // message line.
    if (fields[0] == "4"_L1)
        return {.error = starred(fields.size() == 5 ? u"Max Attempts failed. "_s + newCipherSent : fields.value(1))};
    // The empty message is a value, so it clears the line instead of leaving it as it is.
    if (fields.size() == 2)
        return {.message = QString(), .error = fields[1], .regenerateBlocked = fields[0] == "9"_L1};
    // "1|a|b|3" shows "ab".
    if (fields[0] == "1"_L1 && fields.value(3) == "3"_L1)
        return {.message = QString(), .error = QString(fields[1] + fields[2])};
    // Comes after the forms above because their field 2 may be missing or hold text instead of a
    // token.
    if (fields.value(2) != sessionToken)
        return {.error = invalidSession};
    return {};
}

} // namespace

namespace AccountAnswers {

SecondFactorVerdict readTokenAnswer(const QString& answer, const QString& sessionToken)
{
    const QStringList fields = answer.split(u'|');
    if (confirms(fields, sessionToken))
        return {.confirmed = true};
    return {.error = fields.value(2) == sessionToken ? fields.value(1) : invalidSession};
}

SecondFactorVerdict readCipherAnswer(const QString& answer, const QString& sessionToken)
{
    const QStringList fields = answer.split(u'|');
    SecondFactorVerdict verdict = judgeCipher(fields, sessionToken);
    // Set beside whatever verdict was reached, as judgeCipher does not look for it.
    verdict.regenerateWithdrawn = fields.value(2) == "10"_L1;
    return verdict;
}

SecondFactorVerdict readCipherLoginMessage(const QString& message)
{
    const QStringList fields = message.split(u'|');
    if (fields[0] == "0"_L1 && fields.value(5) == "3"_L1)
        return {.message = fields[1]};
    // Here the text is in field 3 and the marker in field 4, against 1 and 5 for status "0".
    if (fields[0] == "3"_L1 && fields.value(4) == "3"_L1)
        return {.message = fields[3]};
    if (fields.size() == 2)
        return {.error = fields[1], .regenerateBlocked = fields[0] == "9"_L1};
    return {};
}

SecondFactorVerdict readRegenerateAnswer(const QString& answer)
{
    const QStringList fields = answer.split(u'|');
    // Only a field that is present and empty is blank: "0" alone passes, "0||x" does not.
    const auto isBlank = [&fields](int index) { return index < fields.size() && fields[index].isEmpty(); };
    if ((fields[0] == "0"_L1 || fields[0] == "3"_L1) && !isBlank(1) && !isBlank(2))
        return {.message = newCipherSent};
    return {.error = starred(fields.value(1))};
}

std::optional<ChangeOutcome> readChangeAnswer(const QString& answer)
{
    const QStringList fields = answer.split(u'|');
    if (fields.size() != 2)
        return std::nullopt;
    return ChangeOutcome{isSuccess(fields[0]), fields[1]};
}

} // namespace AccountAnswers
