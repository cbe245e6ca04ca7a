/*
 * Checks interpolation in tables stored as flat arrays, with one key or with a row and a column
 * key, and in separate lists of x and y. Outside the keys the table functions hold the end value
 * or, with the flag set, extend the nearest bracket.
 */
#include <gtest/gtest.h>

#include "foundation/interpolation.h"
#include "foundation/memory.h"

namespace {

struct Column_Case {
    double x;
    int extrapolate;
    double expected;
};

TEST(TableColumnInterpolate, RisingKeysClampOrExtrapolate) {
    // Rows of stride 2: key, value.
    const double table[] = {0, 0, 10, 100, 20, 400};
    // 25 extends the bracket 10..20: 400 + 5 * 30 = 550. The last row overshoots by 0.000005,
    // little enough to be extrapolated even without the flag.
    for (const Column_Case& c : {Column_Case{15, 0, 250},
                                 {25, 0, 400},
                                 {25, 1, 550},
                                 {-5, 0, 0},
                                 {-5, 1, -50},
                                 {20.000005, 0, 400.00015}}) {
        EXPECT_NEAR(Table_Column_Interpolate(table, 3, 2, c.x, 0, 1, c.extrapolate), c.expected,
                    1e-9)
            << c.x << " " << c.extrapolate;
    }
}

TEST(TableColumnInterpolate, FallingKeysStepsAndFlatBrackets) {
    const double falling[] = {20, 400, 10, 100, 0, 0};
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(falling, 3, 2, 15, 0, 1, 0), 250);
    // Value in the second column of rows of stride 3.
    const double step[] = {0, -1, 0, 10, -1, 1, 10, -1, 5};
    // The last two rows share key 10 but hold 1 and 5, so no slope exists and 1e100 is returned.
    EXPECT_EQ(Table_Column_Interpolate(step, 3, 3, 15, 0, 2, 1), 1e100);
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(step, 3, 3, -3, 0, 2, 1), -0.3);
    const double flat[] = {0, 7, 10, 7.000004};
    // Values 0.000004 apart count as equal, and the first is returned unchanged.
    EXPECT_EQ(Table_Column_Interpolate(flat, 2, 2, 5, 0, 1, 0), 7);
    // A table of one row has no bracket: its value, read within the table.
    EXPECT_EQ(Table_Column_Interpolate(flat, 1, 2, 5, 0, 1, 1), 7);
}

TEST(TableInterpolate2D, TwoByTwoTable) {
    // Corner, column keys 0 and 1; rows: key 0 -> 0, 1; key 1 -> 2, 3.
    const double table[] = {0, 0, 1, 0, 0, 1, 1, 2, 3};
    struct Case {
        double xr, xc;
        int extrapolate;
        double expected;
    };
    // For 2, 0.5 with the flag, the rows give 0.5 and 2.5 at the column key, and 0.5 + 2 * 2 =
    // 4.5.
    for (const Case& c :
         {Case{0.5, 0.5, 0, 1.5}, {2, 0.5, 0, 2.5}, {2, 0.5, 1, 4.5}, {0, 3, 0, 1}, {0, 3, 1, 3}}) {
        EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 2, c.xr, c.xc, c.extrapolate), c.expected)
            << c.xr << " " << c.xc << " " << c.extrapolate;
    }
}

TEST(TableInterpolate2D, FallingColumnKeysBracketTheirOwnWay) {
    // Column keys 30, 20, 10; one row key pair 0, 1 with equal rows.
    const double table[] = {0, 30, 20, 10, 0, 3, 2, 1, 1, 3, 2, 1};
    EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 3, 0.5, 15, 0), 1.5);
    EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 3, 0.5, 25, 0), 2.5);
    EXPECT_DOUBLE_EQ(Table_Interpolate_2D(table, 2, 3, 0.5, 40, 0), 3);
}

TEST(InterpolateTable, UnsortedPointsAndVerticalSteps) {
    const int blocks = Mem_Block_Count();
    const double xs[] = {3, 1, 2}, ys[] = {30, 10, 20};
    // Neighbours are found by value, not by position: 1.5 lies between the keys 1 and 2, which are
    // stored last.
    for (const auto& [x, expected] : {std::pair{1.5, 15.0}, {0.0, 0.0}, {4.0, 40.0}})
        EXPECT_DOUBLE_EQ(Interpolate_Table(3, xs, ys, x), expected) << x;

    const double step_x[] = {1, 1}, step_y[] = {5, 7}, same_y[] = {5, 5};
    EXPECT_EQ(Interpolate_Table(2, step_x, step_y, 1), 1e100);
    EXPECT_EQ(Interpolate_Table(2, step_x, step_y, -1), -1e100);
    EXPECT_EQ(Interpolate_Table(2, step_x, same_y, 1), 5);
    EXPECT_EQ(Interpolate_Table(1, xs, ys, 9), 30);
    EXPECT_EQ(Interpolate_Table(0, xs, ys, 9), 0);
    // Working memory taken during the calls must be given back.
    EXPECT_EQ(Mem_Block_Count(), blocks);
}

}  // namespace
