#pragma once

#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "bl/trading/ticket/TicketLoader.h"
#include "bl/user/User.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <optional>

/// A ticket without a screen, for a user who has every product and a protection limit of 5 percent everywhere.
class TicketFixture : public testing::Test {
protected:
    TicketFixture();

    /// Loads a ticket for `sampleOrder(segment, instrument, changes)`. The instrument follows the segment unless named.
    TicketLoader::Outcome open(int segment, const QString& changes = {}, const QString& openerValue = {},
                               const QString& instrument = {});
    /// Does what a user would, in turn: "type=SL, qty=10, private=on".
    void enter(const QString& steps);
    void answerRanges(const QString& answer);
    /// The check chain's message, or the empty text.
    QString refusal() const;
    /// The optional fields on show, with the locked ones in brackets: "Qty, Disc Qty, [price]".
    QString shownFields() const;
    OrderFields written() const;

    Scrip& scrip() const { return *context->order.oScrip; }
    /// Opens one of a segment's sessions, and flags the instrument as trading in it.
    void startNormalPreOpen();
    void startSpecialPreOpen();
    void startCallAuction();

    ManualClock clock;
    User user;
    MarketStatusTable markets;
    std::optional<TicketContext> context;
    TicketForm form;
};

/// The labels joined by commas.
QString labels(const PickList& items);
