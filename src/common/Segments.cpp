/*
 * Translates between segment ids, mapped segment ids, exchange names and instrument names by
 * searching three constant tables. The segments table serves the lookups by either id through
 * segmentWith, longNames turns a long exchange name into an id, and listings turns an exchange and
 * an instrument into one. A failed lookup is no error: it gives -1 for an id and an empty text for
 * a name, so callers must test for these. The two validate functions look for a mapped id in a
 * list of permitted ones.
 */
#include "common/Segments.h"

#include "common/CodeTable.h"
#include "common/Numbers.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Marks the lack of a segment both in unfilled rows and in results, so no real id or mapped id may
// be -1.
constexpr int noSegment = -1;

// One segment with its two ids and its texts. The defaults matter: a default row is what
// segmentWith returns on a miss, and it carries -1 and empty texts to the callers without a
// further check.
struct SegmentRow {
    int id = noSegment;
    int mappedId = noSegment;
    QLatin1StringView exchange;
    QLatin1StringView display;
};

// DSE and UCX have no row: the server has neither a mapped id nor a text for them.
constexpr auto segments = std::to_array<SegmentRow>({
    {C_V_NSE_CASH, C_V_MAPPED_NSE_CASH, C_S_NSE_EXCHANGE_TEXT, C_S_NSE_EQUITY_TEXT},
    {C_V_NSE_DERIVATIVES, C_V_MAPPED_NSE_DERIVATIVES, C_S_NSE_EXCHANGE_TEXT, C_S_NSEDER_EXCHANGE_TEXT},
    {C_V_BSE_CASH, C_V_MAPPED_BSE_CASH, C_S_BSE_EXCHANGE_TEXT, C_S_BSE_EQUITY_TEXT},
    {C_V_BSE_DERIVATIVES, C_V_MAPPED_BSE_DERIVATIVES, C_S_BSE_EXCHANGE_TEXT, C_S_BSEDER_EXCHANGE_TEXT},
    {C_V_MCX_DERIVATIVES, C_V_MAPPED_MCX_DERIVATIVES, C_S_MCX_EXCHANGE_TEXT, C_S_MCX_FUTCOM_TEXT},
    {C_V_MCX_SPOT, C_V_MAPPED_MCX_SPOT, C_S_MCX_EXCHANGE_TEXT, C_S_MCX_COM_TEXT},
    {C_V_NCDEX_DERIVATIVES, C_V_MAPPED_NCDEX_DERIVATIVES, C_S_NCDEX_EXCHANGE_TEXT, C_S_NCDEX_FUTCOM_TEXT},
    {C_V_NCDEX_SPOT, C_V_MAPPED_NCDEX_SPOT, C_S_NCDEX_EXCHANGE_TEXT, C_S_NCDEX_COM_TEXT},
    {C_V_NSEL_DERIVATIVES, C_V_MAPPED_NSEL_DERIVATIVES, C_S_NSEL_EXCHANGE_TEXT, C_S_NSEL_EXCHANGE_TEXT},
    {C_V_NSEL_SPOT, C_V_MAPPED_NSEL_SPOT, C_S_NSEL_EXCHANGE_TEXT, "NSEL SPOT"_L1},
    {C_V_MSX_DERIVATIVES, C_V_MAPPED_MSX_DERIVATIVES, C_S_MSX_EXCHANGE_TEXT, C_S_MCXSX_FUTCUR_TEXT},
    {C_V_MSX_SPOT, C_V_MAPPED_MSX_SPOT, C_S_MSX_EXCHANGE_TEXT, C_S_MCXSX_CUR_TEXT},
    {C_V_NSX_DERIVATIVES, C_V_MAPPED_NSX_DERIVATIVES, C_S_NSX_EXCHANGE_TEXT, C_S_NSX_EXCHANGE_TEXT},
    {C_V_NSX_SPOT, C_V_MAPPED_NSX_SPOT, C_S_NSX_EXCHANGE_TEXT, "NSECDS SPOT"_L1},
    {C_V_MSX_CASH, C_V_MAPPED_MSX_CASH, C_S_MSX_EXCHANGE_TEXT, C_S_MSX_CASH_EXCHANGE_TEXT},
    {C_V_MSX_FAO, C_V_MAPPED_MSX_FAO, C_S_MSX_EXCHANGE_TEXT, C_S_MSX_FAO_EXCHANGE_TEXT},
    {C_V_NMCE_DERIVATIVES, C_V_MAPPED_NMCE_DERIVATIVES, C_S_NMCE_EXCHANGE_TEXT, C_S_NMCEFUT_EXCHANGE_TEXT},
    {C_V_DGCX_DERIVATIVES, C_V_MAPPED_DGCX_DERIVATIVES, C_S_DGCX_EXCHANGE_TEXT, C_S_DGCX_EXCHANGE_TEXT},
    {C_V_DGCX_SPOT, C_V_MAPPED_DGCX_SPOT, C_S_DGCX_EXCHANGE_TEXT, C_S_DGCX_EXCHANGE_TEXT},
    {C_V_BFX_DERIVATIVES, C_V_MAPPED_BFX_DERIVATIVES, C_S_BFX_EXCHANGE_TEXT, C_S_BFX_EXCHANGE_TEXT},
    {C_V_BFX_SPOT, C_V_MAPPED_BFX_SPOT, C_S_BFX_EXCHANGE_TEXT, C_S_BFX_EXCHANGE_TEXT},
    {C_V_GBOT_DERIVATIVES, C_V_MAPPED_GBOT_DERIVATIVES, C_S_GBOT_EXCHANGE_TEXT, C_S_GBOT_EXCHANGE_TEXT},
    {C_V_GBOT_SPOT, C_V_MAPPED_GBOT_SPOT, {}, {}},
    {C_V_DFM_CASH, C_V_MAPPED_DFM_CASH, C_S_DFM_EXCHANGE_TEXT, C_S_DFM_EXCHANGE_TEXT},
    {C_V_ADX_CASH, C_V_MAPPED_ADX_CASH, C_S_ADX_EXCHANGE_TEXT, C_S_ADX_EXCHANGE_TEXT},
    {C_V_OFS_IPO_BONDS, C_V_MAPPED_OFS_IPO_BONDS, C_S_MISC_EXCHANGE_TEXT, C_S_MISC_EQUITY_TEXT},
    {C_V_BSECDX_DERIVATIVES, C_V_MAPPED_BSECDX_DERIVATIVES, C_S_BSECDX_EXCHANGE_TEXT, C_S_BSECDX_EXCHANGE_TEXT},
    {C_V_BSECDX_SPOT, C_V_MAPPED_BSECDX_SPOT, C_S_BSECDX_EXCHANGE_TEXT, "BSECDS SPOT"_L1},
});

