#pragma once

#include "ui/components/Backgrounds.h"

#include <QList>

struct MWRObject;

/// The live quote at the top of the order ticket.
class TicketQuoteStrip : public BackgroundRect {
public:
    TicketQuoteStrip();

    void showQuote(const MWRObject& quote);

private:
    Label* lblLTP;
    Label* lblNetChg;
    QList<Label*> m_figures;
};
