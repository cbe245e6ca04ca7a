// Numeric building blocks: elimination with inactive unknowns, the
// regularised principal transformation, the line polynomial, the powers of
// the polygon integrals.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "sections/thinwalled/internal/dwqb_numeric.h"

namespace {

TEST(DwqbGauss, InactiveUnknownIsLeftOutAndSolvedAsZero) {
    // 2 x0 + x2 = 5, x0 + 3 x2 = 10 -> x0 = 1, x2 = 3; the middle unknown is inactive.
    double A[9] = {2, 7, 1,  //
                   0, 0, 0,  //
                   1, 9, 3};
    double b[3] = {5, 42, 10};
    DWQB_Gauss_Solve_1(A, 3, b);
    EXPECT_DOUBLE_EQ(b[0], 1);
    EXPECT_EQ(b[1], 0.0);
    EXPECT_DOUBLE_EQ(b[2], 3);
}

TEST(DwqbGauss, ThreeRightHandSidesAtOnce) {
    // The L/t matrix of two cells sharing a web, with three load cases.
    double A[4] = {4, -1, -1, 3};
    double b1[2] = {3, 2}, b2[2] = {4, -1}, b3[2] = {0, 11};
    DWQB_Gauss_Solve(A, 2, b1, b2, b3, 3);
    EXPECT_DOUBLE_EQ(b1[0], 1);
    EXPECT_DOUBLE_EQ(b1[1], 1);
    EXPECT_DOUBLE_EQ(b2[0], 1);
    EXPECT_DOUBLE_EQ(b2[1], 0);
    EXPECT_DOUBLE_EQ(b3[0], 1);
    EXPECT_DOUBLE_EQ(b3[1], 4);

    // Any other mode solves the first right-hand side only.
    double C[4] = {2, 0, 0, 4};
    double c1[2] = {2, 4}, c2[2] = {8, 8};
    DWQB_Gauss_Solve(C, 2, c1, c2, nullptr, 1);
    EXPECT_EQ(c1[0], 1);
    EXPECT_EQ(c1[1], 1);
    EXPECT_EQ(c2[0], 8);
    DWQB_Gauss_Solve(C, 0, c1, nullptr, nullptr, 1);  // n = 0: nothing happens
}

TEST(DwqbPrincipal2x2, RegularisedTensorAndInverseDeterminant) {
    struct Case {
        double a, b, c;
        int result;
        double a_out, b_out, c_out, inverse;
    } cases[] = {
        // a strip: the vanishing second moment is replaced by 1e-6 of the other
        {100, 0, 0, 0, 100, 1e-4, 0, 100},
        {4, 1, 0, 1, 4, 1, 0, 0.25},
        {2, 2, 1, 1, 2, 2, 1, 1.0 / 3},
        // negative determinant: its inverse, with the sign
        {1, -4, 0, 1, 1, -4, 0, -0.25},
        {-100, 0, 0, 0, -100, 1e-4, 0, -100},
        {0, 0, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        double a = k.a, b = k.b, c = k.c, inverse = 7;
        EXPECT_EQ(DWQB_Principal_2x2(&a, &b, &c, &inverse), k.result) << k.a << " " << k.b;
        EXPECT_NEAR(a, k.a_out, 1e-12);
        EXPECT_NEAR(b, k.b_out, 1e-12);
        EXPECT_NEAR(c, k.c_out, 1e-12);
        EXPECT_NEAR(inverse, k.inverse, 1e-9 * std::fabs(k.inverse));
    }
}

TEST(DwqbPrincipal2x2, InclinedStripKeepsItsAxisAndGetsAnInvertibleTensor) {
    // A line at 30 degrees: rank-one tensor I (cos², sin², -cos sin).
    double I = 1000, co = std::cos(0.5236), si = std::sin(0.5236);
    double a = I * si * si, b = I * co * co, c = -I * co * si, inverse;
    EXPECT_EQ(DWQB_Principal_2x2(&a, &b, &c, &inverse), 0);
    double det = a * b - c * c;
    EXPECT_NEAR(det, I * I * 1e-6, 1e-6);
    EXPECT_NEAR(inverse, 1 / det, 1e-6);
    EXPECT_NEAR(a + b, I * (1 + 1e-6), 1e-6);
}

TEST(DwqbLinePoly, PassesThroughEndsAndDeviations) {
    const double zero[4] = {0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(DWQB_Line_Poly_Value(zero, 2, 6, -1), 2);
    EXPECT_DOUBLE_EQ(DWQB_Line_Poly_Value(zero, 2, 6, 0.5), 5);
    const double s_at[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k) {
        double d[4] = {0, 0, 0, 0};
        d[k] = 1;
        for (int i = 0; i < 4; ++i) {
            double linear = ((1 - s_at[i]) * 2 + (1 + s_at[i]) * 6) / 2;
            EXPECT_NEAR(DWQB_Line_Poly_Value(d, 2, 6, s_at[i]), linear + (i == k), 1e-12);
        }
        EXPECT_NEAR(DWQB_Line_Poly_Value(d, 2, 6, 1), 6, 1e-12);
    }
}

TEST(DwqbCompareInt, SortsAscending) {
    int v[] = {5, -2, 9, 0};
    std::qsort(v, 4, sizeof(int), DWQB_Compare_Int);
    EXPECT_TRUE(std::is_sorted(v, v + 4));
}

// The squares and cubes of the polygon integrals take the product where it
// is the value pow gives: bit for bit the library's pow for every kind of
// argument (ties, powers of two, the ends of the range, random doubles);
// the library call goes through DWQB_Library_Pow, which no compiler turns
// into a product.
TEST(DwqbPowers, SquaresAndCubesAreThoseOfTheLibraryPow) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0, -0.0, 1.0, -1.0, 2.0, 0.5, 15.0, 0.75, 3.0e-310, -5e-324};
    xs.insert(xs.end(), {0x1p-300, 0x1p300, 0x1.0000000000001p-300, 0x1.fffffffffffffp300, 1e200});
    xs.insert(xs.end(), {-1e200, 1e-200, inf, -inf, std::numeric_limits<double>::max()});
    // Odd integers whose squares are exact ties between two doubles (m² in
    // [2^53, 2^54)) and their neighbours: x * x and pow part here.
    for (double m = 94906267; m < 94906267 + 2000; m += 1) xs.push_back(m);
    for (double m = 134217727; m > 134217727 - 2000; m -= 1) xs.push_back(-m);
    // Cubes near ties: 2^17 < m < 2^18 gives m³ of 52 to 54 bits.
    for (double m = 208063; m < 208063 + 2000; m += 1) xs.push_back(m / 1024);
    // Arbitrary doubles over the whole range of exponents, and coordinates
    // of fillet chords (cm) as the solver meets them.
    std::mt19937_64 random(20261228);
    for (int i = 0; i < 200000; ++i) {
        uint64_t bits = random();
        xs.push_back(std::bit_cast<double>(bits));
        xs.push_back(std::ldexp(static_cast<double>(bits >> 11) * 0x1p-53, i % 64 - 32));
        xs.push_back(16.5 * std::sin(1e-4 * i) - 0.75 * std::cos(3e-4 * i));
    }
    auto same = [](double a, double b) {
        return std::isnan(a) ? std::isnan(b)
                             : std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    };
    for (double x : xs) {
        const DWQB_Powers p = DWQB_Pow_2_3(x);
        const double pow2 = DWQB_Library_Pow(x, 2.0), pow3 = DWQB_Library_Pow(x, 3.0);
        ASSERT_TRUE(same(p.x2, pow2)) << std::hexfloat << x << " " << p.x2 << " " << pow2;
        ASSERT_TRUE(same(p.x3, pow3)) << std::hexfloat << x << " " << p.x3 << " " << pow3;
        ASSERT_TRUE(same(DWQB_Pow_2(x), pow2)) << std::hexfloat << x;
    }
}

// The rounding error of a square without fma (Dekker's product of the
// split halves) is the fused multiply-add's, bit for bit, wherever the
// powers use it: |x| from 2^-300 to below 2^301, the ends, exact squares,
// ties and random doubles of every exponent in between.
TEST(DwqbPowers, SquareErrorIsThatOfTheFusedMultiplyAdd) {
    std::vector<double> xs = {0x1p-300,
                              0x1.fffffffffffffp300,
                              0x1.0000000000001p-300,
                              1.0,
                              3.0,
                              0x1.fffffffffffffp0,
                              94906267,
                              134217727,
                              134217729,
                              0x1p27};
    std::mt19937_64 random(20261229);
    for (int i = 0; i < 300000; ++i) {
        const uint64_t bits = random();
        const double m = 1 + static_cast<double>(bits >> 12) * 0x1p-52;  // [1, 2)
        xs.push_back(std::ldexp(m, static_cast<int>(bits % 601) - 300));
        xs.push_back(-std::ldexp(static_cast<double>((bits >> 11) | 1) * 0x1p-53, i % 40 - 20));
    }
    for (double x : xs) {
        const double p = x * x;
        const double e = dwqb_detail::Square_Error(x, p);
        ASSERT_EQ(std::bit_cast<uint64_t>(e), std::bit_cast<uint64_t>(std::fma(x, x, -p)))
            << std::hexfloat << x;
    }
}

}  // namespace
