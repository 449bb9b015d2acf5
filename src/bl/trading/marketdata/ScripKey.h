#pragma once

#include <QString>

class Scrip;
struct IndexObject;

/// What names an instrument in a subscription and in its quotes. A token alone does not: segments share them.
struct ScripKey {
    static ScripKey of(const Scrip& scrip);
    static ScripKey of(const IndexObject& index);

    /// "1=<segment>$7=<token>"
    QString pair() const;

    bool operator==(const ScripKey&) const = default;

    /// The normal id, not the mapped one.
    int segmentId = 0;
    int token = 0;
};