// Names accepted by getMarketSegmentIDfromExchangeName. NSX derivatives stand here twice so that
// either text leads to the same id. No spot segment has an entry, so a spot id does not come out
// of this table.
constexpr auto longNames = std::to_array<CodeText>({
    {C_V_NSE_CASH, C_S_NSECASH_EXCHANGE_TEXT},
    {C_V_NSE_DERIVATIVES, C_S_NSEDER_EXCHANGE_TEXT},
    {C_V_BSE_CASH, C_S_BSECASH_EXCHANGE_TEXT},
    {C_V_BSE_DERIVATIVES, C_S_BSEDER_EXCHANGE_TEXT},
    {C_V_MCX_DERIVATIVES, C_S_MCXFUT_EXCHANGE_TEXT},
    {C_V_NCDEX_DERIVATIVES, C_S_NCDEXFUT_EXCHANGE_TEXT},
    {C_V_NSEL_DERIVATIVES, C_S_NSELFUT_EXCHANGE_TEXT},
    {C_V_MSX_DERIVATIVES, C_S_MCXSXFUT_EXCHANGE_TEXT},
    {C_V_NSX_DERIVATIVES, C_S_NSXFUT_EXCHANGE_TEXT},
    {C_V_NSX_DERIVATIVES, C_S_NSX_EXCHANGE_TEXT},
    {C_V_MSX_CASH, C_S_MSX_CASH_EXCHANGE_TEXT},
    {C_V_MSX_FAO, C_S_MSX_FAO_EXCHANGE_TEXT},
    {C_V_NMCE_DERIVATIVES, C_S_NMCEFUT_EXCHANGE_TEXT},
    {C_V_DGCX_DERIVATIVES, C_S_DGCX_EXCHANGE_TEXT},
    {C_V_BFX_DERIVATIVES, C_S_BFX_EXCHANGE_TEXT},
    {C_V_GBOT_DERIVATIVES, C_S_GBOT_EXCHANGE_TEXT},
    {C_V_DFM_CASH, C_S_DFM_EXCHANGE_TEXT},
    {C_V_ADX_CASH, C_S_ADX_EXCHANGE_TEXT},
    {C_V_OFS_IPO_BONDS, C_S_MISC_EXCHANGE_TEXT},
    {C_V_BSECDX_DERIVATIVES, C_S_BSXFUT_EXCHANGE_TEXT},
});

