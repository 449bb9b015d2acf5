#pragma once

#include "common/Callback.h"

class Session;

namespace Constants {

/// For the user, when a request refuses a typed value.
inline constexpr QLatin1StringView C_S_INVALID_VALUE{"Value contains invalid characters."};

} // namespace Constants

/// The web requests about the user's own account. Their answers are texts of "|"-separated fields. Those that return
/// a flag send nothing and call nothing when it is false: a typed value would have added fields to the request.
namespace AccountRequests {

void GetSecondLevelAuthStatus(Session& session, const QString& userId, const QString& memberId, bool fromPasswordChange,
                              const SuccessCallback& onAnswer, const FailureCallback& onFailure = {});
/// Sends the session token, which is empty before a login has succeeded.
[[nodiscard]] bool GetSecondLevelAuthResponse(Session& session, const QString& userId, const QString& memberId,
                                              const QString& value, const SuccessCallback& onAnswer,
                                              const FailureCallback& onFailure = {});
[[nodiscard]] bool GetSecondLevelSyncResponse(Session& session, const QString& userId, const QString& memberId,
                                              const QString& firstValue, const QString& secondValue,
                                              const SuccessCallback& onAnswer, const FailureCallback& onFailure = {});
void GetRegenerateCipherResponse(Session& session, const QString& userId, const QString& memberId,
                                 const SuccessCallback& onAnswer, const FailureCallback& onFailure = {});

// These act on the session's user; without one they fail at once.
[[nodiscard]] bool GetChangePTNResponse(Session& session, const QString& ptn, const QString& newPtn,
                                        const SuccessCallback& onAnswer, const FailureCallback& onFailure = {});
/// Takes the passwords as typed.
void SendChangePasswordReqeust(Session& session, const QString& password, const QString& newPassword,
                               const SuccessCallback& onAnswer, const FailureCallback& onFailure = {});
void sendAnalyticsRequest(Session& session, int applicationKind, int deviceOS);

} // namespace AccountRequests
