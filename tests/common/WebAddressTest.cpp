/*
 * Pins which typed addresses become a web link: http and https pass, an address without a scheme
 * gets http, and other schemes or local paths are refused.
 */
#include "common/WebAddress.h"

#include <gtest/gtest.h>

TEST(WebAddress, OnlyWebPagesPass)
{
    // In "broker.example:8080/a" the part before the colon must be taken as a host, not as a
    // scheme.
    const std::pair<QString, QString> cases[]{
        {"https://broker.example/a?b=c%7Cd", "https://broker.example/a?b=c%7Cd"},
        {" HTTP://broker.example ", "http://broker.example"},
        {"www.broker.example", "http://www.broker.example"},
        {"broker.example:8080/a", "http://broker.example:8080/a"},
        {"broker.example/go?to=ftp://x", "http://broker.example/go?to=ftp://x"},
        {"file:///bin/sh", ""},
        {"smb://host/share", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@broker.example", ""},
        {"/etc/passwd", ""},
        {"", ""},
    };
    for (const auto& [address, opened] : cases)
        EXPECT_EQ(Utilities::webAddress(address).value_or(QUrl()).toString(QUrl::FullyEncoded), opened);
}
