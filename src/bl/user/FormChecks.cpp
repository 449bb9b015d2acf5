/*
 * Turns a filled-in form into the first complaint to show, or into nothing when it may be sent.
 * For a PasswordForm each check pairs a box with a rule; firstFault runs the pairs in order, and
 * the rule's "%1" becomes the box's printed name. The order of a list is therefore part of the
 * behaviour, as later rules rely on what earlier ones let through. The rules expect the output of
 * tidied(), because they compare with an upper-case user id and treat a space as a fault. A
 * PtnForm goes through a plain chain of tests, just as it was typed.
 */
#include "bl/user/FormChecks.h"

#include "common/Settings.h"
#include "common/Validation.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

using Field = PasswordForm::Field;

constexpr int shortestPassword = 6;
constexpr int shortestPtn = 6;

// The member pointer reads the text out of whichever form is being checked, so one constant per
// box serves them all.
struct Box {
    Field field;
    QString PasswordForm::*text;
    QLatin1StringView name;
};

constexpr Box memberId{Field::MemberId, &PasswordForm::memberId, "Member Id"_L1};
constexpr Box userId{Field::UserId, &PasswordForm::userId, "User Id"_L1};
constexpr Box password{Field::Password, &PasswordForm::password, "Password"_L1};
constexpr Box newPassword{Field::NewPassword, &PasswordForm::newPassword, "New Password"_L1};
constexpr Box confirmation{Field::ConfirmPassword, &PasswordForm::confirmPassword, "Confirm Password"_L1};

/// Gives the complaint about a box's text, with "%1" for the name of the box; empty for none.
using Rule = QString (*)(const QString& text, const PasswordForm& form);

// The order decides which complaint wins: "a b" as a password is reported for its space, not for
// being too short.
QString wellFormed(const QString& text, bool isPassword)
{
    if (text.contains(u' '))
        return u"%1 contains space character."_s;
    if (text.isEmpty())
        return u"Please enter %1."_s;
    if (!isPassword && text.size() > FormChecks::longestId)
        return u"%1 should be <=10 characters."_s;
    // The texts spell out 6 here and 10 above, so they must change along with shortestPassword and
    // longestId.
    if (isPassword && (text.size() < shortestPassword || text.size() > C_V_PASSWORD_LENGTH))
        return u"%1 should be >= 6 and <= "_s + QString::number(C_V_PASSWORD_LENGTH) + u" characters."_s;
    return IsAlphaNumeric(text, isPassword) ? QString() : u"%1 contains invalid characters."_s;
}

QString validId(const QString& text, const PasswordForm& /*form*/)
{
    return wellFormed(text, false);
}

// While B_VOSKAL_ENABLED is false any member id passes, even an empty or malformed one.
QString validIdIfUsed(const QString& text, const PasswordForm& form)
{
    return B_VOSKAL_ENABLED ? validId(text, form) : QString();
}

QString validPassword(const QString& text, const PasswordForm& /*form*/)
{
    return wellFormed(text, true);
}

constexpr auto mixRequired = "Atleast one alphabet & one numeric required in %1."_L1;

QString notOnlyLettersOrDigits(const QString& text, const PasswordForm& /*form*/)
{
    return IsNumeric(text) || IsAlpha(text) ? mixRequired : QString();
}

// Punctuation alone is neither all letters nor all digits, so notOnlyLettersOrDigits lets it by;
// this rule catches it with the same complaint.
QString notOnlyPunctuation(const QString& text, const PasswordForm& /*form*/)
{
    return IsSpecialChars(text) ? mixRequired : QString();
}

QString notGuessable(const QString& text, const PasswordForm& form)
{
    // Case counts here: a new password that differs from the old one only in case is accepted.
    if (text == form.password)
        return u"%1 cannot be same as Password."_s;
    // Only the new password needs raising, as tidied() has already put the user id in upper case:
    // "ab1234" is refused for user AB1234.
    if (text.toUpper() == form.userId)
        return u"%1 cannot be same as User Id."_s;
    if (text.compare(C_S_DEFAULT_PASSWORD, Qt::CaseInsensitive) == 0)
        return u"Invalid Password. You can not set this as Password."_s;
    return {};
}

QString sameAsNew(const QString& text, const PasswordForm& form)
{
    return text == form.newPassword ? QString() : u"Enter %1 same as New Password."_s;
}

struct Check {
    Box box;
    Rule rule;
};

std::optional<FormFault> firstFault(const PasswordForm& form, std::initializer_list<Check> checks)
{
    for (const Check& check : checks) {
        // The first non-empty complaint ends the loop, so at most one fault is reported and the
        // remaining rules do not run.
        if (QString text = check.rule(form.*check.box.text, form); !text.isEmpty())
            return FormFault{check.box.field, text.replace("%1"_L1, check.box.name)};
    }
    return std::nullopt;
}

} // namespace

PasswordForm PasswordForm::tidied() const
{
    // The values follow the declaration order of the members. The passwords keep their case, which
    // is significant.
    return {memberId.trimmed().toUpper(), userId.trimmed().toUpper(), password.trimmed(), newPassword.trimmed(),
            confirmPassword.trimmed()};
}

namespace FormChecks {

std::optional<FormFault> checkLogin(const PasswordForm& form)
{
    return firstFault(form, {{memberId, validIdIfUsed}, {userId, validId}, {password, validPassword}});
}

std::optional<FormFault> checkLoginWithNewPassword(const PasswordForm& form)
{
    if (auto fault = checkLogin(form))
        return fault;
    return firstFault(form, {
                                {newPassword, validPassword},
                                {newPassword, notOnlyLettersOrDigits},
                                {newPassword, notGuessable},
                                {confirmation, validPassword},
                                {confirmation, sameAsNew},
                            });
}

std::optional<FormFault> checkPasswordChange(const PasswordForm& form)
{
    return firstFault(form, {
                                {password, validPassword},
                                {newPassword, validPassword},
                                {newPassword, notOnlyLettersOrDigits},
                                {newPassword, notOnlyPunctuation},
                                {newPassword, notGuessable},
                                {confirmation, validPassword},
                                {confirmation, notOnlyPunctuation},
                                {confirmation, sameAsNew},
                            });
}

std::optional<PtnFault> checkPtnChange(const PtnForm& form)
{
    using enum PtnForm::Field;
    if (form.ptn.isEmpty())
        return PtnFault{Ptn, u"Please enter PTN."_s};
    if (form.newPtn.isEmpty())
        return PtnFault{NewPtn, u"Please enter New PTN."_s};
    // The field names a box only when that box is empty; complaints about length or a comparison
    // carry None.
    if (form.newPtn.size() < shortestPtn)
        return PtnFault{None, u"New PTN should be >= 6 characters."_s};
    if (form.confirmPtn.isEmpty())
        return PtnFault{ConfirmPtn, u"Please enter Confirm PTN."_s};
    // Comes before the confirmation test, so old 111111, new 111111 and confirmation 222222 is
    // reported as an unchanged PTN, not as a mismatch.
    if (form.newPtn == form.ptn)
        return PtnFault{None, u"New PTN cannot be same as Old PTN."_s};
    if (form.newPtn != form.confirmPtn)
        return PtnFault{None, u"Enter Confirm PTN same as New PTN."_s};
    return std::nullopt;
}

} // namespace FormChecks
