#include "bl/trading/watch/ProfileList.h"

#include <algorithm>

void ProfileList::load(QList<Profile> profiles)
{
    m_profiles = std::move(profiles);
    sDefaultProfileId = Profile::getDefaultProfileId(m_profiles);
    iPrevNosofProfile = static_cast<int>(m_profiles.size());
}

std::optional<Profile> ProfileList::getProfile(const QString& id) const
{
    const auto found = std::ranges::find(m_profiles, id, &Profile::sProfileId);
    return found != m_profiles.end() ? std::optional(*found) : std::nullopt;
}

void ProfileList::updateProfilelist(const Profile& profile)
{
    const auto found = std::ranges::find(m_profiles, profile.sProfileId, &Profile::sProfileId);
    if (found != m_profiles.end())
        *found = profile;
    else
        m_profiles.append(profile);
}

QString ProfileList::updateProfile(const Profile& saved)
{
    m_profiles.removeIf([](const Profile& profile) { return profile.sProfileId == Profile::newListId; });
    if (saved.bDefault) {
        for (Profile& profile : m_profiles)
            profile.bDefault = false;
        sDefaultProfileId = saved.sProfileId;
    }
    updateProfilelist(saved);
    if (iPrevNosofProfile == 0 && sDefaultProfileId.isEmpty())
        sDefaultProfileId = Profile::getDefaultProfileId(m_profiles);
    return saved.sProfileId;
}

void ProfileList::removeProfile(const QString& id)
{
    // The id is copied because it may belong to the list that goes.
    m_profiles.removeIf([id](const Profile& profile) { return profile.sProfileId == id; });
    sDefaultProfileId = Profile::getDefaultProfileId(m_profiles);
    if (std::ranges::all_of(m_profiles, &Profile::isSystemDefined))
        iPrevNosofProfile = 0;
}

void ProfileList::announce(const ProfileChange& change)
{
    dispatchEvent({.type = CustomEvent::MARKETWATCH_UPDATE, .oData = change});
}
