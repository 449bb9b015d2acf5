#pragma once

#include <QStringList>

class User;

/// The tail of the login answer, one feature to a row. A server sends as many rows as it knows.
namespace FeatureRows {

/// Takes the rows after the market status. None of them can fail a login.
void apply(User& user, const QStringList& rows);

} // namespace FeatureRows
