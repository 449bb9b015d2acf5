#include "support/ui/DrawnTexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

constexpr QChar ellipsis(0x2026);

/// Keeps the texts that are drawn on it, and draws nothing else.
class TextRecorder final : public QPaintDevice, public QPaintEngine {
public:
    explicit TextRecorder(const QWidget& model)
        : QPaintEngine(AllFeatures)
        , m_model(model)
    {
    }

    QList<DrawnText> texts;

    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QTransform toDevice = painter()->deviceTransform();
        const QRectF glyphs = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(origin);
        QRect room(QPoint(), m_model.size());
        if (painter()->hasClipping())
            room &= toDevice.mapRect(painter()->clipBoundingRect()).toAlignedRect();
        if (!systemClip().isEmpty())
            room &= systemClip().boundingRect();
        texts.append({item.text(), toDevice.mapRect(glyphs).toAlignedRect(), room, item.font()});
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_model.width();
        case PdmHeight:
            return m_model.height();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmWidthMM:
            return m_model.widthMM();
        case PdmHeightMM:
            return m_model.heightMM();
        case PdmNumColors:
            return m_model.colorCount();
        case PdmDepth:
            return m_model.depth();
        case PdmDpiX:
            return m_model.logicalDpiX();
        case PdmDpiY:
            return m_model.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_model.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_model.physicalDpiY();
        }
        return 0;
    }

private:
    const QWidget& m_model;
};

QString described(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString described(const DrawnText& text)
{
    return QStringLiteral("\"%1\" at %2 in %3").arg(text.text, described(text.ink), described(text.room));
}

bool isCut(const DrawnText& text)
{
    // A glyph may reach a pixel beyond its advance.
    const QRect ink = text.ink.adjusted(1, 0, -1, 0);
    const bool within = ink.left() >= text.room.left() && ink.right() <= text.room.right();
    return !within && !text.text.contains(ellipsis);
}

} // namespace

QList<DrawnText> drawnTexts(QWidget& widget)
{
    TextRecorder recorder(widget);
    widget.render(&recorder, {}, {}, QWidget::DrawChildren);
    QList<DrawnText> shown;
    for (const DrawnText& text : std::as_const(recorder.texts)) {
        if (!text.text.trimmed().isEmpty() && text.ink.intersects(text.room))
            shown.append(text);
    }
    return shown;
}

testing::AssertionResult standApart(const QList<DrawnText>& texts, int gap)
{
    QStringList faults;
    for (qsizetype first = 0; first < texts.size(); ++first) {
        if (isCut(texts[first]))
            faults << described(texts[first]) + QStringLiteral(" is cut off");
        const QRect around = texts[first].ink.adjusted(-gap, 0, gap, 0);
        for (qsizetype second = first + 1; second < texts.size(); ++second) {
            if (around.intersects(texts[second].ink))
                faults << described(texts[first]) + QStringLiteral(" runs into ") + described(texts[second]);
        }
    }
    if (faults.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << faults.join(u'\n').toStdString();
}
