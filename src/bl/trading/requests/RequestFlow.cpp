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

Step notPlaced(const RequestLife& life)
{
    const bool unlisted = life.isUnknown() || (life.stage() == Stage::Accepted && life.placesOrder());
    if (!unlisted || !life.order())
        return stay(life);
    return moveTo(life, Stage::NotPlaced, TellNotPlaced | (life.placesOrder() ? RemoveRow | RememberVerdict : None));
}

} // namespace

Step next(const RequestLife& life, Sign sign)
{
    const bool open = life.isOpen();
    switch (sign) {
    case Sign::Taken:
        // The web server's consent to a conversion stands for the trading server's response.
        if (!open)
            return stay(life);
        if (life.kind() == RequestLife::Kind::Conversion)
            return moveTo(life, Stage::Settled);
        return moveTo(life, Stage::Accepted, LookUpBook);
    case Sign::Answered:
        return open ? moveTo(life, Stage::Settled) : stay(life);
    case Sign::Shown:
        return life.isFollowed() ? moveTo(life, Stage::Settled) : stay(life);
    case Sign::Refused:
        return open ? moveTo(life, Stage::Withdrawn, TakeBack | (life.placesOrder() ? RememberVerdict : None))
                    : stay(life);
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
