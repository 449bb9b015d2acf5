#include "bl/user/SessionIndices.h"

#include "bl/user/User.h"
#include "common/Delimiters.h"
#include "common/Instruments.h"
#include "common/LocalStore.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Settings.h"

#include <QJsonArray>

#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto listKey = "aIndexList"_L1;

struct DefaultIndex {
    bool* present;
    /// The mapped segment that a user must have, which is not always the one the index is quoted in.
    int allowedSegment;
    int quotedSegment;
    int token;
    QLatin1StringView exchange;
    QLatin1StringView description;
};

// clang-format off
constexpr std::array defaultIndices{
    DefaultIndex{&bIS_NIFTY,      C_V_MAPPED_NSE_CASH,          C_V_MAPPED_NSE_CASH,        C_V_SP_CNX_NIFTY,
                 C_S_NSE_EXCHANGE_TEXT,   C_S_SP_CNX_NIFTY},
    DefaultIndex{&bIS_SENSEX,     C_V_MAPPED_BSE_CASH,          C_V_MAPPED_BSE_CASH,        C_V_SENSEX,
                 C_S_BSE_EXCHANGE_TEXT,   C_S_SENSEX},
    DefaultIndex{&bIS_MCX_COMDEX, C_V_MAPPED_MCX_DERIVATIVES,   C_V_MAPPED_MCX_DERIVATIVES, C_V_MCX_COMDEX,
                 C_S_MCX_EXCHANGE_TEXT,   C_S_MCX_COMDEX},
    DefaultIndex{&bIS_MCXSX10,    C_V_MAPPED_MSX_CASH,          C_V_MAPPED_MSX_CASH,        C_V_MCXSX10,
                 C_S_MSX_EXCHANGE_TEXT,   C_S_MCXSX10},
    DefaultIndex{&bIS_NCDEX_AGRI, C_V_MAPPED_NCDEX_DERIVATIVES, C_V_MAPPED_NCDEX_SPOT,      C_V_NCDEX_AGRI,
                 C_S_NCDEX_EXCHANGE_TEXT, C_S_NCDEX_AGRI},
    DefaultIndex{&bIS_FSX40,      C_V_MAPPED_MSX_FAO,           C_V_MAPPED_MSX_CASH,        C_V_FSX40,
                 C_S_MSX_EXCHANGE_TEXT,   C_S_FSX40},
    DefaultIndex{&bIS_DFM,        C_V_MAPPED_DFM_CASH,          C_V_MAPPED_DFM_CASH,        C_V_DFM,
                 C_S_DFM_EXCHANGE_TEXT,   C_S_DFM_EXCHANGE_TEXT},
    DefaultIndex{&bIS_ADX,        C_V_MAPPED_ADX_CASH,          C_V_MAPPED_ADX_CASH,        C_V_ADX,
                 C_S_ADX_EXCHANGE_TEXT,   C_S_ADX_EXCHANGE_TEXT},
};
// clang-format on

QList<IndexObject> defaults()
{
    QList<IndexObject> indices;
    for (const DefaultIndex& index : defaultIndices) {
        if (*index.present) {
            indices.append({.MarketSegmentId = QString::number(index.quotedSegment),
                            .Token = QString::number(index.token),
                            .Symbol = index.exchange,
                            .Description = index.description,
                            .ExchangeName = index.exchange,
                            .IsDefault = u"1"_s,
                            .Selected = 1});
        }
    }
    return indices;
}

} // namespace

namespace SessionIndices {

QList<IndexObject> saved()
{
    QList<IndexObject> indices;
    for (const auto& record : LocalStore::read(SAVED_INDEX_LIST).value(listKey).toArray())
        indices.append(IndexObject::fromJson(record.toObject()));
    return indices;
}

QList<IndexObject> offered(const QString& brokerList)
{
    QList<IndexObject> indices;
    for (const QString& entry : brokerList.split(C_S_MULTIRESP_DELIMITER)) {
        const QStringList fields = entry.split(C_S_COMMA_DELIMITER);
        if (fields.size() < 2)
            continue;
        indices.append({.MarketSegmentId = fields[0],
                        .Token = fields[1],
                        .Symbol = fields.value(2),
                        .Description = fields.value(3),
                        .ExchangeName = Utilities::getExchangeNameFromMapMktSegId(Utilities::toInt(fields[0])),
                        .IsDefault = fields.value(4)});
    }
    return indices;
}

bool contains(const QList<IndexObject>& indices, const IndexObject& index)
{
    return std::ranges::any_of(indices, [&index](const IndexObject& other) { return index.isSameIndex(other); });
}

void raisePresenceFlags(const QList<int>& exchangeAllowed)
{
    for (const DefaultIndex& index : defaultIndices)
        *index.present |= exchangeAllowed.contains(index.allowedSegment);
}

void getIndexListDetails(User& user)
{
    QList<IndexObject> indices = saved();
    if (indices.isEmpty()) {
        indices = defaults();
    } else {
        // A broker that offers no list offers none of the saved indices, so the next login starts from the defaults.
        const QList<IndexObject> onOffer = offered(user.bIndexListString);
        indices.removeIf([&onOffer](const IndexObject& index) { return !contains(onOffer, index); });
    }
    setIndexListArray(user, indices);
}

void setIndexListArray(User& user, const QList<IndexObject>& indices)
{
    user.aIndexList = indices;
    QJsonArray records;
    for (const IndexObject& index : indices)
        records.append(index.toJson());
    LocalStore::write(SAVED_INDEX_LIST, {{listKey, records}});
}

} // namespace SessionIndices
