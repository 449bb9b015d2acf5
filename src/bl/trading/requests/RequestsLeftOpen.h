#pragma once

#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/orders/OrderFields.h"
#include "bl/trading/requests/RequestLife.h"
#include "bl/trading/requests/RequestNotices.h"

#include <QHash>
#include <QSet>

#include <list>
#include <memory>

/// What a change replaced: the terms and the quantities that the broker had confirmed.
struct ChangedFrom {
    OrderFields terms;
    qint64 pendingQty = 0;
    qint64 tradedQty = 0;
};

/// The requests that a session ended with while the broker may still act on them, and what their rows need. The broker
/// does not forget a request because the terminal's session has gone, so they are kept for the rest of the run: the
/// next login of the same user id takes them on, and any other login drops them.
///
/// Meanwhile their times run on from their sending. A look-up that falls due is only noted, since no store is there to
/// ask; the store that takes them on makes it at once.
struct RequestsLeftOpen {
    explicit RequestsLeftOpen(QString ofUserId)
        : userId(std::move(ofUserId))
    {
    }
    Q_DISABLE_COPY_MOVE(RequestsLeftOpen)

    /// What the requests do while nobody holds them.
    RequestLife::Turns turns()
    {
        return {
            .overdue = [](RequestLife&) {},
            .lookUp = [this](RequestLife& life) { lookUpsDue.insert(life.serial()); },
        };
    }

    QString userId;
    /// Oldest first; their serials go on from the store's last.
    std::list<RequestLife> lives;
    int lastSerial = 0;
    /// The rows of the orders that no book listed yet, by client order number, and those that the gateway had
    /// numbered but no book listed yet, by gateway order number.
    QHash<int, OrderDetailsPtr> placeholders;
    QHash<QString, OrderDetailsPtr> numbered;
    /// By the serial of the request.
    QHash<int, ChangedFrom> changedFrom;
    QHash<int, qint64> convertedFrom;
    /// Keeps the boxes that are still shown, so that they go when their requests settle.
    std::unique_ptr<RequestNotices> notices;
    /// The serials of the requests whose look-up fell due while they were left.
    QSet<int> lookUpsDue;
    /// The orders that the user was told were not placed, or had failed, by client order number: should the broker
    /// list one later, the next login tells so.
    QHash<int, OrderPtr> toldNotPlaced;
};
