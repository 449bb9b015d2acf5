/*
 * Decides what the symbol lookup's form offers, which input stops a search and what record a
 * search sends. The exchange and instrument are first turned into a segment id; constant tables
 * keyed by segment and instrument name then settle how the expiry, option type and strike are
 * treated. A caller runs validateData before criteria: both tidy the raw input in the same way,
 * but criteria repeats none of the form's checks and refuses only a code it can't use as a token.
 * No state is kept between calls.
 */
#include "bl/trading/instruments/LookupRules.h"

#include "common/Dates.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/Segments.h"
#include "common/Validation.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr int shortestSearchText = 2;
// Leaves room for a one-digit day: "1JAN2014" has 8 characters and goes on to validDate, which
// decides.
constexpr int shortestDate = 8;

/// Names, separated by blanks.
bool isIn(QStringView names, const QString& instrument)
{
    // Compares whole names, so "COM" is not found in a list that only has "FUTCOM". The lists need
    // exactly one blank between names; two in a row would make an empty instrument match.
    return names.split(u' ').contains(instrument);
}

/// The instruments of some segments that have an expiry: names, separated by blanks.
struct Contracts {
    QList<int> segments;
    QStringView futures;
    QStringView options;
};

const QList<Contracts>& contracts()
{
    // The search in terms stops at the first row that lists a segment, so the names for one
    // segment must all stand in the same row.
    static const QList<Contracts> table{
        {{C_V_NSE_DERIVATIVES, C_V_BSE_DERIVATIVES, C_V_MSX_FAO}, u"FUTIDX FUTIVX FUTSTK", u"OPTIDX OPTSTK"},
        {{C_V_MCX_DERIVATIVES, C_V_NCDEX_DERIVATIVES, C_V_NSEL_DERIVATIVES, C_V_NSEL_SPOT, C_V_MSX_DERIVATIVES,
          C_V_NSX_DERIVATIVES, C_V_NMCE_DERIVATIVES, C_V_GBOT_DERIVATIVES, C_V_BSECDX_DERIVATIVES},
         u"FUTCOM FUTCUR COM AUCBI AUCSO AUCTBI AUCTSO FUTIRD FUTIRT FUTIRC FUTIRF",
         u"OPTCUR"},
        {{C_V_DGCX_DERIVATIVES, C_V_BFX_DERIVATIVES}, u"FUTCOM FUTCUR FUTIDX", u"OPTIDX OPTCOM OPTCUR"},
    };
    return table;
}

// Serves two purposes: it selects the pairs whose terms are checked, and criteria uses it to
// decide whether the chosen option type is sent. A change here affects both.
constexpr std::array optionBearing{C_V_NSE_DERIVATIVES, C_V_BSE_DERIVATIVES, C_V_MSX_DERIVATIVES,
                                   C_V_NSX_DERIVATIVES, C_V_MSX_FAO,         C_V_BSECDX_DERIVATIVES};
constexpr std::array commodityAndCurrencyFutures{
    C_V_MCX_DERIVATIVES,  C_V_NCDEX_DERIVATIVES, C_V_NSEL_DERIVATIVES, C_V_MSX_DERIVATIVES,  C_V_NSX_DERIVATIVES,
    C_V_NMCE_DERIVATIVES, C_V_DGCX_DERIVATIVES,  C_V_BFX_DERIVATIVES,  C_V_GBOT_DERIVATIVES, C_V_BSECDX_DERIVATIVES};
constexpr QStringView options = u"OPTIDX OPTSTK OPTCUR";

/// The instruments whose expiry a search sends, on any segment.
constexpr QStringView dated = u"FUTIDX FUTIVX FUTSTK OPTIDX OPTSTK FUTCOM FUTCUR OPTCUR SPTCOM AUCBI AUCSO AUCTBI "
                              u"AUCTSO FUTIRD FUTIRT FUTIRC FUTIRF";

bool holds(std::span<const int> segments, int segmentId)
{
    return std::ranges::find(segments, segmentId) != segments.end();
}

/// Pairs whose terms are checked before a search; the first row that holds a pair decides. Every other pair's terms
/// go unchecked, even where the form offers them.
struct Checked {
    // A view of one of the arrays above, not a copy. The arrays have static storage, so the view
    // stays valid.
    std::span<const int> segments;
    QStringView instruments;
    bool strike;
};

// For OPTCUR on C_V_NSX_DERIVATIVES the first row matches, so expiry and strike are both checked.
// FUTCUR on the same segment passes over two rows and matches the third, which checks the expiry
// only.
constexpr std::array checked{
    Checked{optionBearing, options, true},
    Checked{optionBearing, u"FUTIDX FUTIVX FUTSTK", false},
    Checked{commodityAndCurrencyFutures, u"FUTCOM FUTCUR SPTCOM AUCBI AUCSO AUCTBI AUCTSO FUTIRF", false},
};

