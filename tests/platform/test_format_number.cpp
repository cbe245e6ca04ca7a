#include <gtest/gtest.h>

#include "platform/format_number.h"

namespace {

TEST(FormatNumber, ThreeFormsByFlags) {
    struct Case {
        double value;
        int flags, width, decimals;
        const char* text;
    } const cases[] = {
        // fixed decimals, right-aligned
        {12.345, 0, 8, 2, "   12.35"},
        {-0.004, 0, 6, 2, "  0.00"},  // no minus on a zero
        {1234.5, 0, 3, 1, "1234.5"},  // never cut
        // whole numbers
        {7.0, 16, 4, 3, "   7"},
        {2.5, 16, 2, 0, " 3"},  // half-way: away from zero
        {-0.125, 0, 0, 2, "-0.13"},
        // shortest text: the factors of a load combination
        {1.35, 882, 20, 2, "1.35"},
        {1.5, 882, 20, 2, "1.5"},
        {0.7, 882, 20, 2, "0.7"},
        {2.0, 882, 20, 2, "2"},
        {0.333333, 882, 20, 2, "0.33"},
        {-0.001, 882, 20, 2, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.flags, c.width, 5, c.decimals), c.text)
            << c.value << " flags " << c.flags;
}

TEST(FormatNumber, LargeValuesAndBoundedArguments) {
    EXPECT_EQ(formatNumber(1e20, 16, 0, 0, 0), "100000000000000000000");
    EXPECT_EQ(formatNumber(1.0, 0, 1000, 0, 99).size(), 255u);  // width 255, 15 decimals
}

}  // namespace
