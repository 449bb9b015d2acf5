#pragma once

#include "bl/trading/orders/RequestLife.h"

/// What the user is told of a request whose outcome is open, and what its row says meanwhile.
namespace RequestTexts {

/// The notice that the request's outcome is unknown, by how that came to be.
QString unknown(const RequestLife& life);
/// The notice for a connection that went with requests unanswered, also at the end of a session.
QString connectionLost();
/// What the row says in place of its status.
QString unconfirmedRow(const RequestLife& life);
/// The notice when the settling window has closed and the broker's book shows no sign of the request.
QString notPlaced(const RequestLife& life);
/// The notice when the broker holds an order that the user was told had not been placed.
QString placedAfterAll(const IOrder& order);
/// The question before a voluntary logout, which warns of the requests whose outcome is open, oldest first.
QString logOutQuestion(const QList<const RequestLife*>& open);

} // namespace RequestTexts
