/*
 * Pins down the small numeric helpers and the plane line, segment and circle functions with fixed
 * numbers. Where there are many inputs, a local table holds arguments and expected results, and a
 * loop runs through it. Many functions answer twice, with a code and with values stored through
 * pointers, so both are compared. The codes are not uniform: 0 means success for Intersect_Lines
 * but out of range for Interpolate_Linear.
 */
#include <gtest/gtest.h>

#include "foundation/ctools.h"

namespace {

// The result is 100 divided by a percentage: the larger of a/c and b/d, times 100, rounded up. For
// 1000, 500, 16, 5 the ratios are 62.5 and 100, which makes 10000. A last argument of 0 also
// raises it to a multiple of 5, so 632 becomes 635 and 36 becomes 40, while 1 stays 1.
TEST(DrawingScale, ExactAndSnapped) {
    struct Case {
        double a, b, c, d, exact, snapped;
    };
    const Case cases[] = {
        {1000, 500, 16, 5, 100.0 / 10000, 100.0 / 10000},
        {100, 10, 16, 5, 100.0 / 625, 100.0 / 625},
        {101, 10, 16, 5, 100.0 / 632, 100.0 / 635},       // f = 631.25
        {0.055, 0.01, 1, 1, 100.0 / 6, 100.0 / 10},       // n = 6
        {2.500005, 0, 1, 0.5, 100.0 / 250, 100.0 / 250},  // 250.0005 %: the fraction is dropped
        {2.50002, 0, 1, 0.5, 100.0 / 251, 100.0 / 255},
        {0.26, 0, 1, 1, 100.0 / 26, 100.0 / 30},
        {0.31, 0, 1, 1, 100.0 / 31, 100.0 / 35},
        {0.35, 0, 1, 1, 100.0 / 35, 100.0 / 35},
        {0.36, 0, 1, 1, 100.0 / 36, 100.0 / 40},
        {0.01, 0, 1, 1, 100.0 / 1, 100.0 / 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(c.a, c.b, c.c, c.d, 1), c.exact) << c.a << ' ' << c.b;
        EXPECT_DOUBLE_EQ(Choose_Drawing_Scale(c.a, c.b, c.c, c.d, 0), c.snapped)
            << c.a << ' ' << c.b;
    }
}

TEST(DrawingScale, NoExtentDoesNotDivideByZero) {
    // A drawing without extent, or a box of at most 0.999 in both sides.
    EXPECT_EQ(Choose_Drawing_Scale(0, 0, 16, 5, 1), 100);
    EXPECT_EQ(Choose_Drawing_Scale(10, 10, 0.5, 0.5, 1), 100);
    EXPECT_EQ(Choose_Drawing_Scale(0, 0, 16, 5, 0), 100);
}

TEST(SmallTools, RoundSignRootsDistance) {
    struct Step {
        double a, step, want;
    };
    // Halves go away from zero: 7.0 / 2 = 3.5 steps become 4, thus 8, while 3.4 steps become 3,
    // thus 6. Step 0 asks for whole numbers, where 2.45 already goes up to 3.
    const Step steps[] = {{7.3, 2, 8}, {7.0, 2, 8},  {6.8, 2, 6}, {-7.3, 2, -8},
                          {2.4, 0, 2}, {2.45, 0, 3}, {0, 5, 0}};
    for (const auto& c : steps) EXPECT_DOUBLE_EQ(Round_To_Step(c.a, c.step), c.want) << c.a;

    EXPECT_EQ(Sign_Eps(-2e-6), -1);
    EXPECT_EQ(Sign_Eps(5e-7), 0);
    EXPECT_EQ(Sign_Eps(2e-6), 1);
    EXPECT_EQ(Square(-3), 9);
    EXPECT_EQ(Cube(-2), -8);

    double r1, r2;
    // The arguments are p and q of x*x + p*x + q. Here 1.5 +- sqrt(2.25 - 2) gives 2 and 1, the
    // larger root first.
    EXPECT_EQ(Quadratic_Roots(-3, 2, &r1, &r2), 0);
    EXPECT_EQ(r1, 2);
    EXPECT_EQ(r2, 1);
    EXPECT_EQ(Quadratic_Roots(0, 1, &r1, &r2), 1);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);

    EXPECT_EQ(Point_Distance(0, 0, 3, 4), 5);
    EXPECT_EQ(Point_Distance(1, 1, 1, 1), 0);
    double a = 1, b = 2;
    Exchange_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
}