/// Whether the expiry, and whether the strike, is checked.
std::pair<bool, bool> checksOf(int segmentId, const QString& instrument)
{
    for (const Checked& row : checked) {
        if (holds(row.segments, segmentId) && isIn(row.instruments, instrument))
            return {true, row.strike};
    }
    return {false, false};
}

std::optional<LookupFault> validateName(const QString& name)
{
    // Expects the name as typed. A name of one blank counts as filled in when validateData looks
    // for empty input, and is stopped here instead.
    if (name.startsWith(u' '))
        return LookupFault{u"Name can not begin with space."_s, true};
    if (!name.isEmpty() && name.size() < shortestSearchText)
        return LookupFault{u"Please enter atleast 2 characters in Name."_s, true};
    return {};
}

std::optional<LookupFault> validateSymbol(const QString& symbol)
{
    // The characters are tested before the length, so "$" is answered with the allowed characters
    // and "A" with the minimum length.
    if (!LookupRules::IsValidSybmolChar(symbol))
        return LookupFault{u"Only alphanumeric, & and - character are allowed in Symbol."_s, true};
    if (!symbol.isEmpty() && symbol.size() < shortestSearchText)
        return LookupFault{u"Please enter atleast 2 characters in Symbol."_s, true};
    return {};
}

std::optional<LookupFault> validateExpiryDate(const QString& date)
{
    // The expiry is optional even for pairs whose expiry is checked; an empty one puts no limit on
    // the search.
    if (date.isEmpty())
        return {};
    if (date.size() < shortestDate)
        return LookupFault{u"Please enter date in DDMMMYYYY format, e.g, 12JAN2014."_s};
    if (!validDate(date))
        return LookupFault{u"Invalid Date.Please enter date in DDMMMYYYY format, e.g, 12JAN2014."_s};
    return {};
}

std::optional<LookupFault> validateStrikePrice(const QString& strike)
{
    if (strike.isEmpty())
        return {};
    // Must come before the conversion below, which needs text that reads as a number.
    if (!IsFloat(strike))
        return LookupFault{u"Strike Price is invalid."_s};
    if (toInt64(ConvertToFloat(strike)) <= 0)
        return LookupFault{u"Strike Price should be greater than zero."_s};
    return {};
}

/// The input as it is checked and sent. The name alone keeps its blanks.
LookupInput tidied(const LookupInput& input)
{
    return {
        .exchange = input.exchange,
        .instrument = input.instrument,
        .optionType = input.optionType,
        .name = input.name.toUpper(),
        .symbol = input.symbol.trimmed().toUpper(),
        .code = input.code.trimmed(),
        .expiryDate = input.expiryDate.trimmed().toUpper(),
        .strikePrice = input.strikePrice.trimmed(),
    };
}

/// On these segments a currency option's strike carries the decimals of the segment's prices. Other strikes are in
/// hundredths.
struct CurrencyStrike {
    int segmentId;
    int factor;
};

constexpr std::array currencyStrikes{
    CurrencyStrike{C_V_MSX_DERIVATIVES, C_V_CURRENCY_DECIMALLOCATOR},
    CurrencyStrike{C_V_NSX_DERIVATIVES, C_V_NSE_CURRENCY_DECIMALLOCATOR},
    CurrencyStrike{C_V_BSECDX_DERIVATIVES, C_V_NSE_CURRENCY_DECIMALLOCATOR},
};

int strikeFactor(int segmentId, const QString& instrument)
{
    // The segment alone isn't enough: a currency future on one of these segments still gets the
    // normal factor, as does OPTCUR on a segment without a row. The test against end() also guards
    // the read of row->factor.
    const auto row = std::ranges::find(currencyStrikes, segmentId, &CurrencyStrike::segmentId);
    return instrument == C_S_INSTRUMENT_OPTCUR_TEXT && row != currencyStrikes.end() ? row->factor
                                                                                    : C_V_NORMAL_DECIMALlOCATOR;
}

/// Nothing for a strike that reads as no number, which the conversion would send as "NaN". Only the option pairs
/// check the strike before a search.
std::optional<QString> wireStrike(const QString& strike, int segmentId, const QString& instrument)
{
    if (!IsFloat(strike))
        return {};
    // MCXSX takes the strikes of its index and stock contracts as typed.
    if (segmentId == C_V_MSX_FAO)
        return strike;
    // The conversion can fail too. The caller then leaves the strike unset rather than sending an
    // empty one.
    const auto whole = convertToWholeNumber(strike, QString::number(strikeFactor(segmentId, instrument)));
    return whole ? std::optional(QString::number(*whole)) : std::nullopt;
}

} // namespace

