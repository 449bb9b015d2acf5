#pragma once

#include <QJsonObject>
#include <QString>

/// One index, as the broker offers it, the bar shows it and the device keeps it.
struct IndexObject {
    /// A record of the local store; a field that it lacks keeps its default.
    static IndexObject fromJson(const QJsonObject& record);
    QJsonObject toJson() const;

    bool isSameIndex(const IndexObject& other) const
    {
        return MarketSegmentId == other.MarketSegmentId && Token == other.Token;
    }

    bool operator==(const IndexObject&) const = default;

    /// The mapped id.
    QString MarketSegmentId{};
    QString Token{};
    QString Symbol{};
    QString Description{};
    QString ExchangeName{};
    /// "1" for one of the broker's default indices; only carried along.
    QString IsDefault{};
    /// 1 when the user has chosen it.
    int Selected = 0;
};
