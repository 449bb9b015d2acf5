/*
 * Looks for mapped segment ids among those the user is allowed; one match is enough, and a user
 * with no segments gets false from both tests.
 */
#include "bl/trading/watch/ExchangeTests.h"

#include "bl/user/User.h"
#include "common/Segments.h"

using namespace Constants;

namespace {

bool hasAny(const User& user, std::initializer_list<int> mappedSegmentIds)
{
    return std::ranges::any_of(mappedSegmentIds, [&](int id) { return user.iExchangeAllowed.contains(id); });
}

} // namespace

bool ifADXDFM(const User& user)
{
    return hasAny(user, {C_V_MAPPED_ADX_CASH, C_V_MAPPED_DFM_CASH});
}

bool ifDGCXGBOT(const User& user)
{
    return hasAny(
        user, {C_V_MAPPED_DGCX_SPOT, C_V_MAPPED_DGCX_DERIVATIVES, C_V_MAPPED_GBOT_SPOT, C_V_MAPPED_GBOT_DERIVATIVES});
}
