#pragma once

#include <QString>

/// The choices that a user keeps on the device. Each `set` changes the setting in force and stores it.
namespace ToolSettings {

// The values of `DISABLE_ADMIN_MSG_POPUP`.
inline constexpr QLatin1StringView off{"Off"};
inline constexpr QLatin1StringView on{"On"};

/// Puts the stored choices in force; the first login on a device stores the defaults.
void setToolsSettings();

void setEquityProductType(const QString& productType);
void setDerivativeProductType(const QString& productType);
/// `on` suppresses the pop-ups.
void setAdminMsgPopup(const QString& choice);

} // namespace ToolSettings
