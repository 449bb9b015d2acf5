#pragma once

#include "ui/ASRendererClasses/BaseRenderer.h"

/// The row of a `QuoteList` that is being edited: the instrument with its delete control or its drag handle.
class MWEditRenderer : public BaseRenderer {
    Q_OBJECT

public:
    static constexpr QLatin1StringView deleteArea{"delete"};

    explicit MWEditRenderer(QObject* parent = nullptr);

    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;
};
