#pragma once

#include <QString>

/// One of the broker's links: its caption, and the address it opens.
struct Link {
    QString text;
    QString URL;

    bool operator==(const Link&) const = default;
};
