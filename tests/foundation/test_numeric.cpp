/*
 * Checks rounding, small number helpers, the search for extremes and sorting. The cases
 * concentrate on the edges: ties in rounding, empty arrays, equal values and values at the
 * search's own start limits. The extreme searches also leave their results in a shared record,
 * Last_Extremes, which has to be read before the next search replaces it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/numeric.h"

namespace {

TEST(RoundToDecimals, ExtendedPrecisionDecidesNearTies) {
    struct Case {
        double x;
        int n;
        double want;
    };
    // A negative count of decimals rounds in front of the point: -1 takes 1234.5 to 1230.
    const Case cases[] = {
        {2.675, 2, 2.67},    // stored as 2.67499999999999982...
        {0.125, 2, 0.13},    // exact half: upwards
        {-0.125, 2, -0.12},  // upwards for negative values too
        {-2.5, 0, -2.0},
        {2.5, 0, 3.0},
        {1.005, 2, 1.0},  // stored just below 1.005
        {123.456789, 4, 123.4568},
        {-0.0004, 3, 0.0},
        {0.1234567890123456, 13, 0.1234567890123},
        {0.1234567890123456, 14, 0.12345678901235},  // through the text form
        {1234.5, -1, 1230.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.want) << c.x << " to " << c.n;
    // The comparison above tolerates a few units in the last place; this one demands the exact
    // double.
    EXPECT_EQ(Round_To_Decimals(2.675, 2), 2.67);
}

TEST(NumericTools, PowerDigitsSwap) {
    // A base that is not positive gives 0, so 0 to the power 0 is 0 and not 1, and the root of -8
    // is not a NaN.
    EXPECT_EQ(Power_Positive(0, 0), 0);
    EXPECT_EQ(Power_Positive(-8, 1.0 / 3), 0);
    EXPECT_EQ(Power_Positive(3, 2), 9);
    EXPECT_DOUBLE_EQ(Power_Positive(8, 1.0 / 3), 2);

    // The minus sign is not counted, and 0 has one digit.
    const std::pair<int, int> digits[] = {{0, 1},  {9, 1},         {10, 2},        {-5, 1},
                                          {99, 2}, {100000000, 9}, {999999999, 10}};
    for (auto [a, n] : digits) EXPECT_EQ(Count_Integer_Digits(a), n) << a;

    double a = 1, b = 2;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(Extremes, FirstOfEqualExtremesWins) {
    const double v[] = {3, 1, 1};
    // The last argument selects the smallest (0) or the largest (1). The value 1 stands at
    // positions 1 and 2, and the first is returned.
    EXPECT_EQ(Index_Of_Extreme(3, v, 0), 1);
    EXPECT_EQ(Index_Of_Extreme(3, v, 1), 0);
    EXPECT_EQ(Index_Of_Extreme(1, v, 0), 0);
    EXPECT_EQ(Index_Of_Extreme(0, v, 1), 0);

    const double w[] = {2, 5, 5, -1};
    EXPECT_EQ(Array_Max_Index(4, w), 1);
    // Filled by the search for the maximum just above: one pass finds both extremes.
    EXPECT_EQ(Last_Extremes.index_of_smallest, 3);
    EXPECT_EQ(Array_Min_Value(4, w), -1);
    EXPECT_EQ(Array_Max_Value(4, w), 5);
    EXPECT_EQ(Array_Min_Index(4, w), 3);

    // With no elements the start values 1e100 and -1e100 remain and the indices stay -1, unlike
    // Index_Of_Extreme, which gives 0.
    EXPECT_EQ(Array_Min_Value(0, w), 1e100);
    EXPECT_EQ(Last_Extremes.largest, -1e100);
    EXPECT_EQ(Last_Extremes.index_of_largest, -1);
    EXPECT_EQ(Last_Extremes.index_of_smallest, -1);
    EXPECT_EQ(Array_Max_Value(0, w), -1e100);
    EXPECT_EQ(Array_Max_Index(-1, w), -1);

    const double beyond[] = {1e100, 1e100};  // never below the start value
    EXPECT_EQ(Array_Min_Index(2, beyond), -1);
    EXPECT_EQ(Array_Max_Index(2, beyond), 0);
}

TEST(Sorting, TolerantValuesAndIndices) {
    std::vector<double> v = {3, -1, 2.5, 10, 0};
    Sort_Doubles(5, v.data(), 1);
    EXPECT_EQ(v, (std::vector<double>{-1, 0, 2.5, 3, 10}));
    Sort_Doubles(5, v.data(), 0);
    EXPECT_EQ(v, (std::vector<double>{10, 3, 2.5, 0, -1}));

    const double keys[] = {5, 1, 3, 1.000001};
    int idx[4];
    // The keys stay where they are and idx receives their positions, largest key first for 0.
    Sort_Index_Doubles(4, keys, idx, 0);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[1], 2);
    // 1 and 1.000001 count as equal within the tolerance, so either order of positions 1 and 3 is
    // accepted.
    EXPECT_TRUE((idx[2] == 1 && idx[3] == 3) || (idx[2] == 3 && idx[3] == 1));
    Sort_Index_Doubles_Asc(keys, idx, 4);
    EXPECT_EQ(idx[2], 2);
    EXPECT_EQ(idx[3], 0);

    const int ikeys[] = {4, -2, 9, 0};
    Sort_Index_Ints(4, ikeys, idx, 1);
    // Positions 1, 3, 0, 2 read the keys as -2, 0, 4, 9.
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 3, 0, 2}));
    Sort_Index_Ints(4, ikeys, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{2, 0, 3, 1}));
}

}  // namespace
