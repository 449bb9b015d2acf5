#pragma once

#include "bl/trading/requests/RequestLife.h"

#include <QHash>
#include <QList>

#include <optional>
#include <utility>

struct NetPosition;

/// The positions as the positions panel was last told them, against which each conversion is judged: the quantity on
/// its side at its sending, and the quantities told since, show whether the broker has made it.
class ConversionLedger {
public:
    /// The bought and the sold quantity of each position, by segment, token and product.
    using Quantities = QHash<QString, std::pair<qint64, qint64>>;

    /// The position that a square-off or a conversion of `position` acts on.
    static RequestLife::Position positionOf(const NetPosition& position);

    /// The kind of positions last told.
    int positionsType() const { return m_positionsType; }
    /// For a conversion being sent, the quantity on its side of the position beyond which its effect shows; nothing
    /// when the position has not been told. `open` are the open requests on that position.
    std::optional<qint64> convertedFrom(const RequestLife::ConversionSent& sent,
                                        const QList<const RequestLife*>& open) const;
    /// Takes in the positions of `type` (daily 0, to expiry 1) as just told, and returns them by position.
    Quantities hear(int type, const QList<NetPosition>& positions);
    /// Whether `told`, the positions of `type` just told, show the open conversion `life` made.
    static bool showsMade(const RequestLife& life, int type, const Quantities& told);
    /// Counts the conversion `made`, whose answer has settled it, for `earlier`, sent before it, when `earlier` is an
    /// open conversion of the same position and side that was judged without it. Returns whether it counted.
    static bool countFor(RequestLife& earlier, const RequestLife& made);
    /// Forgets the positions, which are of another user id.
    void clear() { m_positions.clear(); }

private:
    Quantities m_positions;
    int m_positionsType = 0;
};
