#pragma once

#include "bl/trading/watch/Profile.h"

/// Changes the user's watch lists through the web server. What the server accepts is taken into the session and
/// announced even if the caller has gone by then; what it does not accept changes nothing. When the session has
/// expired the caller is not called back.
namespace ProfileChanges {

inline constexpr QLatin1StringView savedText{"Profile saved successfully."};
inline constexpr QLatin1StringView notSavedText{"Failed to save Profile."};
inline constexpr QLatin1StringView reservedNameText{"Profile name cannot be same as system defined profile."};
inline constexpr QLatin1StringView invalidNameText{"Profile name contains invalid characters."};
/// The name of the broker's own list.
inline constexpr QLatin1StringView reservedName{"DEFAULT"};

enum class Outcome { Done, Refused, Unanswered };
/// Also gets the list's id, which for a new list is the one that the server has just given it.
using OnOutcome = Callback<Outcome, const QString&>;

void save(Session& session, Profile profile, const OnOutcome& onOutcome);
void remove(Session& session, const Profile& profile, const OnOutcome& onOutcome);

/// A typed name as a list carries it.
QString listName(const QString& typed);
/// Why no list of this name can be added to `lists`; empty when it can.
QString newListRefusal(const QList<Profile>& lists, const QString& typedName);

} // namespace ProfileChanges
