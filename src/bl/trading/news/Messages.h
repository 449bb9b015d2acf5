#pragma once

#include "common/PickItem.h"

#include <QStringList>

/// Reads the messages that the web server keeps. A row is the texts to show for one message, in order.
namespace Messages {

/// The instrument's description, then the message's own four fields.
QList<QStringList> orderRows(const QString& answer);
QList<QStringList> brokerRows(const QString& answer);
QList<QStringList> exchangeRows(const QString& answer);

/// The exchanges whose messages a user with these mapped segment ids may ask for. A name is both label and data.
PickList exchangeList(const QList<int>& exchangeAllowed);
/// The mapped segment id for a name of that list; -1 for any other text.
int mappedSegmentId(const QString& exchangeName);

} // namespace Messages
