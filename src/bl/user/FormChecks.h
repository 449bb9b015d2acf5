#pragma once

#include <QString>

#include <optional>

/// What the user typed into a login or password form. A form leaves empty the boxes that it does not have.
struct PasswordForm {
    enum class Field { MemberId, UserId, Password, NewPassword, ConfirmPassword };

    QString memberId{};
    QString userId{};
    QString password{};
    QString newPassword{};
    QString confirmPassword{};

    /// As it is checked and sent: everything trimmed, and the ids in upper case.
    PasswordForm tidied() const;
};

/// The first thing wrong with a form, and the box to correct it in.
struct FormFault {
    PasswordForm::Field field;
    QString text;
};

/// What the user typed to change the PTN. Blanks count, and are sent.
struct PtnForm {
    enum class Field { None, Ptn, NewPtn, ConfirmPtn };

    QString ptn{};
    QString newPtn{};
    QString confirmPtn{};
};

struct PtnFault {
    PtnForm::Field field;
    QString text;
};

/// Each gives nothing when the form may be sent. A `PasswordForm` must have been tidied.
namespace FormChecks {

inline constexpr int longestId = 10;

/// The ids and the password. The member id counts only where the broker uses one.
std::optional<FormFault> checkLogin(const PasswordForm& form);
/// A login that also sets a new password.
std::optional<FormFault> checkLoginWithNewPassword(const PasswordForm& form);
/// A logged-in user's change. The ids are the session's and go unchecked; punctuation alone is no password here.
std::optional<FormFault> checkPasswordChange(const PasswordForm& form);

std::optional<PtnFault> checkPtnChange(const PtnForm& form);

} // namespace FormChecks
