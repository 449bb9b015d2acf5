/*
 * Translates the ids of alert parameters and operators into display texts, and operator signs back
 * into ids. Two tables hold the pairs, and both id lookups share `textOfId`, which differs for
 * them by table alone.
 */
#include "common/AlertVocabulary.h"

#include "common/CodeTable.h"
#include "common/Numbers.h"

#include <array>

using namespace Constants;

namespace {

// An ordinary four-letter text and not a null string, so `isNull` and `isEmpty` do not detect a
// failed lookup.
constexpr QLatin1StringView unknown{"null"};

// Pairs each id with its text by name; an id added to the header needs a row here, or it reads as
// "null".
constexpr auto parameters = std::to_array<CodeText>({
    {C_V_SETALERTS_LTP, C_S_SETALERTS_LTP},
    {C_V_SETALERTS_BID, C_S_SETALERTS_BID},
    {C_V_SETALERTS_OFFER, C_S_SETALERTS_OFFER},
    {C_V_SETALERTS_LTQ, C_S_SETALERTS_LTQ},
    {C_V_SETALERTS_BIDQTY, C_S_SETALERTS_BIDQTY},
    {C_V_SETALERTS_OFFERQTY, C_S_SETALERTS_OFFERQTY},
    {C_V_SETALERTS_VOLUME, C_S_SETALERTS_VOLUME},
    {C_V_SETALERTS_VALUE, C_S_SETALERTS_VALUE},
    {C_V_SETALERTS_PERCENTCHANGE, C_S_SETALERTS_PERCENTCHANGE},
    {C_V_SETALERTS_ATP, C_S_SETALERTS_ATP},
    {C_V_SETALERTS_OPENINTEREST, C_S_SETALERTS_OPENINTEREST},
    {C_V_SETALERTS_OIPERCCHANGE, C_S_SETALERTS_OICHANGE},
    {C_V_SETALERTS_PREVCLOSE, C_S_SETALERTS_PREVCLOSE},
    {C_V_SETALERTS_HIGH, C_S_SETALERTS_HIGH},
    {C_V_SETALERTS_PREVHIGH, C_S_SETALERTS_PREVHIGH},
    {C_V_SETALERTS_LOW, C_S_SETALERTS_LOW},
    {C_V_SETALERTS_PREVLOW, C_S_SETALERTS_PREVLOW},
    {C_V_SETALERTS_OPENPRICE, C_S_SETALERTS_OPENPRICE},
    {C_V_SETALERTS_PREVOPEN, C_S_SETALERTS_PREVOPEN},
    {C_V_SETALERTS_PREVVOLUME, C_S_SETALERTS_PREVVOLUME},
    {C_V_SETALERTS_PREVVALUE, C_S_SETALERTS_PREVVALUE},
    {C_V_SETALERTS_52WEEKLOW, C_S_SETALERTS_52WEEKLOW},
    {C_V_SETALERTS_52WEEKHIGH, C_S_SETALERTS_52WEEKHIGH},
    {C_V_SETALERTS_PREVOI, C_S_SETALERTS_PREVOI},
    {C_V_SETALERTS_USEVALUE, C_S_SETALERTS_USEVALUE},
});

// Searched in both directions, so neither an id nor a sign may occur twice.
constexpr auto operators = std::to_array<CodeText>({
    {C_V_GREATER_THAN_EQUAL_TO_STR_ID, C_S_GREATER_THAN_EQUAL_TO_STR},
    {C_V_LESS_THAN_EQUAL_TO_STR_ID, C_S_LESS_THAN_EQUAL_TO_STR},
    {C_V_GREATER_THAN_STR_ID, C_S_GREATER_THAN_STR},
    {C_V_LESS_THAN_STR_ID, C_S_LESS_THAN_STR},
    {C_V_EQUAL_TO_STR_ID, C_S_EQUAL_TO_STR},
});

// With the operators, "3" gives "<", while "9" has no row and "abc" has no number, so both give
// "null".
QString textOfId(std::span<const CodeText> table, const QString& id)
{
    // Both tables have an id 0, which a text without a number must not be taken for.
    const auto number = Utilities::leadingInteger(id);
    return number ? Utilities::textOfCode(table, *number, unknown) : unknown;
}

} // namespace

namespace Utilities {

// The same id means something else in each table: "3" is "Last Traded Quantity" here and "<" in
// `getOperatorString`.
QString getParamString(const QString& parameterId)
{
    return textOfId(parameters, parameterId);
}

QString getOperatorID(const QString& sign)
{
    const auto id = codeOfText(operators, sign);
    // The id 0 of ">=" is a valid result: the test asks whether a code was found, not whether it
    // is nonzero.
    return id ? QString::number(*id) : unknown;
}

QString getOperatorString(const QString& operatorId)
{
    return textOfId(operators, operatorId);
}

} // namespace Utilities
