#pragma once

#include "bl/trading/watch/MWRObject.h"
#include "common/Callback.h"
#include "common/bus/DataManager.h"

class Session;
struct TicketContext;
struct TicketForm;

/// Keeps the quote of a ticket's instrument up to date, beside whatever the watch list streams.
class TicketQuote : public QObject, public ResponseListener {
public:
    /// `onRecord` is handed each record of the instrument, once `oMWR` has taken it.
    TicketQuote(Session& session, ScripPtr scrip, Callback<QStringView> onRecord);

    void viewActivate();
    /// Stops the stream only if this ticket started it. Harmless when it is not active.
    void viewDeactivate();

    void processMessage(const QString& message) override;

    MWRObject oMWR;

private:
    Session& m_session;
    Callback<QStringView> m_onRecord;
    bool bTouchlineRequestSent = false;
};

/// Gives a new order the best opposite price of the first record that has one. True when it has just done so.
bool autoFillPrice(const TicketContext& context, TicketForm& form, QStringView record);
