#pragma once

#include "journeys/FaultFixture.h"
#include "ui/components/DrawerList.h"
#include "ui/components/TextInput.h"
#include "ui/trading/reports/NetPositionG.h"

inline const QString deliveryGroup = "DELIVERY / CARRYFORWARD";
inline const QString conversionSent = "Position conversion request send to server.";
inline const QString failedToSend = "Failed to send request.";
/// The end of every notice that the outcome is not known.
inline const QString checkThePositions = "Kindly check the net positions.";

/// The client holds this much in delivery, and moves part of it to margin.
inline constexpr qint64 held = 100;
inline constexpr qint64 moved = 40;

/// A journey in the positions panel, which shows the client's delivery positions.
class ConversionFixture : public FaultFixture {
protected:
    /// Opens the day with a delivery position beside the resting order, whose fills are in margin and so stay out of
    /// the list that the conversion changes.
    void logInWithAPosition(Mode mode)
    {
        openDay();
        broker.orders.place(alpha, standin::Buy, held, 0, "D");
        logIn(mode);
        showDeliveryPositions();
    }

    void showDeliveryPositions()
    {
        m_panel = reveal<NetPositionG>(Holder::NetPositions);
        ASSERT_TRUE(m_panel);
        pick(named(m_panel, "ddlProductrType"), deliveryGroup);
        tapButton(m_panel, "Submit");
        ASSERT_TRUE(webIsIdle());
        ASSERT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
            << shownPositions().join('\n').toStdString();
    }

    /// Moves part of a delivery position, the panel's first unless another row is named, to margin, as a user does it
    /// in the panel.
    void convert(int row = 0)
    {
        finishAnimations();
        tapRow(m_panel->findChild<DrawerList*>(), row, QPoint(20, 10));
        tapButton(m_panel, "Convert Net");
        typeInto(named<TextInput>(m_panel, "txtQty"), QString::number(moved));
        tapButton(m_panel, "Convert");
    }

    /// "ALPHA D 100 bought 0 sold 100 net" for each delivery position in the panel, as it stands.
    QStringList shownPositions() const
    {
        QStringList shown;
        if (!m_panel)
            return {"no panel"};
        for (const NetPosition& position : m_panel->positions()) {
            shown << QString("%1 %2 %3 bought %4 sold %5 net")
                         .arg(position.oScrip->getSymbol(), position.product, position.buy.quantityText,
                              position.sell.quantityText, position.net.quantityText);
        }
        return shown;
    }

    QStringList brokersPositions() const
    {
        QStringList held;
        for (const standin::Position& position : broker.positions.all(standin::usualClient)) {
            if (position.product != "D")
                continue;
            held << QString("%1 %2 %3 bought %4 sold %5 net")
                        .arg(position.instrument->symbol, position.product)
                        .arg(position.bought.quantity)
                        .arg(position.sold.quantity)
                        .arg(position.net().quantity);
        }
        return held;
    }

    /// How many times the broker has moved the quantity.
    qint64 conversionsAtTheBroker() const
    {
        for (const standin::Position& position : broker.positions.all(standin::usualClient)) {
            if (position.instrument == &alpha && position.product == "D")
                return (held - position.bought.quantity) / moved;
        }
        return held / moved;
    }

    bool hasNewPanel() const
    {
        return !m_panel || !marketWatch() || marketWatch()->panel(Holder::NetPositions) != m_panel;
    }

    QPointer<NetPositionG> m_panel;
};
