#pragma once

#include <QString>

/// Where a broker's settings page lives, in the two pieces that the user types.
struct SettingsAddress {
    /// The server, with or without a scheme.
    QString host;
    QString directory;

    /// Both pieces are empty for an address that does not name the settings page.
    static SettingsAddress fromUrl(const QString& url);
    QString url() const;

    bool operator==(const SettingsAddress&) const = default;
};

/// Whether the broker settings name a page for a forgotten password.
bool hasForgotPasswordPage();
QString forgotPasswordUrl();
