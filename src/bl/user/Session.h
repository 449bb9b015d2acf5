#pragma once

#include "bl/trading/alerts/PendingAlert.h"
#include "bl/trading/instruments/Market.h"
#include "bl/trading/requests/RequestKeeper.h"
#include "bl/user/User.h"
#include "common/AppHost.h"
#include "common/Owned.h"
#include "common/bus/EventTarget.h"
#include "common/bus/OwnedListener.h"

#include <QObject>

#include <memory>

class Communicator;
class MessageManager;
class OrderListManager;

/// The roots of the current login. There is one for the whole run: a login fills it and `clear` empties it. A logout
/// can happen inside any handler, so read a root again after every call that may reach the host, the bus or a listener.
class Session : public QObject {
public:
    explicit Session(AppHost& appHost);
    ~Session() override;

    bool isLoggedOn() const { return user && user->bLogonSuccess; }
    /// `Comm`, which is made on the web-server address if there is none yet.
    Communicator& comm();
    /// Whether an order could leave now: the web server is reachable and, in Streaming mode, the interactive socket has
    /// logged in. One that goes `bySocket` also needs that socket to be open still.
    bool isOrderChannelUsable(bool bySocket) const;

    /// Whether the user has the exchange segment with this mapped id; false with no user.
    bool validateExchangeAllowed(int mappedSegmentId) const;
    /// Whether the user may trade this segment; false with no user, or when the login answer did not say.
    bool validateLoginAllowed(int segmentId) const;

    const QList<PendingAlert>& aPendingAlerts() const { return m_pendingAlerts; }
    /// Raises `PENDING_ALERTS_DATA_CHANGED` on `application`, whether or not the list differs.
    void setPendingAlerts(QList<PendingAlert> alerts);

    /// Closes the channels, discarding their outstanding answers, and drops every root. Raises no event, and leaves
    /// the settings and the bus's other listeners alone. The requests that the broker may still act on are kept, with
    /// their rows, for the next login of the user id.
    void clear();

    AppHost& host;
    /// Every request to the broker until the broker settles it, across the logins of the run.
    RequestKeeper requests;
    /// Where every bubbling event ends up.
    EventTarget root;
    /// The application's own events; those that bubble go on to `root`.
    EventTarget application;

    /// Null before a login attempt and after its end, like the other roots.
    Owned<User> user;
    Owned<Communicator> Comm;
    OwnedListener<OrderListManager> oOrderList;
    OwnedListener<MessageManager> MessageMgr;
    MarketStatusTable hMarketStatus;
    QList<MarketStatusRow> alMarketStatus;

private:
    QList<PendingAlert> m_pendingAlerts;
};
