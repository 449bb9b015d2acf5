#pragma once

#include "ui/ASRendererClasses/BaseRenderer.h"

/// A result of the symbol lookup: the instrument's description, and an add mark that turns into an added mark.
class SymbolLookupResultRenderer : public BaseRenderer {
public:
    /// True once the row has been picked.
    static constexpr int AddedRole = Qt::UserRole;
    static constexpr QLatin1StringView addArea{"btnAdd"};

    SymbolLookupResultRenderer();

    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;
};

/// The same with Buy and Sell buttons, whose areas are named after their sides.
class SymbolLookupResultRendererWithBuySell : public SymbolLookupResultRenderer {
public:
    static constexpr QLatin1StringView buyArea{"BUY"};
    static constexpr QLatin1StringView sellArea{"SELL"};

    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;
};
