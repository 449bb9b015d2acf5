/*
 * Reads one input as market status, as reference data, as instruments and as quotes. The
 * instruments feed the last step: they fill a watch list, which then takes the same text as its
 * quotes. Each reader is held to a property that needs no second parser, such as a count of bars
 * or the same result twice.
 */
#include "Fuzz.h"
#include "SilentHost.h"
#include "bl/trading/instruments/InstrumentInfo.h"
#include "bl/trading/instruments/Market.h"
#include "bl/trading/marketdata/Depth.h"
#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/watch/QuoteList.h"
#include "bl/user/Session.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

QList<ScripPtr> readInstruments(const QString& text)
{
    // The text is tried with both separators, so there are two instruments to check even when it
    // holds no profile.
    QList<ScripPtr> scrips{Scrip::createScrip(text, u"|"_s), Scrip::createScrip(text, u"$"_s)};
    if (const auto profile = Profile::createProfile(text))
        scrips += profile->alScripList;
    for (const ScripPtr& scrip : std::as_const(scrips))
        require(scrip->getScripDesc() == scrip->description(), "an instrument has one description");

    const ProfileReply reply = ProfileReply::ofUpdate(text);
    // Comparing two booleans with != demands that exactly one is true: done with an id, or not
    // done without one.
    require((reply.outcome == ProfileReply::Outcome::Done) != reply.saved.sProfileId.isEmpty(),
            "a list is saved exactly when it has an id");
    return scrips;
}

void readMarketStatus(const QString& text)
{
    SilentHost host;
    Session session(host);
    session.user = makeOwned<User>();
    session.user->iExchangeAllowed = {C_V_MAPPED_NSE_CASH,        C_V_MAPPED_NSE_DERIVATIVES, C_V_MAPPED_BSE_CASH,
                                      C_V_MAPPED_MCX_DERIVATIVES, C_V_MAPPED_MSX_CASH,        C_V_MAPPED_OFS_IPO_BONDS};
    session.user->iLoginAllowed = session.user->iExchangeAllowed;

    Market::setMarketStatusData(session, text);
    // This is a copy, so the second call cannot change what it is compared with.
    const QList<MarketStatusRow> rows = session.alMarketStatus;
    Market::setMarketStatusData(session, text);
    require(session.alMarketStatus == rows, "a repeated status changes nothing");
}

void readReferenceData(const QString& text)
{
    for (const int mappedId : {C_V_MAPPED_NSE_CASH, C_V_MAPPED_MCX_DERIVATIVES, C_V_MAPPED_NCDEX_DERIVATIVES}) {
        Scrip scrip;
        scrip.setMapMarketSegmentId(mappedId);
        const auto info = InstrumentInfo::read(text, scrip);
        const auto captioned = std::ranges::count_if(info.acDetails + info.marginDetails,
                                                     [](const InfoSlot& slot) { return !slot.caption.isEmpty(); });
        // A text with n bars has n + 1 fields at most: "a|b" can fill two captions, and a third
        // would show a field again. Both lists are counted together, so a field may not appear
        // once in each either.
        require(captioned <= text.count(u'|') + 1, "no field is shown twice");
    }
}

void readQuotes(const QString& text, const QList<ScripPtr>& scrips)
{
    QuoteList list;
    list.load(scrips, false);
    list.processMarketWatchResponse(text);

    for (const MWRObjectPtr& row : list.rows()) {
        require(row->sLTP.contains(u'.') && row->sBuyPrice.contains(u'.'), "a price is shown with its point");
        // A row that no record in the text matches must still have the values it was loaded with.
        if (FeedRecords::matching(text, ScripKey::of(*row->oScrip)).isEmpty())
            require(row->iChange == 0 && row->sBuyQty == u"0", "a row takes only its own records");
    }
    const Depth depth = Depth::read(text);
    require(std::max(depth.buy.size(), depth.sell.size()) <= Depth::levelsPerSide, "a side has five levels at most");
}

} // namespace

// The quotes go to the instruments read from the same input, so that they meet every segment and locator.
void fuzz(QByteArrayView input)
{
    // This bounds the work for one input; mid() gives what there is when the text names fewer
    // instruments.
    constexpr int watchListSize = 20;
    const QString text = QString::fromUtf8(input);
    readMarketStatus(text);
    readReferenceData(text);
    readQuotes(text, readInstruments(text).mid(0, watchListSize));
}
