/*
 * Sorts instrument ids into the families that decide which check an order gets. Ids with a case of
 * their own are settled by the switch; the others are tried against the range of auction ids, and
 * what is left counts as untraded.
 */
#include "bl/trading/orders/InstrumentClass.h"

#include "common/Instruments.h"

using namespace Constants;

InstrumentClass instrumentClass(int instrumentId)
{
    switch (instrumentId) {
    case C_V_INSTRUMENT_EQUITIES:
        return InstrumentClass::Equity;
    case C_V_INSTRUMENT_FUTSPT:
    case C_V_INSTRUMENT_NCDEX_SPOT:
    case C_V_INSTRUMENT_CUR:
        return InstrumentClass::Spot;
    case C_V_INSTRUMENT_FUTIDX:
    case C_V_INSTRUMENT_FUTSTK:
    case C_V_INSTRUMENT_FUTIVX:
        return InstrumentClass::Future;
    case C_V_INSTRUMENT_OPTIDX:
    case C_V_INSTRUMENT_OPTSTK:
    case C_V_INSTRUMENT_OPTCOM:
        return InstrumentClass::Option;
    case C_V_INSTRUMENT_FUTCOM:
    case C_V_INSTRUMENT_SPTCOM:
    case C_V_INSTRUMENT_COMCFD:
        return InstrumentClass::Commodity;
    case C_V_INSTRUMENT_FUTCUR:
    case C_V_INSTRUMENT_FUTINT:
    case C_V_INSTRUMENT_OPTCUR:
    case C_V_INSTRUMENT_FUTIRD:
    case C_V_INSTRUMENT_FUTIRT:
    case C_V_INSTRUMENT_CURCFD:
    case C_V_INSTRUMENT_FUTIRC:
    case C_V_INSTRUMENT_FUTIRF:
        return InstrumentClass::Currency;
    default:
        // An id that is not known here ends up as Untraded rather than in a family whose rules
        // might not fit it.
        return isAuctionInstrument(instrumentId) ? InstrumentClass::Commodity : InstrumentClass::Untraded;
    }
}

bool isAuctionInstrument(int instrumentId)
{
    // Both ends belong to the range, so an id that is not an auction must not be numbered between
    // them.
    return instrumentId >= C_V_INSTRUMENT_AUCBI && instrumentId <= C_V_INSTRUMENT_AUCTSO;
}
