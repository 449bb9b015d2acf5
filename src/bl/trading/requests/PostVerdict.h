#pragma once

#include "communication/PostOutcome.h"

/// What the web server's answer says of a posted order, change or conversion.
enum class PostVerdict {
    /// "0": the broker has it.
    Accepted,
    /// Any other whole number: the broker does not have it.
    Refused,
    /// There was no network, so it never left.
    NotSent,
    /// No answer, an HTTP status other than 200, an empty or unreadable body, or the server's own "-101": the request
    /// may or may not have been acted on.
    Unknown,
    /// "-100".
    Expired,
    /// A message for the bus, which only the interactive channel of Lite mode answers with.
    Message,
};

PostVerdict verdictOf(const PostOutcome& outcome, bool mayBeMessage);
