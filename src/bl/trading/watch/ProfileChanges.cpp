#include "bl/trading/watch/ProfileChanges.h"

#include "bl/user/Session.h"
#include "common/Settings.h"
#include "common/Validation.h"

#include <algorithm>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace ProfileChanges {

namespace {

/// Whether the server has agreed. If not, it tells whoever must know.
bool isAccepted(Session& session, const ProfileReply& reply, const QString& id, const OnOutcome& onOutcome)
{
    if (reply.outcome == ProfileReply::Outcome::Expired)
        session.host.sessionExpired();
    else if (reply.outcome == ProfileReply::Outcome::Failed)
        onOutcome(Outcome::Refused, id);
    return reply.outcome == ProfileReply::Outcome::Done && session.user;
}

FailureCallback unanswered(const Session& session, const QString& id, const OnOutcome& onOutcome)
{
    return {&session, [id, onOutcome] { onOutcome(Outcome::Unanswered, id); }};
}

} // namespace

void save(Session& session, Profile profile, const OnOutcome& onOutcome)
{
    const auto onReply = [&session, sentId = profile.sProfileId, onOutcome](const QString& text) {
        const ProfileReply reply = ProfileReply::ofUpdate(text);
        if (!isAccepted(session, reply, sentId, onOutcome))
            return;
        ProfileList& lists = session.user->alProfileList;
        const QString id = lists.updateProfile(reply.saved);
        lists.announce({id, ProfileChange::saved});
        onOutcome(Outcome::Done, id);
    };
    Profile::updateProfileServer(session, profile, {session.user.get(), onReply},
                                 unanswered(session, profile.sProfileId, onOutcome));
}

void remove(Session& session, const Profile& profile, const OnOutcome& onOutcome)
{
    const auto onReply = [&session, id = profile.sProfileId, onOutcome](const QString& text) {
        if (!isAccepted(session, ProfileReply::ofRemove(text), id, onOutcome))
            return;
        ProfileList& lists = session.user->alProfileList;
        lists.removeProfile(id);
        lists.announce({id, ProfileChange::deleted});
        onOutcome(Outcome::Done, id);
    };
    Profile::removeProfileServer(session, profile, {session.user.get(), onReply},
                                 unanswered(session, profile.sProfileId, onOutcome));
}

QString listName(const QString& typed)
{
    return typed.trimmed().toUpper();
}

QString newListRefusal(const QList<Profile>& lists, const QString& typedName)
{
    const QString name = listName(typedName);
    // One place is the broker's own list's.
    if (lists.size() - 1 >= VAL_MAX_NO_OF_PROFILES)
        return u"Max. no of profiles allowed: %1"_s.arg(VAL_MAX_NO_OF_PROFILES);
    if (typedName.contains(u' '))
        return u"Profile name contains space character."_s;
    if (name.isEmpty())
        return u"Please enter profile name."_s;
    if (!Utilities::IsAlphaNumeric(name))
        return invalidNameText;
    if (name == reservedName)
        return reservedNameText;
    if (std::ranges::any_of(lists, &QString::isEmpty, &Profile::sProfileId))
        return u"Kindly save previously created profile first."_s;
    if (std::ranges::find(lists, name, &Profile::sProfileName) != lists.end())
        return u"Profile already exists."_s;
    return {};
}

} // namespace ProfileChanges