namespace LookupRules {

LookupTerms terms(const QString& exchange, const QString& instrument)
{
    const int segmentId = getMarketSegmentID(exchange, instrument);
    for (const Contracts& row : contracts()) {
        if (!row.segments.contains(segmentId))
            continue;
        // An option has an expiry as well, so this flag sets both terms. On C_V_NSE_DERIVATIVES,
        // OPTIDX gives expiry and option, FUTIDX expiry only. On C_V_MCX_DERIVATIVES, OPTIDX gives
        // neither, because that row's only option is OPTCUR.
        const bool isOption = isIn(row.options, instrument);
        return {.expiry = isOption || isIn(row.futures, instrument), .option = isOption};
    }
    return {};
}

QStringList optionTypes(const QString& exchange, const QString& instrument)
{
    const bool isCurrency = instrument == C_S_INSTRUMENT_OPTCUR_TEXT;
    // Currency options on the two exchanges named here fall through to the next test and offer two
    // types instead of four.
    if (isCurrency && exchange != C_S_MSX_EXCHANGE_TEXT && exchange != C_S_BSECDX_EXCHANGE_TEXT)
        return {C_S_CA_VALUE, C_S_PA_VALUE, C_S_CE_VALUE, C_S_PE_VALUE};
    if (isCurrency || instrument == C_S_INSTRUMENT_OPTIDX_TEXT || instrument == C_S_INSTRUMENT_OPTSTK_TEXT)
        return {C_S_CE_VALUE, C_S_PE_VALUE};
    return {QString()};
}

bool IsValidSybmolChar(QStringView text)
{
    return text.isEmpty() || IsAlphaNumericForProfile(text);
}

std::optional<LookupFault> validateData(const LookupInput& input)
{
    const LookupInput tidy = tidied(input);
    // Looks at the tidied text, so a symbol or code made up of blanks counts as empty.
    if (tidy.name.isEmpty() && tidy.symbol.isEmpty() && tidy.code.isEmpty())
        return LookupFault{u"Please enter Name or Symbol or Code."_s};
    const auto [checksExpiry, checksStrike] =
        checksOf(getMarketSegmentID(tidy.exchange, tidy.instrument), tidy.instrument);
    // The checks that apply have all run by the time the list is built; its order decides which
    // fault is reported. A one-letter name together with a bad date reports the name. The code
    // isn't checked here but in criteria.
    for (const auto& fault : {validateName(input.name), validateSymbol(tidy.symbol),
                              checksExpiry ? validateExpiryDate(tidy.expiryDate) : std::nullopt,
                              checksStrike ? validateStrikePrice(tidy.strikePrice) : std::nullopt}) {
        if (fault)
            return fault;
    }
    return {};
}

std::optional<Scrip> criteria(const LookupInput& input)
{
    const LookupInput tidy = tidied(input);
    const int segmentId = getMarketSegmentID(tidy.exchange, tidy.instrument);
    // For these two segments the record carries another instrument name than the one chosen. The
    // id, the option test and the expiry test below still go by the chosen name.
    const bool spotIsCom = segmentId == C_V_DGCX_SPOT || segmentId == C_V_BFX_SPOT;

    Scrip scrip;
    scrip.setMarketSegmentId(segmentId);
    scrip.setExchangeName(tidy.exchange);
    scrip.setInstrumentName(spotIsCom ? QString(C_S_INSTRUMENT_MCXFUTSPT_TEXT) : tidy.instrument);
    // Set by hand, like the segment id and exchange name, because the setters of Scrip derive
    // nothing.
    scrip.setInstrumentId(getInstrumentId(tidy.instrument, segmentId));
    scrip.setSecurityDesc(tidy.name);
    scrip.setSymbol(tidy.symbol);
    // The option type is set in either case. An empty one still makes hasOptionType() true, which
    // differs from never having been set; the same holds for name and symbol.
    const bool hasOptionType = holds(optionBearing, segmentId) && isIn(options, tidy.instrument);
    scrip.setOptionType(hasOptionType ? tidy.optionType : QString());
    // For other instruments, such as COM, a typed expiry is dropped and the field stays unset.
    if (isIn(dated, tidy.instrument))
        scrip.setExpiryDate(tidy.expiryDate);
    if (const auto strike = wireStrike(tidy.strikePrice, segmentId, tidy.instrument))
        scrip.setStrikePrice(*strike);
    if (!tidy.code.isEmpty()) {
        // Also gives no search for a code from which no integer can be read. The upper limit
        // protects the narrowing to int below: with a 32-bit int, 2147483647 passes and 2147483648
        // doesn't. Without a code the token keeps its default of -1.
        const auto token = leadingInteger(tidy.code);
        if (!token || *token > std::numeric_limits<int>::max())
            return {};
        scrip.setTokenNo(int(*token));
    }
    return scrip;
}

} // namespace LookupRules
