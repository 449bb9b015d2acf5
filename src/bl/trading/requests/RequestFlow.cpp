#include "bl/trading/requests/RequestFlow.h"

namespace RequestFlow {

namespace {

using Stage = RequestLife::Stage;
using Doubt = RequestLife::Doubt;

Step stay(const RequestLife& life, unsigned effects = None)
{
    return {life.stage(), life.doubt(), effects};
}

Step moveTo(const RequestLife& life, Stage stage, unsigned effects = None)
{
    return {stage, life.doubt(), effects};
}

/// Only the positions can show what became of a conversion; the book shows the rest.
unsigned lookUp(const RequestLife& life)
{
    return life.kind() == RequestLife::Kind::Conversion ? LookUpPositions : LookUpBook;
}

Step doubt(const RequestLife& life, Doubt why, unsigned effects)
{
    if (life.stage() != Stage::Awaited)
        return stay(life);
    return {Stage::Unknown, why, effects};
}

Step lookUpDue(const RequestLife& life)
{
    const bool closed = life.isWindowClosed();
    if (life.kind() == RequestLife::Kind::Conversion) {
        // Once the window has closed there is nothing left to wait for.
        if (life.isUnknown())
            return closed ? moveTo(life, Stage::Settled, LookUpPositions) : stay(life, LookUpPositions);
        return stay(life);
    }
    switch (life.stage()) {
    case Stage::Unknown:
        return stay(life, LookUpBook | (closed ? StampWindow : None));
    case Stage::Accepted:
        // The broker has said that it holds the request. A change shows in the order's row, whatever the book says
        // of it; an order that no book lists by the window's end was never placed, whatever the answer said.
        if (closed && life.changesOrder())
            return moveTo(life, Stage::Settled);
        return stay(life, LookUpBook | (closed ? StampWindow : None));
    default:
        return stay(life);
    }
}

/// An answer moves an open request to `stage`. One conversion's or modification's answer tells nothing of another's:
/// a message that may be for any of several moves none of them, and the books show which the broker has made.
/// Cancellations of one order all mean the same, so a message of one settles the oldest.
Step answer(const RequestLife& life, Facts facts, Stage stage, unsigned effects)
{
    if (!life.isOpen())
        return stay(life);
    if (facts.mayBeFor > 1 && life.kind() != RequestLife::Kind::Cancellation)
        return stay(life, lookUp(life));
    if (life.kind() == RequestLife::Kind::Conversion && stage == Stage::Settled)
        effects |= CountForThoseBefore;
    return moveTo(life, stage, effects);
}

/// The web server has it; its consent to a conversion stands for the trading server's response.
Step taken(const RequestLife& life, Facts facts)
{
    if (life.kind() == RequestLife::Kind::Conversion)
        return answer(life, facts, Stage::Settled, None);
    return life.isOpen() ? moveTo(life, Stage::Accepted, LookUpBook) : stay(life);
}

Step notPlaced(const RequestLife& life)
{
    const bool unlisted = life.isUnknown() || (life.stage() == Stage::Accepted && life.placesOrder());
    if (!unlisted || !life.order())
        return stay(life);
    return moveTo(life, Stage::NotPlaced, TellNotPlaced | (life.placesOrder() ? RemoveRow | RememberVerdict : None));
}

/// An order watched after its verdict hears only of its listing and of the day's end.
Step watched(const RequestLife& life, Sign sign, Facts facts)
{
    switch (sign) {
    case Sign::Shown:
        // Its fills may have changed a position that the panel shows; in Lite mode no trade says so.
        return facts.rejected ? stay(life, Unwatch)
                              : moveTo(life, Stage::Settled, TellPlacedAfterAll | LookUpPositions | Unwatch);
    case Sign::NewDay:
        return stay(life, Unwatch);
    default:
        return stay(life);
    }
}

} // namespace

Step next(const RequestLife& life, Sign sign, Facts facts)
{
    if (life.isWatched())
        return watched(life, sign, facts);
    const bool open = life.isOpen();
    switch (sign) {
    case Sign::Taken:
        // In Streaming mode the web server only says that it took the request; the stream tells what became of it.
        if (facts.streaming && life.kind() != RequestLife::Kind::Conversion)
            return stay(life);
        return taken(life, facts);
    case Sign::Acknowledged:
        return facts.streaming ? answer(life, facts, Stage::Settled, None) : taken(life, facts);
    case Sign::Answered:
        return answer(life, facts, Stage::Settled, None);
    case Sign::Shown:
        return life.isFollowed() ? moveTo(life, Stage::Settled) : stay(life);
    case Sign::Refused:
        return answer(life, facts, Stage::Withdrawn, TakeBack | (life.placesOrder() ? RememberVerdict : None));
    case Sign::NotSent:
        return open ? moveTo(life, Stage::Withdrawn, TakeBack) : stay(life);
    case Sign::UnclearAnswer:
        return doubt(life, Doubt::UnclearAnswer, TellUnknown | lookUp(life));
    case Sign::AnswerOverdue:
        return doubt(life, Doubt::NoAnswer, TellUnknown | lookUp(life));
    case Sign::ConnectionLost:
        return doubt(life, Doubt::ConnectionLost, TellUnknown | lookUp(life));
    case Sign::SessionEnded:
        // The box that ends the session tells of it.
        return doubt(life, Doubt::ConnectionLost, None);
    case Sign::LookUpDue:
        return lookUpDue(life);
    case Sign::WholeBookWithout:
        return notPlaced(life);
    case Sign::NewDay:
        // An accepted change shows in its order's row; what became of the rest only that day's book can tell.
        if (life.stage() == Stage::Accepted && life.changesOrder())
            return moveTo(life, Stage::Settled);
        return life.isFollowed() ? moveTo(life, Stage::Lapsed, TellLapsed | TakeBack) : stay(life);
    }
    return stay(life);
}

} // namespace RequestFlow
