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

/// A look-up falls due for `life`, which is in `at`: its own stage, or the one that a login has just moved it to.
Step lookUpDue(const RequestLife& life, const Step& at)
{
    const bool closed = life.isWindowClosed();
    const auto moveOn = [&at](Stage stage, unsigned effects) { return Step{stage, at.doubt, at.effects | effects}; };
    if (life.kind() == RequestLife::Kind::Conversion) {
        // Once the window has closed there is nothing left to wait for.
        if (at.stage == Stage::Unknown)
            return moveOn(closed ? Stage::Settled : at.stage, LookUpPositions);
        return at;
    }
    switch (at.stage) {
    case Stage::Unknown:
        return moveOn(at.stage, LookUpBook | (closed ? StampWindow : None));
    case Stage::Accepted:
        // The broker has said that it holds the request. A change shows in the order's row, whatever the book says
        // of it; an order that no book lists by the window's end was never placed, whatever the answer said.
        if (closed && life.changesOrder())
            return moveOn(Stage::Settled, None);
        return moveOn(at.stage, LookUpBook | (closed ? StampWindow : None));
    default:
        return at;
    }
}

/// A login takes over a request that its user id left followed, with the books that it brought.
Step takenOver(const RequestLife& life, Facts facts)
{
    if (!life.isFollowed())
        return stay(life);
    if (facts.shown)
        return moveTo(life, Stage::Settled);
    // One still awaiting its answer when its run ended will hear none.
    Step step = life.stage() == Stage::Awaited ? Step{Stage::Unknown, Doubt::ConnectionLost, None} : stay(life);
    if (life.placesOrder())
        step.effects |= ShowRow;
    // A look-up that fell due meanwhile is made now; one after the window has closed also counts the books asked for
    // from now on, as these books count them.
    if (facts.lookUpDue || life.isWindowClosed())
        return lookUpDue(life, step);
    return step;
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
    case Sign::TakenOver:
        if (!facts.shown)
            return stay(life);
        [[fallthrough]];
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
    case Sign::TakenOver:
        return takenOver(life, facts);
    case Sign::LookUpDue:
        return lookUpDue(life, stay(life));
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
