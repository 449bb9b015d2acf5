#pragma once

#include "standin/Instrument.h"

#include <QObject>
#include <QRandomGenerator>

#include <functional>
#include <vector>

namespace standin {

/// The invented market. Its prices stand still until they are set or stepped; its instruments never move in memory.
class Market final : public QObject {
    Q_OBJECT

public:
    /// `clock` is the broker's, which stamps each trade.
    explicit Market(std::function<QDateTime()> clock);

    const std::vector<Instrument>& instruments() const { return m_instruments; }
    /// Null when nothing is listed under that token.
    const Instrument* find(qint64 segment, qint64 token) const;
    /// What the "1=segment$7=token" elements of a request name, in order, leaving out what is not listed.
    QList<const Instrument*> named(const Fields& request) const;
    /// The first listing of a symbol, which must exist: `instrument("ALPHA", NseDerivatives, "OPTSTK")`.
    Instrument& instrument(const QString& symbol, int segment = NseCash, const QString& kind = {});

    /// Records a trade of one lot at this wire price.
    void setPrice(const Instrument& instrument, qint64 price) { trade(instrument, price, instrument.lot); }
    void trade(const Instrument& instrument, qint64 price, qint64 quantity);
    /// One step of a random walk that is the same in every run: about half of the prices move a little.
    void step();

signals:
    void priceChanged(const standin::Instrument& instrument);

private:
    std::function<QDateTime()> m_clock;
    std::vector<Instrument> m_instruments;
    QRandomGenerator m_random;
};

} // namespace standin
