#pragma once

#include "bl/user/Session.h"
#include "support/Fixture.h"
#include "support/Mode.h"

/// A session that is logged on in Lite mode without a login having happened, its requests going to the stand-in.
///
/// The user is "TRADER" (code "UC1") of member "HO" (code "GC1"), with the token "TOKEN" and every segment. The
/// connection strings are "PROFILE", "TRANSACTION", "MANAGER" and "FEED", the queue paths "QUEUE" and "RMSQUEUE".
class SessionFixture : public Fixture {
protected:
    SessionFixture();

    /// Starts a new session in place of the current one.
    void logOn();
    /// Replaces the session by a real login to one of the stand-in's accounts, sockets, order store and all. A second
    /// factor counts as given. The broker forgets the login's requests.
    void logIn(Mode mode, const QString& account = "TRADER");
    User& user() { return *session.user; }
    /// Hands a message to the bus's listeners, as if a server had sent it.
    static void deliver(const QString& message);

    Session session{host};
};
