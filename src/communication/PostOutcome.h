#pragma once

#include "common/Callback.h"

#include <QString>

/// How far a request posted to the web server got. An order or a conversion must tell a request that never left from
/// one whose answer was lost, and both from the web application's own word.
struct PostOutcome {
    enum class Kind {
        /// There was no network, or no connection could be made, so the request never left.
        NotSent,
        /// It left, and no whole answer came: an I/O error, the time limit, or a body that broke off.
        NoAnswer,
        /// The answer was an HTTP status other than 200, whatever its number.
        Status,
        /// A 200, whose body, deciphered, is in `text`.
        Answer,
    };

    Kind kind = Kind::NoAnswer;
    int status = 0;
    QString text{};
};

using PostCallback = Callback<const PostOutcome&>;
