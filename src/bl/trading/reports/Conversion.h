#pragma once

#include "bl/trading/reports/NetPosition.h"
#include "common/Callback.h"

class Session;

/// Moving one part of a position to the other product of its pair.
class Conversion {
public:
    enum class Part { Net, Buy, Sell };

    Conversion(NetPosition position, Part part);

    /// The parts of a position that can be converted, in the order of `Part`.
    static QList<Part> offers(const NetPosition& position);
    /// "Net", "Buy" or "Sell".
    static QString nameOf(Part part);

    /// "Net Qty", "Buy Lot" and so on.
    QString caption() const;
    /// "To product type DELIVERY" and so on.
    QString sToProduct() const;
    /// The name of the product that a position of this product (its wire value) is converted to: "DELIVERY".
    static QString targetName(const QString& product, int segmentId);
    /// The most that can be converted.
    qint64 bound() const;

    /// The message of every check that the typed quantity fails, in order.
    QStringList check(const QString& typed) const;
    /// Sends a quantity that has passed the checks, and tells the user whether it went. `onSettled` comes just before
    /// the user is told, which in Lite mode waits for the web server.
    void submit(Session& session, qint64 quantity, const Callback<>& onSettled = {}) const;

private:
    int segmentId() const { return m_position.oScrip->getMarketSegmentId(); }
    QString quantityWord() const;
    QString targetProduct() const;
    int side() const;

    NetPosition m_position;
    Part m_part;
};
