#include "standin/InstrumentDesk.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

/// A criterion that is absent or empty matches everything.
bool hasTerms(const Instrument& instrument, const Request& request)
{
    const auto matches = [&](int tag, const Word& value) {
        return request.value(tag).isEmpty() || request.value(tag).compare(value, Qt::CaseInsensitive) == 0;
    };
    return matches(43, instrument.kind) && matches(32, instrument.series) && matches(7, instrument.token)
           && matches(33, instrument.expiry) && matches(34, instrument.strike) && matches(35, instrument.optionType);
}

/// Reference data travels as "label$value". The terminal shows the first field in sixteenth place.
QString labelled(const Fields& fields)
{
    return fields.joined().replace(u'=', u'$');
}

QString securityInformation(const Instrument& share)
{
    return labelled({
        {"Call Auction", "No"},
        {"Security Name", share.name},
        {"ISIN", share.isin},
        {"Face Value", "10.00"},
        {"Issued Capital", 250000LL * share.token},
        {"Instrument Type", share.kind},
        {"Market Lot", share.lot},
        {"Price Tick", share.priceText(share.tick)},
        {"Ex Date", "NA"},
        {"Purpose", "Annual general meeting"},
        {"Start Date", "NA"},
        {"End Date", "NA"},
        {"Margin", "12.50"},
        {"Exposure Multiplier", "1.00"},
        {"Pre-Open", "Yes"},
        {"Special Pre-Open", "No"},
        {"Quantity Freeze", 100000},
    });
}

Fields contractFields(const Instrument& contract)
{
    Fields fields{
        {"Exposure Multiplier", "1.00"},
        {"Contract Name", contract.name},
        {"Underlying Asset", contract.symbol},
        {"Market Lot", contract.lot},
        {"Price Tick", contract.priceText(contract.tick)},
        {"Price Quote", "1 unit"},
        {"Maturity", contract.expiry},
        {"Start Date", "NA"},
        {"End Date", contract.expiry},
        {"Ex Date", "NA"},
        {"Delivery Start Date", contract.expiry},
        {"Delivery End Date", contract.expiry},
        {"Tender Start Date", "NA"},
        {"Tender End Date", "NA"},
        {"Intention Period Date", "NA"},
        {"Margin", "15.00"},
    };
    if (contract.segment == Mcx || contract.segment == Ncdex) {
        fields.add({{"Initial Buy Margin", "5.00"},
                    {"Initial Sell Margin", "5.25"},
                    {"Special Buy Margin", "1.00"},
                    {"Special Sell Margin", "1.25"},
                    {"Tender Buy Margin", "2.00"},
                    {"Tender Sell Margin", "2.25"},
                    {"Delivery Unit", "1 lot"},
                    {"Largest Order Quantity", 500},
                    {"Largest Order Value", 50000000}});
    }
    if (contract.segment == Ncdex) {
        fields.add({{"Additional Buy Margin", "3.00"},
                    {"Additional Sell Margin", "3.25"},
                    {"Special Cash Buy Margin", "0.50"},
                    {"Special Cash Sell Margin", "0.75"},
                    {"Pre-Expiry Buy Margin", "1.50"},
                    {"Pre-Expiry Sell Margin", "1.75"}});
    }
    return fields;
}

} // namespace

InstrumentDesk::InstrumentDesk(Server& server, const Market& market)
    : m_market(market)
{
    const auto byMappedId = [&market](const Request& request) {
        return market.find(segmentOfMappedId(int(request.number(1))), request.number(7));
    };
    server.serve(125, [this](const Request& request) { request.answer(lookUp(request)); });
    server.serve(-11, [byMappedId](const Request& request) {
        const Instrument* share = byMappedId(request);
        request.answer(share ? securityInformation(*share) : QString());
    });
    server.serve(-12, [this](const Request& request) { request.answer(contractInformation(request)); });
    server.serve(-47, [](const Request& request) { request.answer(u"0|0"_s); });
    server.serve(-55, [byMappedId](const Request& request) {
        const Instrument* contract = byMappedId(request);
        request.answer(contract && contract->banned ? u"1"_s : u"0"_s);
    });
    server.serve(-54, [this](const Request& request) { request.answer(marginPlusRanges(request)); });
}

QString InstrumentDesk::lookUp(const Request& request) const
{
    QStringList records;
    for (const Instrument& listed : m_market.instruments()) {
        if (listed.segment == request.number(1) && hasTerms(listed, request)
            && listed.symbol.startsWith(request.value(30), Qt::CaseInsensitive)
            && listed.name.contains(request.value(50), Qt::CaseInsensitive))
            records << listed.record().joined(u'$');
    }
    const qsizetype pages = (records.size() + pageSize - 1) / pageSize;
    QStringList page = records.mid(request.value(39).toUShort() * qsizetype(pageSize), pageSize);
    page.prepend(Fields{{39, request.number(39)}, {40, pages}, {36, page.size()}}.joined());
    return page.join(u'|');
}

QString InstrumentDesk::contractInformation(const Request& request) const
{
    for (const Instrument& listed : m_market.instruments()) {
        if (mappedId(listed.segment) == request.number(1) && listed.symbol == request.value(31)
            && hasTerms(listed, request))
            return labelled(contractFields(listed));
    }
    return {};
}

QString InstrumentDesk::marginPlusRanges(const Request& request) const
{
    const Instrument* instrument = m_market.find(request.number(1), request.number(7));
    if (!instrument || instrument->strike != 0)
        return u"0|1|Margin Plus is not allowed for this scrip."_s;
    const QString range =
        instrument->priceText(instrument->lowerLimit()) + u'|' + instrument->priceText(instrument->upperLimit());
    return u"%1|0|%2|%2"_s.arg(marginPlusKind).arg(range);
}

} // namespace standin
