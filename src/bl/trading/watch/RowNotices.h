#pragma once

#include "bl/trading/alerts/PendingAlert.h"

#include <QList>

#include <optional>

class QuoteList;
class User;

/// Sets the alert and news marks of the watch list's rows.
namespace RowNotices {

/// Marks the rows that have a pending alert and clears the others. A triggered mark stays.
void updateAlertsIndicator(QuoteList& list, const QList<PendingAlert>& alerts);

/// Marks the row of a triggered alert. Returns the text of a scanner notice that is meant for a message box.
std::optional<QString> processAdminMessage(QuoteList& list, const QString& message);

/// Marks the rows that an item of the user's vendors and categories is about. Returns its headline if that is to be
/// shown too.
std::optional<QString> processNewsMessage(QuoteList& list, const User& user, const QString& message);

} // namespace RowNotices
