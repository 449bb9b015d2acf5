#pragma once

#include "bl/user/Session.h"
#include "support/Fixture.h"

/// A session that is logged on in Lite mode without a login having happened, its requests going to the stand-in.
///
/// The user is "TRADER" (code "UC1") of member "HO" (code "GC1"), with the token "TOKEN" and every segment. The
/// connection strings are "PROFILE", "TRANSACTION", "MANAGER" and "FEED", the queue paths "QUEUE" and "RMSQUEUE".
class SessionFixture : public Fixture {
protected:
    SessionFixture();

    /// Starts a new session in place of the current one.
    void logOn();
    User& user() { return *session.user; }
    /// Hands a message to the bus's listeners, as if a server had sent it.
    static void deliver(const QString& message);

    Session session{host};
};
