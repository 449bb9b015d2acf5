#pragma once

#include "bl/trading/watch/MWRObject.h"
#include "ui/ASRendererClasses/BaseRenderer.h"

/// The live quote row of a `QuoteList`. Every figure has a cell of its own that does not depend on any text, so
/// nothing moves when a price changes.
class MarketWatchRendererAS : public BaseRenderer {
    Q_OBJECT

public:
    static constexpr int nMinSize = 41;
    static constexpr QLatin1StringView marksArea{"marks"};
    static constexpr QLatin1StringView buySellArea{"buySell"};

    explicit MarketWatchRendererAS(QObject* parent = nullptr);

    /// A tall window leaves out the average price and the day's open, high, low and close.
    void setPortrait(bool portrait) { m_portrait = portrait; }
    /// The row whose buy/sell button shows pressed; null for none.
    void setPressedRow(MWRObjectPtr row) { m_pressedRow = std::move(row); }

    /// Names the cells, in a header that is as wide as the rows.
    void paintCaptions(QPainter& painter, const QRect& header) const;
    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;

private:
    const TextStyle& m_description;
    const TextStyle& m_price;
    const TextStyle& m_quantity;
    const TextStyle& m_change;
    const TextStyle& m_value;
    const TextStyle& m_volume;
    MWRObjectPtr m_pressedRow;
    bool m_portrait = false;
};
