#pragma once

#include "common/Callback.h"

#include <QStringList>

class Session;

/// Fetches, applies and keeps the broker's settings page.
namespace Registration {

/// `onAnswer` gets the page, an HTTP status as text, or "-102". The code is digits only.
void downloadBrokerSetting(const QString& address, const QString& brokerCode, int applicationKind,
                           const SuccessCallback& onAnswer, const FailureCallback& onFailure = {});

/// The fields of an answer whose status is success; none for any other answer.
QStringList acceptedFields(const QString& answer);

/// Applies the fields and saves the settings. False, with nothing saved, for an answer that ends inside a group of
/// fields (those before stay applied) or whose web-server address is not http or https.
[[nodiscard]] bool processRegistrationResponse(Session& session, const QStringList& fields,
                                               const Callback<>& downloadLinks);

/// Stores the settings as they stand and, if that worked, calls `downloadLinks`. Before a login, later requests go to
/// the web-server address now in force.
bool saveRegistrationSetting(Session& session, const Callback<>& downloadLinks);

} // namespace Registration
