/*
 * Reads watch lists from the server's records and sends changes back. createProfile parses one
 * record, and ProfileReply::ofUpdate uses it again on the record that a save returns. The update
 * and remove functions build a request and pass the caller's callbacks on; if they cannot send,
 * they call onFailure themselves, before they return.
 */
#include "bl/trading/watch/Profile.h"

#include "bl/trading/marketdata/ScripKey.h"
#include "bl/user/Session.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;

namespace {

/// The value of tag 61 that marks the default list.
constexpr QLatin1StringView defaultMark{"2"};

QString updateRequest(const User& user, const Profile& profile)
{
    Request request = Request::web(C_V_MSGCODES_UPDATE_PROFILE);
    request.add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_USERCODE, user.sUserCode)
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_PROFILEID, profile.sProfileId)
        .add(C_V_TAG_PROFILENAME, profile.sProfileName)
        .addIf(profile.bDefault, C_V_TAG_DEFAULT_PROFILE_ID, defaultMark)
        .add(C_V_TAG_NO_OF_RECORDS, profile.alScripList.size());
    for (const ScripPtr& scrip : profile.alScripList)
        request.field(ScripKey::of(*scrip).pair());
    return request.dropBar().text();
}

QString removeRequest(const User& user, const Profile& profile)
{
    // These values carry no tags, so their order alone tells them apart.
    const QStringList values{user.sOCToken, user.sUserCode, user.oUserInfo.sOCProfileDBConString, profile.sProfileId};
    return Request::web(C_V_MSGCODES_REMOVE_PROFILE).append(values.join(C_S_ROW_DELIMITER)).text();
}

} // namespace

std::optional<Profile> Profile::createProfile(const QString& record)
{
    const QStringList fields = record.split(C_S_FIELD_DELIMITER);
    // A negative count is raised to 0, and one larger than the number of fields rejects the
    // record, because last() below requires a count within the list.
    const qint64 count = std::max<qint64>(toInt64(FindValue(fields, C_V_TAG_NO_OF_RECORDS)), 0);
    if (count > fields.size())
        return std::nullopt;

    Profile profile{.sProfileId = FindValue(fields, C_V_TAG_PROFILEID),
                    .sProfileName = FindValue(fields, C_V_TAG_PROFILENAME),
                    .bDefault = FindValue(fields, C_V_TAG_DEFAULT_PROFILE_ID) == defaultMark,
                    .isSystemDefined = toInt(FindValue(fields, C_V_TAG_IS_DEFAULT_PROFILE)) == 1};
    // The instruments are the last fields of the record: with 7 fields and a count of 3, fields 5
    // to 7 are read as instruments.
    for (const QString& field : fields.last(count))
        profile.alScripList.append(Scrip::createScrip(field, C_S_RECORD_DELIMITER));
    return profile;
}

QString Profile::getDefaultProfileId(const QList<Profile>& profiles)
{
    // The first marked list wins. With none marked the first list serves as default, and with no
    // lists at all the id is empty.
    const auto marked = std::ranges::find(profiles, true, &Profile::bDefault);
    return marked != profiles.end() ? marked->sProfileId : profiles.value(0).sProfileId;
}

void Profile::updateProfileServer(Session& session, Profile& profile, const SuccessCallback& onReply,
                                  const FailureCallback& onFailure)
{
    // This writes to the caller's object, so the id stays there even if the request is not sent or
    // fails.
    if (profile.sProfileId.isEmpty())
        profile.sProfileId = newListId;
    if (session.user && isSafeTypedText(profile.sProfileName))
        session.comm().sendHTTPRequest(updateRequest(*session.user, profile), onReply, onFailure);
    else
        onFailure();
}

void Profile::removeProfileServer(Session& session, const Profile& profile, const SuccessCallback& onReply,
                                  const FailureCallback& onFailure)
{
    if (session.user)
        session.comm().sendHTTPRequest(removeRequest(*session.user, profile), onReply, onFailure);
    else
        onFailure();
}

ProfileReply ProfileReply::ofUpdate(const QString& reply)
{
    // The code is read from the start of the reply, and the saved record from the section after
    // the first row delimiter.
    const int code = toInt(reply);
    if (code == C_V_SESSION_EXPIRE)
        return {Outcome::Expired};

    const auto saved = Profile::createProfile(reply.section(C_S_ROW_DELIMITER, 1, 1));
    // Success takes more than the absence of the failure code: the record must be readable and
    // carry an id, since the caller gets that list back as saved.
    if (code == C_V_FAIL || !saved || saved->sProfileId.isEmpty())
        return {Outcome::Failed};
    return {Outcome::Done, *saved};
}

ProfileReply ProfileReply::ofRemove(QStringView reply)
{
    // A reply that does not begin with a number matches neither code and counts as failed.
    const auto code = leadingInteger(reply);
    if (code == C_V_SESSION_EXPIRE)
        return {Outcome::Expired};
    return {code == C_V_SUCESS ? Outcome::Done : Outcome::Failed};
}
