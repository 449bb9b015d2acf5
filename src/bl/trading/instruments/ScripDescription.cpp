/*
 * Builds the one-line text of an instrument: its symbol, then words that depend on the segment and
 * instrument name, then a short exchange code. layoutWords() picks the words from a table, and
 * wordText() replaces those in braces with the instrument's own values. descriptionLine() joins
 * the parts with single spaces, and gives no line when a value it needs is unset. description()
 * and getScripDesc() both build on it, and the second also stores the line in the object.
 */
#include "bl/trading/instruments/Scrip.h"
#include "common/CodeTable.h"
#include "common/Dates.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/Segments.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

// Not the exchange names: a description has to fit a narrow row.
constexpr auto exchangeCodes = std::to_array<CodeText>({
    {C_V_NSE_CASH, "NSE"_L1},           {C_V_NSE_DERIVATIVES, "NSE"_L1},   {C_V_BSE_CASH, "BSE"_L1},
    {C_V_BSE_DERIVATIVES, "BSE"_L1},    {C_V_MCX_SPOT, "MCX"_L1},          {C_V_MCX_DERIVATIVES, "MCX"_L1},
    {C_V_NCDEX_SPOT, "NDX"_L1},         {C_V_NCDEX_DERIVATIVES, "NDX"_L1}, {C_V_NSEL_SPOT, "NSEL"_L1},
    {C_V_NSEL_DERIVATIVES, "NSEL"_L1},  {C_V_MSX_SPOT, "MSX"_L1},          {C_V_MSX_DERIVATIVES, "MSX"_L1},
    {C_V_MSX_CASH, "MSX"_L1},           {C_V_MSX_FAO, "MSX"_L1},           {C_V_NSX_SPOT, "NSECDS"_L1},
    {C_V_NSX_DERIVATIVES, "NSECDS"_L1}, {C_V_DGCX_SPOT, "DGCX"_L1},        {C_V_DGCX_DERIVATIVES, "DGCX"_L1},
    {C_V_BFX_SPOT, "BFX"_L1},           {C_V_BFX_DERIVATIVES, "BFX"_L1},   {C_V_GBOT_SPOT, "BA"_L1},
    {C_V_GBOT_DERIVATIVES, "BA"_L1},    {C_V_BSECDX_SPOT, "BSECDX"_L1},    {C_V_BSECDX_DERIVATIVES, "BSECDX"_L1},
    {C_V_DFM_CASH, "DFM"_L1},           {C_V_ADX_CASH, "ADX"_L1},          {C_V_NMCE_DERIVATIVES, "NMCE"_L1},
    {C_V_OFS_IPO_BONDS, "NSE-OTS"_L1},
});

/// What stands between the symbol and the exchange code.
struct Layout {
    QList<int> segments;
    /// Empty for any instrument. "FUT*" stands for every name that begins with FUT, in any letter case.
    QStringList instruments;
    /// Words in braces are the instrument's terms; the others stand as they are.
    QString words;
};

// Order matters, because layoutWords() takes the first row that fits. A row without instrument
// names fits its whole segment, so it must follow the rows that name some: with the SCOM row ahead
// of the AUC ones, those would never be reached.
const QList<Layout>& layouts()
{
    // Built on the first call and then kept, so the returned reference stays valid.
    static const auto table = [] {
        // These segments have no row that fits any instrument, so a name that begins with neither
        // FUT nor OPT gets the fallback of layoutWords().
        const QList equityDerivatives{C_V_NSE_DERIVATIVES, C_V_BSE_DERIVATIVES, C_V_MSX_FAO};
        // Currency records may hold the mapped id in place of the segment id.
        const QList currency{C_V_MSX_DERIVATIVES, C_V_BSECDX_DERIVATIVES, C_V_MAPPED_MSX_DERIVATIVES,
                             C_V_MAPPED_BSECDX_DERIVATIVES};
        const QList nseCurrency{C_V_NSX_DERIVATIVES, C_V_MAPPED_NSX_DERIVATIVES};
        const QList nseCurrencySpot{C_V_NSX_SPOT, C_V_MAPPED_NSX_SPOT};
        const QList gulfDerivatives{C_V_DGCX_DERIVATIVES, C_V_BFX_DERIVATIVES};
        return QList<Layout>{
            {{C_V_NSE_CASH, C_V_BSE_CASH, C_V_MSX_CASH, C_V_OFS_IPO_BONDS}, {}, u"{series}"_s},
            {equityDerivatives, {u"FUT*"_s}, u"{expiry}"_s},
            {equityDerivatives, {u"OPT*"_s}, u"{expiry} {strike} {option}"_s},
            {{C_V_MCX_SPOT, C_V_NCDEX_SPOT, C_V_NSEL_SPOT, C_V_GBOT_SPOT}, {}, u"COM"_s},
            {{C_V_MCX_DERIVATIVES, C_V_NCDEX_DERIVATIVES, C_V_NMCE_DERIVATIVES, C_V_GBOT_DERIVATIVES},
             {},
             u"{expiry}"_s},
            {{C_V_NSEL_DERIVATIVES}, {u"AUCBI"_s, u"AUCSO"_s, u"AUCTBI"_s, u"AUCTSO"_s}, u"{instrument}"_s},
            {{C_V_NSEL_DERIVATIVES}, {}, u"SCOM"_s},
            {currency, {u"OPTCUR"_s}, u"{expiry} {strike} {option}"_s},
            {currency, {}, u"{expiry}"_s},
            {nseCurrency, {u"OPTCUR"_s}, u"CUR {expiry} {strike} {option}"_s},
            {nseCurrency, {u"FUTIRD"_s}, u"IRD {expiry}"_s},
            {nseCurrency, {u"FUTIRT"_s}, u"IRT {expiry}"_s},
            {nseCurrency, {u"FUTIRC"_s}, u"IRC {expiry}"_s},
            {nseCurrency, {}, u"CUR {expiry}"_s},
            {nseCurrencySpot, {u"INDEX"_s}, u"IDX"_s},
            {nseCurrencySpot, {u"UNDIRD"_s}, u"IRD"_s},
            {nseCurrencySpot, {u"UNDIRT"_s}, u"IRT"_s},
            {nseCurrencySpot, {u"UNDCUR"_s}, u"CUR"_s},
            {nseCurrencySpot, {}, {}},
            {gulfDerivatives, {u"FUTCOM"_s, u"FUTCUR"_s, u"FUTIDX"_s}, u"{fullExpiry}"_s},
            {gulfDerivatives, {}, u"{instrument} {fullExpiry} {strike} {option}"_s},
            {{C_V_DGCX_SPOT, C_V_BFX_SPOT}, {}, u"{instrument}"_s},
        };
    }();
    return table;
}

