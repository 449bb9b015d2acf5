#pragma once

#include "ui/components/BoxyCalloutSkin.h"
#include "ui/components/PopUp.h"

#include <QColor>
#include <QPointer>

/// A small pop-up whose arrow points at what opened it. Give it a layout like any widget; the frame is its margin.
/// Besides by `closeWith`, it closes on a press outside, on Esc, when the window turns and when its anchor goes.
class Callout : public PopUp {
    Q_OBJECT

public:
    enum class Modality { NonModal, Modal };

    Callout();

    /// Opens below `anchor`, or above it where there is more room. A press outside a non-modal callout also reaches
    /// what it lands on.
    void open(QWidget* anchor, Modality modality = Modality::NonModal);
    /// The same for a part of `anchor`, such as one picture of a painted row, given in the anchor's coordinates.
    void open(QWidget* anchor, const QRect& area, Modality modality = Modality::NonModal);

    /// Closes with the user's choice.
    void closeWith(const QString& result);
    /// For handlers of `closed`: the choice, or empty when there was none.
    const QString& result() const { return m_result; }

    void setBackgroundColor(const QColor& color);
    /// Where the arrow points, in the window's coordinates.
    QPoint arrowTip() const;

    bool blocksInput() const override { return m_modality == Modality::Modal; }

protected:
    QRect placeIn(const QRect& window) override;
    /// Whether the last placing put it under its anchor, its arrow pointing up.
    bool isBelowAnchor() const { return m_arrow.pointsUp; }
    void pressedOutside() override { closePopUp(); }
    void orientationChanged() override { closePopUp(); }
    void backPressed() override { closePopUp(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_anchor;
    /// Null for the whole anchor.
    QRect m_area;
    Modality m_modality = Modality::NonModal;
    BoxyCalloutArrow m_arrow;
    QColor m_background;
    QString m_result;
};