// Ties an exchange and the instruments traded there to a segment. The exchange is part of the key
// because names such as EQUITIES or FUTCOM occur on several exchanges.
struct Listing {
    int segmentId;
    QLatin1StringView exchange;
    /// Instrument names, separated by blanks.
    QStringView instruments;
};

// Keep exactly one blank between names: the search splits at each blank, so a doubled one would
// create an empty name that an empty instrument would match. Rows of the same exchange share no
// instrument; if they did, the upper row would win.
constexpr auto listings = std::to_array<Listing>({
    {C_V_NSE_CASH, C_S_NSE_EXCHANGE_TEXT, u"EQUITIES"},
    {C_V_NSE_DERIVATIVES, C_S_NSE_EXCHANGE_TEXT, u"FUTIDX FUTIVX FUTSTK OPTIDX OPTSTK"},
    {C_V_BSE_CASH, C_S_BSE_EXCHANGE_TEXT, u"EQUITIES"},
    {C_V_BSE_DERIVATIVES, C_S_BSE_EXCHANGE_TEXT, u"FUTIDX FUTSTK OPTIDX OPTSTK"},
    {C_V_MCX_DERIVATIVES, C_S_MCX_EXCHANGE_TEXT, u"FUTCOM AUCBI AUCSO AUCTBI AUCTSO"},
    {C_V_MCX_SPOT, C_S_MCX_EXCHANGE_TEXT, u"SPOT COM"},
    {C_V_NCDEX_DERIVATIVES, C_S_NCDEX_EXCHANGE_TEXT, u"FUTCOM"},
    {C_V_NCDEX_SPOT, C_S_NCDEX_EXCHANGE_TEXT, u"SPOT COMDTY"},
    {C_V_NSEL_DERIVATIVES, C_S_NSEL_EXCHANGE_TEXT, u"SPTCOM AUCBI AUCSO AUCTBI AUCTSO"},
    {C_V_NSEL_SPOT, C_S_NSEL_EXCHANGE_TEXT, u"COM"},
    {C_V_MSX_DERIVATIVES, C_S_MSX_EXCHANGE_TEXT, u"FUTCUR OPTCUR FUTIRF FUTINT"},
    {C_V_MSX_SPOT, C_S_MSX_EXCHANGE_TEXT, u"CUR"},
    {C_V_MSX_CASH, C_S_MSX_EXCHANGE_TEXT, u"EQUITIES EQUITY"},
    {C_V_MSX_FAO, C_S_MSX_EXCHANGE_TEXT, u"FUTIDX FUTSTK OPTIDX OPTSTK"},
    {C_V_NSX_DERIVATIVES, C_S_NSX_EXCHANGE_TEXT, u"FUTCUR FUTIRD FUTIRT FUTIRC OPTCUR"},
    {C_V_NSX_SPOT, C_S_NSX_EXCHANGE_TEXT, u"INDEX UNDCUR UNDIRD UNDIRT"},
    {C_V_NMCE_DERIVATIVES, C_S_NMCE_EXCHANGE_TEXT, u"FUTCOM"},
    {C_V_DGCX_DERIVATIVES, C_S_DGCX_EXCHANGE_TEXT, u"FUTCOM FUTCUR OPTCOM OPTCUR FUTIDX"},
    {C_V_DGCX_SPOT, C_S_DGCX_EXCHANGE_TEXT, u"SPOT COM"},
    {C_V_BFX_DERIVATIVES, C_S_BFX_EXCHANGE_TEXT, u"FUTCOM OPTCOM FUTCUR OPTCUR FUTIDX OPTIDX"},
    {C_V_BFX_SPOT, C_S_BFX_EXCHANGE_TEXT, u"SPOT COM"},
    {C_V_GBOT_DERIVATIVES, C_S_GBOT_EXCHANGE_TEXT, u"FUTCOM FUTCUR COMCFD CURCFD"},
    {C_V_GBOT_SPOT, C_S_GBOT_EXCHANGE_TEXT, u"COM"},
    {C_V_ADX_CASH, C_S_ADX_EXCHANGE_TEXT, u"EQUITIES"},
    {C_V_DFM_CASH, C_S_DFM_EXCHANGE_TEXT, u"EQUITIES"},
    {C_V_OFS_IPO_BONDS, C_S_MISC_EXCHANGE_TEXT, u"EQUITIES"},
    {C_V_BSECDX_DERIVATIVES, C_S_BSECDX_EXCHANGE_TEXT, u"FUTCUR FUTIRD FUTIRT OPTCUR"},
    {C_V_BSECDX_SPOT, C_S_BSECDX_EXCHANGE_TEXT, u"CUR"},
});

