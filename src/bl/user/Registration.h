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

/// Stores the settings as they stand and, if that worked, calls `downloadLinks`. Begins with
/// `followWebServerAddress`.
bool saveRegistrationSetting(Session& session, const Callback<>& downloadLinks);

/// Before login, makes the next request go to `C_S_WEBSERVER_URL` as it is now, and gives up an attempt made elsewhere.
void followWebServerAddress(Session& session);

} // namespace Registration
