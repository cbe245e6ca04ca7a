/*
 * Checks merging of nearly equal doubles and sorting of value pairs, both of which work in place
 * on the caller's arrays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/distinct_values.h"

namespace {

TEST(DistinctDoubles, ChainsWithinTheRoundingStepKeepTheirFirstMember) {
    // Sorted, the neighbours 1.0, 1.004 and 1.008 differ by 0.004, under half of 0.01, so they
    // merge although the ends are 0.008 apart.
    std::vector<double> v = {2.0, 1.008, 1.0, 1.004};
    ASSERT_EQ(Distinct_Doubles(4, v.data(), 1, 2), 2);
    EXPECT_DOUBLE_EQ(v[0], 1.0);
    EXPECT_DOUBLE_EQ(v[1], 2.0);

    std::vector<double> d = {1, 3, 2, 3};
    ASSERT_EQ(Distinct_Doubles(4, d.data(), 0, 3), 3);
    EXPECT_EQ(std::vector<double>(d.begin(), d.begin() + 3), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Distinct_Doubles(0, d.data(), 1, 3), 0);
}

TEST(SortPairsDoubles, RunsOfEqualKeysAreOrderedBySeconds) {
    // 1 and 1.000001 agree to three decimals, so the seconds 3 and 5 decide.
    std::vector<double> keys = {1, 2, 1.000001}, seconds = {5, 0, 3};
    Sort_Pairs_Doubles(3, keys.data(), 1, seconds.data(), 1, 3);
    EXPECT_EQ(keys, (std::vector<double>{1.000001, 1, 2}));
    EXPECT_EQ(seconds, (std::vector<double>{3, 5, 0}));

    std::vector<double> k2 = {1, 2, 2, 3}, s2 = {0, 9, 4, 1};
    Sort_Pairs_Doubles(4, k2.data(), 0, s2.data(), 1, 3);
    EXPECT_EQ(k2, (std::vector<double>{3, 2, 2, 1}));
    EXPECT_EQ(s2, (std::vector<double>{1, 4, 9, 0}));
}

}  // namespace
