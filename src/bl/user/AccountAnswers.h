#pragma once

#include <QString>

#include <optional>

/// What a server's text means for a second-factor panel. A line without a value stays as it is.
struct SecondFactorVerdict {
    bool confirmed = false;
    std::optional<QString> message{};
    std::optional<QString> error{};
    /// The cipher may not be regenerated for now.
    bool regenerateBlocked = false;
    /// Regenerating is not to be offered at all.
    bool regenerateWithdrawn = false;

    bool operator==(const SecondFactorVerdict&) const = default;
};

/// How a change of password or PTN went.
struct ChangeOutcome {
    bool changed = false;
    QString message{};
};

/// Reads the answers to `AccountRequests`. The failure codes of the web server and the channel are the caller's.
namespace AccountAnswers {

// `sessionToken` is empty before a login has succeeded.
SecondFactorVerdict readTokenAnswer(const QString& answer, const QString& sessionToken);
SecondFactorVerdict readCipherAnswer(const QString& answer, const QString& sessionToken);

/// What the server said of the cipher when it asked for the second factor.
SecondFactorVerdict readCipherLoginMessage(const QString& message);
SecondFactorVerdict readRegenerateAnswer(const QString& answer);

/// Nothing unless the answer is exactly a status and a message.
std::optional<ChangeOutcome> readChangeAnswer(const QString& answer);

} // namespace AccountAnswers
