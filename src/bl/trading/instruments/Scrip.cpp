/*
 * Builds instrument records, either from a delimited text of tagged fields or from separate
 * values. Both builders pass the contract terms through setTerms, which removes the servers'
 * fillers, then adjust them for equities, and call deriveIds once segment and instrument name are
 * final. The text builder also reads the session flags and stores the description; the other
 * leaves those at their defaults.
 */
#include "bl/trading/instruments/Scrip.h"

#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

// The values of tag 462.
constexpr int specialPreOpenMarker = 1;
constexpr int callAuctionMarker = 2;

/// Instrument records name the sessions outright; order and trade rows imply them by the kind of order.
void readSessionFlags(Scrip& scrip, int marker, int preOpenFlag, int preOrder)
{
    const bool preOpenOrder = preOrder == C_V_PREOPEN_LMT || preOrder == C_V_PREOPEN_MKT;
    const bool specialOrder = preOrder == C_V_SPOS_PREOPEN_LMT || preOrder == C_V_SPOS_PREOPEN_MKT;
    const bool auctionOrder = preOrder == C_V_PCA_LMT || preOrder == C_V_PCA_MKT;
    // Without a pre-open order the record's own flag is kept as it is, whereas the two flags below
    // are reduced to 0 or 1.
    scrip.setPOS(preOpenOrder ? 1 : preOpenFlag);
    // Either source is enough. Marker 1 sets this flag and marker 2 the next one; a record with
    // marker 2 and a special pre-open order sets both.
    scrip.setSPOS(specialOrder || marker == specialPreOpenMarker ? 1 : 0);
    scrip.setPCA(auctionOrder || marker == callAuctionMarker ? 1 : 0);
}

} // namespace

ScripPtr Scrip::createScrip(const QString& record, const QString& delimiter)
{
    return createScripFromString(record, delimiter);
}

ScripPtr Scrip::createScripFromString(const QString& record, const QString& delimiter, int segmentId)
{
    const QStringList fields = record.split(delimiter);
    const auto text = [&fields](int tag) { return FindValue(fields, tag).trimmed(); };
    const auto number = [&fields](int tag) { return toInt(FindValue(fields, tag)); };

    auto scrip = std::make_shared<Scrip>();
    // The caller's segment must be in place before the test for C_V_MSX_CASH and before deriveIds,
    // as both depend on it.
    scrip->iMarketSegmentId = segmentId == -1 ? number(C_V_TAG_MKTSEGID) : segmentId;
    scrip->iTokenNo = number(C_V_TAG_SCRIPTOKEN);
    scrip->iAssetTokenNo = number(C_V_TAG_SCRIP_ASSET_TOKEN);
    scrip->sSymbol = text(C_V_TAG_SYMBOL);
    scrip->setTerms(text(C_V_TAG_SERIES), text(C_V_TAG_EXPIRYDATE), text(C_V_TAG_STRIKEPRICE), text(C_V_TAG_OPTIONTYPE),
                    text(C_V_TAG_INSTRUMENT_NAME));
    // Has to follow setTerms, which would otherwise write the record's own expiry and instrument
    // name back.
    if (scrip->iMarketSegmentId == C_V_MSX_CASH) {
        scrip->sExpiryDate = QString();
        scrip->sInstrumentName = C_S_INSTRUMENT_EQUITIES_TEXT;
    }
    scrip->sFII = number(C_V_TAG_FIIFLAG);
    scrip->sMarketLot = text(C_V_TAG_MARKETLOT);
    scrip->sPriceTick = text(C_V_TAG_PRICETICK);
    scrip->sSecurityDesc = text(C_V_TAG_SECURITY_DESC);
    scrip->setDecimalLocator(text(C_V_TAG_DECIMALLOCATOR));
    scrip->sISIN = text(C_V_TAG_ISIN);
    readSessionFlags(*scrip, number(C_V_TAG_SPOS), number(C_V_TAG_POS), number(C_V_TAG_PRE_ORDER));
    // Needs the final instrument name, because the instrument id is looked up from it together
    // with the segment.
    scrip->deriveIds();
    // Taken last, when the fields it may draw on are filled in. This stores the upper-case form; a
    // later getScripDesc replaces it with the text before upper-casing.
    scrip->sScripDesc = scrip->description();
    return scrip;
}

ScripPtr Scrip::createScripFromDetails(int segmentId, int token, const QString& symbol, const QString& series,
                                       const QString& expiryDate, const QString& strikePrice, const QString& optionType,
                                       const QString& instrumentName, const QString& decimalLocator,
                                       const QString& marketLot, const QString& priceTick)
{
    auto scrip = std::make_shared<Scrip>();
    scrip->iMarketSegmentId = segmentId;
    scrip->iTokenNo = token;
    scrip->sSymbol = symbol;
    scrip->setTerms(series, expiryDate, strikePrice, optionType, instrumentName);
    // Asks for the name after setTerms, so an empty instrument name, which becomes equities there,
    // loses its expiry too.
    if (const QString name = scrip->getInstrumentName();
        name == C_S_INSTRUMENT_EQUITIES_TEXT || name == C_S_INSTRUMENT_EQUITY_TEXT)
        scrip->sExpiryDate = QString();
    scrip->setDecimalLocator(decimalLocator);
    scrip->sMarketLot = marketLot;
    scrip->sPriceTick = priceTick;
    scrip->deriveIds();
    return scrip;
}

void Scrip::setDecimalLocator(const QString& locator)
{
    // A price is multiplied by the locator, so zero would wipe out every price. A text without a
    // number doesn't equal 0 here and is stored unchanged, which keeps an empty locator empty.
    sDecimalLocator = leadingInteger(locator) == 0 ? u"100"_s : locator;
}

// The servers have a filler of their own for each term that does not apply.
void Scrip::setTerms(const QString& series, const QString& expiryDate, const QString& strikePrice,
                     const QString& optionType, const QString& instrumentName)
{
    // Fillers become empty texts, but the optional fields count as set from here on: after a
    // builder has run, hasOptionType() is true even for an instrument without an option type.
    sSeries = series == u"XX" ? QString() : series;
    sExpiryDate = expiryDate == u"0" ? QString() : expiryDate;
    // A minus sign anywhere marks the strike as not applicable, so "-1" is dropped like "0", while
    // "150000" is kept.
    sStrikePrice = strikePrice == u"0" || strikePrice.contains(u'-') ? QString() : strikePrice;
    sOptionType = optionType == u"XX" ? QString() : optionType;
    sInstrumentName = instrumentName.isEmpty() ? QString(C_S_INSTRUMENT_EQUITIES_TEXT) : instrumentName;
}

void Scrip::deriveIds()
{
    // Reads the segment id and instrument name as they are now. Setting either of them later
    // leaves these three values as they were.
    sExchangeName = Utilities::getExchangeName(iMarketSegmentId);
    iMapMarketSegmentId = getMappedMarketSegmentId(iMarketSegmentId);
    iInstrumentId = Utilities::getInstrumentId(getInstrumentName(), iMarketSegmentId);
}
