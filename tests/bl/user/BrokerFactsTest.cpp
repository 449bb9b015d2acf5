/*
 * Checks that a bar closes each record: unclosed text such as "BSE$Equity" or "404" is dropped, a
 * closed record with too few fields gets empty ones, and surplus fields are ignored.
 */
#include "bl/user/BrokerFacts.h"

#include <gtest/gtest.h>

using namespace BrokerFacts;

TEST(BrokerFacts, ARecordEndsInABarAndMayLackFields)
{
    EXPECT_EQ(readExchangeTimings("NSE$Equity$Normal$09:15$15:30|MCX|BSE$Equity"),
              (QList<ExchangeTiming>{{"NSE", "Equity", "Normal", "09:15", "15:30"}, {"MCX", "", "", "", ""}}));
    EXPECT_EQ(readMemberships("NSE$90001$ZZB1$more|BSE|"),
              (QList<Membership>{{"NSE", "90001", "ZZB1"}, {"BSE", "", ""}}));
    EXPECT_TRUE(readMemberships("404").isEmpty());
    EXPECT_TRUE(readMemberships({}).isEmpty());
}
