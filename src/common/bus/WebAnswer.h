#pragma once

#include <QStringView>

/// Tells a web server's data from the failure codes that reach the same success callback. Only the whole text counts:
/// good data may begin "512$".
namespace WebAnswer {

enum class Kind {
    Data,
    Empty,
    Expired,       ///< "-100"
    ServerFailure, ///< "-101"
    NoNetwork,     ///< "-102"
    HttpStatus,    ///< "100" to "599", but for "200", which the channels never hand on as a status
};

Kind classify(QStringView answer);

/// "-102" or an HTTP status: the channel speaking, not the web application.
bool isBareCode(QStringView answer);
/// A bare code, "-100" or "-101".
bool isFailure(QStringView answer);

/// Tells the bus's host of a failure and returns true; does nothing for data or an empty answer. An expiry ends the
/// session, so after true the caller must not touch what belongs to it.
bool reportFailure(QStringView answer);

} // namespace WebAnswer