/// The words of the first layout that fits.
QStringList layoutWords(int segmentId, const QString& instrument)
{
    // Without a star the name must match in letter case too: "futidx" fits FUT*, but "optcur" does
    // not fit OPTCUR.
    const auto names = [&instrument](const QString& name) {
        return name.endsWith(u'*') ? instrument.startsWith(name.chopped(1), Qt::CaseInsensitive) : instrument == name;
    };
    // A layout with no words splits into an empty list, and the exchange code then follows the
    // symbol directly.
    for (const Layout& layout : layouts()) {
        if (layout.segments.contains(segmentId)
            && (layout.instruments.isEmpty() || std::ranges::any_of(layout.instruments, names)))
            return layout.words.split(u' ', Qt::SkipEmptyParts);
    }
    // The empty word gives these descriptions their two spaces before the exchange code.
    return {u"{instrument}"_s, QString()};
}

// "NA" counts as blank only in capitals and with nothing around it.
bool isBlank(const QString& term)
{
    return term.isEmpty() || term == u"NA";
}

// Gives an empty text for a blank strike; otherwise the segment decides whether the scale is fixed
// or comes from the decimal locator.
QString strikeText(const Scrip& scrip)
{
    const QString strike = scrip.getStrikePrice();
    if (isBlank(strike))
        return {};
    // Currency options of these two segments have a fixed scale, so their locator is not read.
    const int segment = scrip.getMarketSegmentId();
    if ((segment == C_V_NSX_DERIVATIVES || segment == C_V_BSECDX_DERIVATIVES)
        && scrip.getInstrumentName() == C_S_INSTRUMENT_OPTCUR_TEXT)
        return ConvertToDecimal(strike, 7, 4);

    // Counts how often the locator can be divided by ten: 100 goes to 10 and then 1, which gives 2
    // decimals, and 10000 gives 4. A locator with no leading number counts as 100, and one below
    // 10 gives 0 decimals.
    int decimals = 0;
    for (qint64 locator = leadingInteger(scrip.getDecimalLocator()).value_or(100); locator >= 10; locator /= 10)
        ++decimals;
    return ConvertToDecimal(strike, decimals);
}

// An empty result still takes its place in the line, so a blank strike leaves two spaces between
// the expiry and the option type.
QString wordText(const QString& word, const Scrip& scrip)
{
    if (word == u"{series}")
        return scrip.getSeries();
    if (word == u"{instrument}")
        return scrip.getInstrumentName();
    // A blank or "NA" expiry is dropped here, while {fullExpiry} passes the text on unchanged.
    if (word == u"{expiry}")
        return isBlank(scrip.getExpiryDate()) ? QString() : getShortDate(scrip.getExpiryDate(), true);
    if (word == u"{fullExpiry}")
        return scrip.getExpiryDate();
    if (word == u"{strike}")
        return strikeText(scrip);
    if (word == u"{option}")
        return scrip.getOptionType();
    return word;
}

} // namespace

std::optional<QString> Scrip::descriptionLine() const
{
    // In these segments the name decides between the FUT and OPT rows, so without it no proper
    // layout could be chosen.
    const bool needsInstrument = iMarketSegmentId == C_V_NSE_DERIVATIVES || iMarketSegmentId == C_V_BSE_DERIVATIVES
                                 || iMarketSegmentId == C_V_MSX_FAO;
    // Expiry and strike must be set even where the layout shows neither, as in the cash segments.
    if (!sExpiryDate || !sStrikePrice || (needsInstrument && !sInstrumentName))
        return std::nullopt;

    // For symbol ABC with instrument FUTIDX in C_V_NSE_DERIVATIVES, the parts are ABC, the short
    // expiry and NSE.
    QStringList line{getSymbol()};
    for (const QString& word : layoutWords(iMarketSegmentId, getInstrumentName()))
        line << wordText(word, *this);
    line << textOfCode(exchangeCodes, iMarketSegmentId);
    return line.join(u' ');
}

// Empty when there is no line; the symbol is not used in its place.
QString Scrip::description() const
{
    return descriptionLine().value_or(QString()).toUpper();
}

// The stored and returned texts differ: sScripDesc keeps the letter case and falls back to the
// symbol, while the result is in capitals and is empty when there is no line.
QString Scrip::getScripDesc()
{
    const auto line = descriptionLine();
    sScripDesc = line.value_or(getSymbol());
    return line ? line->toUpper() : QString();
}
