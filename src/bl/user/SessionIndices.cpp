#include "bl/user/SessionIndices.h"

#include "bl/user/User.h"
#include "common/Delimiters.h"
#include "common/Instruments.h"
#include "common/LocalStore.h"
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

bool isOffered(const IndexObject& index, const QString& brokerList)
{
    return std::ranges::any_of(brokerList.split(C_S_MULTIRESP_DELIMITER), [&index](const QString& entry) {
        const QStringList fields = entry.split(C_S_COMMA_DELIMITER);
        return index.isSameIndex({.MarketSegmentId = fields.value(0), .Token = fields.value(1)});
    });
}

} // namespace

namespace SessionIndices {

void raisePresenceFlags(const QList<int>& exchangeAllowed)
{
    for (const DefaultIndex& index : defaultIndices)
        *index.present |= exchangeAllowed.contains(index.allowedSegment);
}

void getIndexListDetails(User& user)
{
    const QJsonArray saved = LocalStore::read(SAVED_INDEX_LIST).value(listKey).toArray();
    QList<IndexObject> retained;
    for (const auto& record : saved) {
        // A server that sends no list has not withdrawn anything.
        const IndexObject index = IndexObject::fromJson(record.toObject());
        if (user.bIndexListString.isEmpty() || isOffered(index, user.bIndexListString))
            retained.append(index);
    }
    setIndexListArray(user, saved.isEmpty() ? defaults() : retained);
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
