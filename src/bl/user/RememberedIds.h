#pragma once

#include <QString>

#include <optional>

class User;

/// The ids of the last accepted login that asked to have them remembered, kept on the device for the login form.
struct RememberedIds {
    QString memberId;
    QString userId;

    /// Nothing when the last accepted login did not ask, or when the store holds no user id that the form would take.
    /// A member id that the form would not take comes empty.
    static std::optional<RememberedIds> read();
    /// After an accepted login answer: the session's ids when `remember`, else none at all.
    static void write(const User& user, bool remember);
};
