/*
 * Turns the answers of three message reports into rows of text, and lists the exchanges by which
 * messages can be asked for. The three readers start from the closed records of an answer; order
 * rows then have their leading instrument fields replaced by one description, and exchange rows
 * get their bars back. The exchange list comes from matching the user's allowed exchanges and
 * instruments against a fixed table, and a name picked from it is later turned back into a segment
 * id.
 */
#include "bl/trading/news/Messages.h"

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/reports/ReportAnswer.h"
#include "common/AllowedLists.h"
#include "common/Numbers.h"
#include "common/Segments.h"

using namespace Qt::StringLiterals;
using namespace Utilities;

namespace {

namespace OrderMessage {
// Positions in an order message: 0 to 7 describe the instrument, 8 to 11 are the message's texts,
// and 12 is a locator that may be absent.
enum { Segment, InstrumentName, Symbol, Series, Token, Expiry, Strike, OptionType, FirstText, Locator = 12 };
}

QStringList orderRow(const QStringList& fields)
{
    using namespace OrderMessage;
    // The locator is read only when the record has exactly 13 fields; with any other count 100
    // takes its place. Other missing fields read as empty texts.
    const ScripPtr scrip = Scrip::createScripFromDetails(
        toInt(fields.value(Segment)), toInt(fields.value(Token)), fields.value(Symbol), fields.value(Series),
        fields.value(Expiry), fields.value(Strike), fields.value(OptionType), fields.value(InstrumentName),
        fields.size() == Locator + 1 ? fields[Locator] : u"100"_s);
    return QStringList{scrip->description()} + fields.mid(FirstText, Locator - FirstText);
}

enum class Instruments { Any, Equities, Derivatives };

/// The name that an exchange of the allowed list is offered under, for some of its instruments.
struct Offer {
    QStringView exchange;
    Instruments instruments;
    QStringView name;
};

// An exchange may have several rows, and each one that fits is offered: NSE with EQUITIES and
// FUTSTK gives both NSE CASH and NSE DERIVATIVES.
constexpr std::array offers{
    Offer{u"NSE", Instruments::Equities, u"NSE CASH"},
    Offer{u"NSE", Instruments::Derivatives, u"NSE DERIVATIVES"},
    Offer{u"BSE", Instruments::Equities, u"BSE CASH"},
    Offer{u"BSE", Instruments::Derivatives, u"BSE DERIVATIVES"},
    Offer{u"MCX", Instruments::Any, u"MCX FUTURES"},
    Offer{u"NCDEX", Instruments::Any, u"NCDEX FUTURES"},
    Offer{u"MCXSX", Instruments::Any, u"MCXSX FUTURES"},
    Offer{u"MCXSX", Instruments::Equities, u"MCXSX CASH"},
    Offer{u"MCXSX", Instruments::Derivatives, u"MCXSX DERIVATIVES"},
    Offer{u"NSEL", Instruments::Any, u"NSEL FUTURES"},
    Offer{u"NSECDS", Instruments::Any, u"NSECDS FUTURES"},
    Offer{u"BSECDS", Instruments::Any, u"BSECDS FUTURES"},
    Offer{u"NMCE", Instruments::Any, u"NMCE DERIVATIVES"},
    Offer{u"BFX", Instruments::Any, u"BFX"},
    Offer{u"DGCX", Instruments::Any, u"DGCX"},
    Offer{u"NSE-OTS", Instruments::Any, u"NSE-OTS"},
    Offer{u"ADX", Instruments::Any, u"ADX"},
    Offer{u"DFM", Instruments::Any, u"DFM"},
    Offer{u"BA", Instruments::Any, u"BA"},
};

bool covers(Instruments instruments, const QString& name)
{
    if (instruments == Instruments::Derivatives)
        return name == u"FUTIDX" || name == u"FUTSTK" || name == u"OPTIDX" || name == u"OPTSTK";
    return instruments == Instruments::Any || name == u"EQUITIES";
}

} // namespace

QList<QStringList> Messages::orderRows(const QString& answer)
{
    QList<QStringList> rows = ReportAnswer::closedRecords(answer);
    std::ranges::transform(rows, rows.begin(), orderRow);
    return rows;
}

QList<QStringList> Messages::brokerRows(const QString& answer)
{
    return ReportAnswer::closedRecords(answer);
}

QList<QStringList> Messages::exchangeRows(const QString& answer)
{
    QList<QStringList> rows = ReportAnswer::closedRecords(answer);
    for (QStringList& fields : rows) {
        // A bar in the text would have closed the record.
        if (fields.size() > 1)
            fields[1].replace(u'~', u'|');
    }
    return rows;
}

PickList Messages::exchangeList(const QList<int>& exchangeAllowed)
{
    PickList list;
    // The allowed list sets the order, and the table orders the names within one exchange. An
    // exchange allowed without instruments gets no name, not even from an Any row, as there is
    // nothing to cover.
    for (const auto& allowed : readAllowedExchInst(getAllowedExchInst(true, true, true, true, exchangeAllowed))) {
        for (const Offer& offer : offers) {
            const auto isCovered = [&](const QString& name) { return covers(offer.instruments, name); };
            const PickItem item{offer.name.toString(), offer.name.toString()};
            if (offer.exchange == allowed.exchange && std::ranges::any_of(allowed.instruments, isCovered)
                && !list.contains(item))
                list.append(item);
        }
    }
    return list;
}

int Messages::mappedSegmentId(const QString& exchangeName)
{
    return getMappedMarketSegmentId(getMarketSegmentIDfromExchangeName(exchangeName));
}
