/*
 * Checks how the first window is placed: in the middle of the free area at its preferred size, or
 * over the whole area if either side is too short.
 */
#include "ui/shell/FirstWindow.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* screen;
    QRect freeArea;
    QRect expected;
};

TEST(FirstWindow, TheDefaultSizeWhereItFitsAndElseTheWholeFreeArea)
{
    const QSize preferred(1024, 768);
    // In the first case x is (1920 - 1024) / 2 = 448 and y is 30 + (1050 - 768) / 2 = 171, as the
    // area's own offset counts too.
    const Case cases[] = {
        {"a large screen with a panel at the top", {0, 30, 1920, 1050}, {448, 171, 1024, 768}},
        {"the second of two screens, with a panel at the left", {1984, 0, 1856, 1080}, {2400, 156, 1024, 768}},
        {"a screen of just the default size", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {"a portrait tablet with a panel at the top", {0, 32, 768, 992}, {0, 32, 768, 992}},
        {"a portrait screen too short as well", {0, 0, 768, 700}, {0, 0, 768, 700}},
        {"a wide screen with a tall panel", {0, 0, 1366, 728}, {0, 0, 1366, 728}},
        {"a narrow screen", {0, 0, 1000, 900}, {0, 0, 1000, 900}},
        {"800 by 600 with a panel at the bottom", {0, 0, 800, 570}, {0, 0, 800, 570}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(firstWindowGeometry(each.freeArea, preferred), each.expected) << each.screen;
}

} // namespace
