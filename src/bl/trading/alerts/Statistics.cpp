#include "bl/trading/alerts/Statistics.h"

#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/reports/ReportsBL.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/Segments.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/Parser.h"

#include <QtNumeric>

#include <algorithm>
#include <array>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace Statistics {
namespace {

int kindOf(Ranking ranking)
{
    constexpr std::array kinds{C_V_GAINERS, C_V_LOSERS, C_V_BYVOLUME, C_V_BYVALUE};
    return kinds[std::size_t(ranking)];
}

bool isMeantFor(QStringView message, Ranking ranking, const StatisticsMarket& picked)
{
    const auto number = [message](int tag) { return leadingInteger(FindValueInString(message, tag)); };
    if (!isByChange(ranking))
        return number(C_V_TAG_BCASTREQTYPE) == kindOf(ranking);
    return number(C_V_TAG_MKTSEGID) == picked.MarketSegId && number(C_V_TAG_MARKETTYPE) == toInt(picked.MarketType);
}

/// Exact, where reals would make 100.10 less 100.00 a shade under 0.10.
QString difference(const QString& price, const QString& close, int decimals)
{
    const QString factor = u'1' + QString(decimals, u'0');
    const auto minuend = convertToWholeNumber(price, factor);
    const auto subtrahend = convertToWholeNumber(close, factor);
    qint64 change = 0;
    if (!minuend || !subtrahend || qSubOverflow(*minuend, *subtrahend, &change))
        return {};
    return ConvertToDecimal(change, decimals, decimals);
}

RankedInstrument readRecord(const QStringList& fields, int segmentId, Ranking ranking)
{
    const auto value = [&fields](int tag) { return FindValue(fields, tag); };
    const ScripPtr scrip = Scrip::createScripFromDetails(
        segmentId, toInt(value(C_V_TAG_SCRIPTOKEN)), value(C_V_TAG_SYMBOL), value(C_V_TAG_SERIES),
        value(C_V_TAG_EXPIRYDATE), value(C_V_TAG_STRIKEPRICE), value(C_V_TAG_OPTIONTYPE),
        value(C_V_TAG_INSTRUMENT_NAME), value(C_V_TAG_DECIMALLOCATOR));
    const DecimalDetails decimals = decimalsOf(*scrip);
    const int shown = decimals.RoundOffDecimalDigits;

    RankedInstrument row{.scripDesc = scrip->description()};
    if (isByChange(ranking)) {
        const QString indicator = value(C_V_TAG_CHANGEINDICATOR);
        row.LTP = ConvertToDecimal(value(C_V_TAG_LTP), decimals);
        row.change = difference(row.LTP, ConvertToDecimal(value(C_V_TAG_PREVCLOSEPRICE), decimals), shown);
        if (ranking == Ranking::Gainers)
            row.change.prepend(indicator);
        row.perChange = u"%1 %2 %"_s.arg(indicator, value(C_V_TAG_PERCENTAGECHANGE));
        return row;
    }

    row.LTP = ConvertToDecimal(toInt64(value(C_V_TAG_LTP)), decimals);
    if (ranking == Ranking::Volume)
        row.traded = value(C_V_TAG_VOLUME);
    else if (const auto amount = leadingReal(value(C_V_TAG_VALUE)))
        row.traded = RoundOff(FormatDecimal(*amount, shown), C_V_ALLOWED_DECIMALS);
    return row;
}

bool movedTheOtherWay(const QStringList& fields, Ranking ranking)
{
    return isByChange(ranking)
           && FindValue(fields, C_V_TAG_CHANGEINDICATOR).contains(ranking == Ranking::Gainers ? u'-' : u'+');
}

} // namespace

bool isByChange(Ranking ranking)
{
    return ranking == Ranking::Gainers || ranking == Ranking::Losers;
}

int replyCode(Ranking ranking)
{
    return isByChange(ranking) ? C_V_MSGCODES_TOPGAINERSLOSERSRESPONSE : C_V_MSGCODES_MOSTACTIVESECURITIESRESPONSE;
}

bool isInstrumentLocked(int exchangeId)
{
    constexpr std::array locked{C_V_MCX_DERIVATIVES, C_V_NCDEX_DERIVATIVES, C_V_NSEL_DERIVATIVES, C_V_NMCE_DERIVATIVES,
                                C_V_DFM_CASH,        C_V_ADX_CASH,          C_V_GBOT_DERIVATIVES};
    return std::ranges::count(locked, exchangeId) > 0;
}

bool takesGroup(const QString& exchangeLabel, const QString& instrumentLabel)
{
    return exchangeLabel == u"BSE"
           && (instrumentLabel == C_S_INSTRUMENT_EQUITIES_TEXT || instrumentLabel == C_S_INSTRUMENT_EQUITY_TEXT);
}

void request(Session& session, Ranking ranking, const StatisticsMarket& market, const QString& group)
{
    const auto send = isByChange(ranking) ? ReportsBL::SendTopGainerRequest : ReportsBL::SendMostActiveSecurities;
    send(session, kindOf(ranking), market.MarketSegId, toInt(market.MarketType), group.toUpper());
}

StatisticsReply read(QStringView message, Ranking ranking, const StatisticsMarket& picked)
{
    if (!isMeantFor(message, ranking, picked))
        return {};
    const qsizetype start = message.indexOf(u"|7=");
    if (start < 0)
        return {StatisticsReply::Outcome::NoData, true};

    const int segmentId = toInt(FindValueInString(message, C_V_TAG_MKTSEGID));
    StatisticsReply reply{StatisticsReply::Outcome::Records};
    for (const QStringView record : Parser::pieces(message.sliced(start + 1), u'|')) {
        if (record.isEmpty())
            break;
        const QStringList fields = record.toString().split(u'$');
        if (movedTheOtherWay(fields, ranking)) {
            reply.rows.clear();
            break;
        }
        reply.namesPicks = true;
        reply.rows << readRecord(fields, segmentId, ranking);
    }
    return reply;
}

} // namespace Statistics
