/*
 * Turns a delimited answer about an instrument into two lists of slots, general details and margin
 * details. A layout, chosen by whether the instrument is a security, says which fields are shown,
 * in what order and for which segments. `read` walks the layout and cuts each field into its two
 * parts.
 */
#include "bl/trading/instruments/InstrumentInfo.h"

#include "common/Delimiters.h"
#include "common/Instruments.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// Consecutive fields of an answer.
struct Run {
    // Counted from 0, and the run ends before `firstField + count`: {18, 4} covers fields 18 to
    // 21.
    int firstField;
    int count;
    /// The mapped ids of the segments whose answers have these fields; empty for all.
    QList<int> segments = {};
    bool isMargin = false;
};

// Both layouts are in the order shown.
const QList<Run>& securityLayout()
{
    // Shows fields 1 to 15, then field 0, then field 16.
    static const QList<Run> runs{{1, 15}, {0, 1}, {16, 1}};
    return runs;
}

// For C_V_MAPPED_MCX_DERIVATIVES the margin list gets fields 18 to 21 and then 16 and 17; for
// C_V_MAPPED_NCDEX_DERIVATIVES it gets 25 to 30 and then 16 and 17.
const QList<Run>& contractLayout()
{
    constexpr int mcx = C_V_MAPPED_MCX_DERIVATIVES;
    constexpr int ncdex = C_V_MAPPED_NCDEX_DERIVATIVES;
    static const QList<Run> runs{
        {1, 15},
        {0, 1},
        {18, 4, {mcx}, true},
        {22, 3, {mcx, ncdex, C_V_MAPPED_MCX_SPOT, C_V_MAPPED_NMCE_DERIVATIVES}},
        {25, 6, {ncdex}, true},
        {16, 2, {mcx, ncdex}, true},
    };
    return runs;
}

// A place beyond the end of a short answer becomes "NA" without a first part. A field "a$b$c"
// gives "a" and "b", and the rest is dropped.
InfoSlot slotOf(const QStringList& fields, int place)
{
    if (place >= fields.size())
        return {{}, u"NA"_s};
    const QString& field = fields[place];
    return {field.section(u'$', 0, 0), field.section(u'$', 1, 1)};
}

} // namespace

// Compares mapped ids, whereas `renameSpot` compares unmapped ones; the two lists must not be
// mixed.
bool InstrumentInfo::isSecurity(const Scrip& scrip)
{
    static const QList segments{C_V_MAPPED_NSE_CASH,      C_V_MAPPED_BSE_CASH, C_V_MAPPED_MSX_CASH,
                                C_V_MAPPED_OFS_IPO_BONDS, C_V_MAPPED_ADX_CASH, C_V_MAPPED_DFM_CASH};
    return segments.contains(scrip.getMapMarketSegmentId());
}

void InstrumentInfo::renameSpot(Scrip& scrip)
{
    static const QList segments{C_V_DGCX_SPOT, C_V_BFX_SPOT, C_V_GBOT_SPOT};
    if (segments.contains(scrip.getMarketSegmentId()) && scrip.getInstrumentName() == C_S_INSTRUMENT_FUTSPT_TEXT)
        scrip.setInstrumentName(C_S_INSTRUMENT_MCXFUTSPT_TEXT);
}

InstrumentInfo InstrumentInfo::read(const QString& answer, const Scrip& scrip)
{
    // Empty fields are kept by the split, so the places in the layouts stay right when a field is
    // blank.
    const QStringList fields = answer.split(C_S_FIELD_DELIMITER);
    InstrumentInfo info;
    for (const Run& run : isSecurity(scrip) ? securityLayout() : contractLayout()) {
        if (!run.segments.isEmpty() && !run.segments.contains(scrip.getMapMarketSegmentId()))
            continue;
        for (int place = run.firstField; place < run.firstField + run.count; ++place) {
            // A slot equal to a default one is left out, but a field missing from the end still
            // shows as "NA".
            if (const InfoSlot slot = slotOf(fields, place); slot != InfoSlot())
                (run.isMargin ? info.marginDetails : info.acDetails) << slot;
        }
    }
    return info;
}