TEST(Interpolation, LinearCases) {
    struct Case {
        double x1, y1, x2, y2, x, y;
        int in_range;
    };
    const Case cases[] = {
        {0, 0, 10, 100, 12, 120, 0},                               // extrapolated, still stored
        {0, 0, 10, 100, 10, 100, 1}, {10, 100, 0, 0, 2.5, 25, 1},  // either order
        {5, 1, 5, 3, 5, 2, 1},                                     // vertical: the mean
        {5, 1, 5, 3, 6, 0, 0},                                     // vertical, x off it
        {5, 1, 5, 1, 6, 2, 0},  // coinciding points: the offset is added
    };
    for (const auto& c : cases) {
        // No row expects -99, so a call that stores nothing fails the comparison, also in the rows
        // with result 0.
        double y = -99;
        EXPECT_EQ(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.in_range) << c.x;
        EXPECT_DOUBLE_EQ(y, c.y) << c.x;
        EXPECT_EQ(Interpolate_Linear_2(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.in_range);
    }
}

TEST(Interpolation, BetweenLines) {
    // Line 1 at s = 0: v = u from (0,0) to (10,10); line 2 at s = 1: v = 2u.
    double u = 5, v = -1;
    // At u = 5 the lines give 5 and 10, and s = 0.5 takes the middle. The last argument 1 means u
    // is known and v wanted, 0 the reverse.
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &v, &u, 1), 1);
    EXPECT_DOUBLE_EQ(v, 7.5);
    // Known v = 10: u is 10 on line 1 and 5 on line 2.
    v = 10;
    // 10 + 0.25 * (5 - 10) = 8.75.
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.25, &v, &u, 0), 1);
    EXPECT_DOUBLE_EQ(u, 8.75);
    // s beyond the family: extrapolated and stored, result 0.
    u = 5;
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 2, &v, &u, 1), 0);
    EXPECT_DOUBLE_EQ(v, 15);
    // Known value outside line 1: nothing written.
    u = 12, v = -1;
    EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 20, 0, 20, 0.5, &v, &u, 1), 0);
    EXPECT_EQ(v, -1);
    // Both lines at one level, s off it, different values: 0 written.
    u = 5, v = -1;
    EXPECT_EQ(Interpolate_Between_Lines(1, 0, 10, 0, 10, 1, 0, 10, 0, 20, 2, &v, &u, 1), 0);
    EXPECT_EQ(v, 0);
}

TEST(Simpson, Integral) {
    const double parabola[] = {0, 1, 4, 9};
    // The step is 1, so the sum is (0 + 4 * 1 + 4) / 3. With four values the interval is spread
    // over the first three, so the step stays 1.
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 3, parabola), 8.0 / 3);
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 4, parabola), 8.0 / 3);  // the fourth value unused
    const double cubic[] = {0, 1, 8, 27, 64};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 4, 5, cubic), 64);  // exact for cubics
    EXPECT_EQ(Simpson_Integral(0, 2, 1, parabola), 0);
    EXPECT_EQ(Simpson_Integral(0, 2, 2, cubic), 0.5);
    EXPECT_EQ(Simpson_Integral(1, 1, 3, parabola), 0);
    EXPECT_EQ(Simpson_Integral(0, 2, 0, parabola), 0);
}

TEST(LineGeometry, Intersections) {
    double x, y;
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    struct Case {
        double x3, y3, x4, y4;
        int result;
        double x, y;
    };
    // 0 is a common point, -1 a crossing of the carrying lines outside a segment, 1 a parallel
    // pair. In the first row the lines meet at (1, 0), below the second segment, and x and y are
    // set to 0.
    const Case cases[] = {
        {1, 1, 1, 3, -1, 0, 0}, {1, -1, 1, 1, 0, 1, 0},
        {2, -1, 2, 1, 0, 2, 0},  // at the end point
        {1, -1, 3, 1, 0, 2, 0}, {3, -1, 3, 1, -1, 0, 0},
        {0, 1, 2, 1, 1, 0, 0},  // parallel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Intersect_Segments(0, 0, 2, 0, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result)
            << c.x3 << ' ' << c.y3;
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }

    struct Cross {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int crosses;
    };
    // A sloping first segment counts the last point of the second but not its first, so a chain of
    // segments counts a shared corner once. With a horizontal first segment a touch at either end
    // gives 0.
    const Cross crosses[] = {
        {0, 0, 2, 2, 1, 1, 3, -1, 0},  // the first point of the second segment
        {0, 0, 2, 2, 3, -1, 1, 1, 1},  // its second point
        {0, -1, 2, 1, 0, 1, 2, -1, 1}, {0, 0, 2, 0, 1, 0, 1, 1, 0},  // no height: range test in y
        {0, 0, 2, 0, 1, 1, 1, 0, 0},   {0, 0, 2, 0.5, 1, -1, 1, 1, 1},
    };
    for (const auto& c : crosses)
        EXPECT_EQ(Segments_Cross(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.crosses);

    // The centres are 8 apart, so the points lie at x = 4 and y = +-sqrt(25 - 16) = +-3. Flag 1
    // picks the upper one here, 0 the lower.
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 0, &x, nullptr), 0);
    EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 0, nullptr, &y), 0);
    EXPECT_DOUBLE_EQ(y, -3);
    EXPECT_EQ(Intersect_Circles(0, 0, 4, 8, 0, 4, 0, &x, &y), 0);  // touching
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(Intersect_Circles(0, 0, 1, 8, 0, 1, 0, &x, &y), 1);
    EXPECT_EQ(Intersect_Circles(1, 1, 1, 1, 1, 2, 0, &x, &y), 1);
}

TEST(LineGeometry, PointTests) {
    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 5, 5, 0.01), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 2, 2, 5, 5.1, 0.01), 0);
    EXPECT_EQ(Point_On_Line(1, 0, 1, 2, 1, 9, 0.01), 1);   // vertical
    EXPECT_EQ(Point_On_Line(1, 0, 1, 0, 1, 9, 0.01), 0);   // no line at all
    EXPECT_EQ(Point_On_Line(0, 3, 4, 3, -9, 3, 0.01), 1);  // horizontal

    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 5, 0, 0.01), 1);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 10, 0, 0.01), 0);  // at the end
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 5, 0.1, 0.01), 0);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 0, 10, 0, 3, 0.01), 1);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 4, 1, 1, 0.01), 1);

    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 13, 4), 5);  // beyond the end
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, -3, -4), 5);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(2, 2, 2, 2, 5, 6), 5);  // a point
}

}  // namespace
