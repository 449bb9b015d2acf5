#pragma once

#include <QString>

/// Expands the packed values of one day of a historic chart into integers joined by commas. Values that were not
/// packed pass unchanged.
QString fDecryptData(QString packed);