// Finds the first row whose given column holds the value; the member pointer lets one search serve
// both id and mappedId. It returns a copy, so a miss can be answered with a default row rather
// than a null pointer.
SegmentRow segmentWith(int SegmentRow::*column, int value)
{
    const auto row = std::ranges::find(segments, value, column);
    return row == segments.end() ? SegmentRow{} : *row;
}

} // namespace

namespace Utilities {

// Empty for an unknown id, and also for GBOT spot, whose row has ids but no texts.
QString getExchangeName(int segmentId)
{
    return segmentWith(&SegmentRow::id, segmentId).exchange;
}

QString getExchangeNameFromMapMktSegId(int mappedId)
{
    return segmentWith(&SegmentRow::mappedId, mappedId).exchange;
}

QString getExchangeInstrumentName(int segmentId)
{
    return segmentWith(&SegmentRow::id, segmentId).display;
}

int getMappedMarketSegmentId(int segmentId)
{
    return segmentWith(&SegmentRow::id, segmentId).mappedId;
}

int getNormalMarketSegmentId(int mappedId)
{
    return segmentWith(&SegmentRow::mappedId, mappedId).id;
}

int getMarketSegmentIDfromExchangeName(const QString& longName)
{
    return codeOfText(longNames, longName).value_or(noSegment);
}

int getMarketSegmentID(const QString& exchange, const QString& instrument)
{
    const auto row = std::ranges::find_if(listings, [&](const Listing& listing) {
        // Both parts must match exactly, case included, and the instrument as a whole word: "COM"
        // on MCX passes over the derivatives row with "FUTCOM" and ends at the spot row.
        return listing.exchange == exchange && listing.instruments.split(u' ').contains(instrument);
    });
    return row == listings.end() ? noSegment : row->segmentId;
}

// Expects an id that is already mapped, unlike validateLoginAllowed below, which takes a normal
// id. A text without a number is refused.
bool validateExchangeAllowed(const QString& mappedId, const QList<int>& exchangeAllowed)
{
    const auto number = leadingInteger(mappedId);
    return number && exchangeAllowed.contains(*number);
}

bool validateLoginAllowed(const QString& segmentId, const QList<int>& loginAllowed)
{
    const int mappedId = getMappedMarketSegmentId(toInt(segmentId));
    // Without the first test an unknown segment would pass if the list happened to contain -1.
    return mappedId != noSegment && loginAllowed.contains(mappedId);
}

} // namespace Utilities
