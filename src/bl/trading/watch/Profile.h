#pragma once

#include "bl/trading/instruments/Scrip.h"
#include "common/Callback.h"

#include <QList>

#include <optional>

class Session;

/// A watch list. It is a value: edit and send a copy, and the user's lists change only when the server has agreed.
struct Profile {
    /// The id under which a list goes to the server for the first time.
    static constexpr QLatin1StringView newListId{"-1"};

    /// Nothing for a record that counts more instruments than it has fields.
    static std::optional<Profile> createProfile(const QString& record);
    /// The id of the first list marked default, else of the first list, else "".
    static QString getDefaultProfileId(const QList<Profile>& profiles);

    /// Saves the list, first giving it `newListId` if it has no id. Read the reply with `ProfileReply::ofUpdate`.
    static void updateProfileServer(Session& session, Profile& profile, const SuccessCallback& onReply,
                                    const FailureCallback& onFailure);
    /// Read the reply with `ProfileReply::ofRemove`.
    static void removeProfileServer(Session& session, const Profile& profile, const SuccessCallback& onReply,
                                    const FailureCallback& onFailure);

    /// Empty until the list is first sent.
    QString sProfileId{};
    QString sProfileName{};
    bool bDefault = false;
    /// In the order of the rows, which hold the same records.
    QList<ScripPtr> alScripList{};
    /// The broker's own list, which the user can only save under another name.
    bool isSystemDefined = false;
};

/// What the web server made of a request to save or delete a list.
struct ProfileReply {
    enum class Outcome { Done, Failed, Expired };

    /// Done only when the reply carries the saved list.
    static ProfileReply ofUpdate(const QString& reply);
    static ProfileReply ofRemove(QStringView reply);

    Outcome outcome = Outcome::Failed;
    /// After a save, the list as the server now holds it.
    Profile saved{};
};
