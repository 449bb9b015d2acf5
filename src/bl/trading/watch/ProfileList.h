#pragma once

#include "bl/trading/watch/Profile.h"
#include "common/bus/EventTarget.h"

/// The `oData` of a `MARKETWATCH_UPDATE` event.
struct ProfileChange {
    static constexpr QLatin1StringView saved{"UPDATE"};
    static constexpr QLatin1StringView deleted{"DELETE"};

    QString ProfileId{};
    QString Action{};
};

/// The watch lists of one login, and the place where their changes are announced.
class ProfileList : public EventTarget {
public:
    /// Takes the lists of the login answer.
    void load(QList<Profile> profiles);

    const QList<Profile>& all() const { return m_profiles; }
    std::optional<Profile> getProfile(const QString& id) const;
    /// Replaces the list with the same id in its place, or appends.
    void updateProfilelist(const Profile& profile);

    /// Takes in a list that the server has saved, and returns its id.
    QString updateProfile(const Profile& saved);
    /// Drops a list that the server has deleted, and chooses the default anew.
    void removeProfile(const QString& id);
    /// Raises `MARKETWATCH_UPDATE`.
    void announce(const ProfileChange& change);

    /// The list that the market watch opens.
    QString sDefaultProfileId;
    /// The number of lists at login; 0 again once the user's last own list is deleted.
    int iPrevNosofProfile = 0;

private:
    QList<Profile> m_profiles;
};
