#pragma once

#include "bl/trading/watch/OrderLaunch.h"

#include <QObject>

class ZunoCB;
struct CustomEvent;

/// Opens the ticket for whoever asks for a new order, and for a ticket that asks for another instrument.
class OrderLauncher : public QObject {
public:
    explicit OrderLauncher(ZunoCB& zuno);

    void listen();
    void stopListening();

private:
    void btnOrderEntry_clickHandler(const CustomEvent& event);
    void changeScripOrderEntry(const CustomEvent& event);
    void onAddScripOrderEntry(const CustomEvent& event);
    void closeLookup();
    void open(const OrderLaunch& launch, const QString& value, int side);

    ZunoCB& m_zuno;
};
