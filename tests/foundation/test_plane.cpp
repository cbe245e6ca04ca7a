/*
 * Checks the plane geometry helpers against values worked out by hand, from turned frames and
 * angles to points on lines, shifts and distances. Many of these helpers overwrite the arrays or
 * variables they are given, so a test keeps the starting values apart or sets them anew before the
 * next call. Several cases pin the edges: coinciding points, near-vertical lines, empty point
 * sets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/plane.h"

namespace {

TEST(PlaneFrames, LocalAndBackAndIntRounding) {
    double x[] = {1, -3.5, 10}, y[] = {2, 4, -7};
    Plane_Points_To_Local(x, y, 3, 2, -1, 0.7, 2.5);
    // point (1, 2): dx = -1, dy = 3
    EXPECT_NEAR(x[0], 2.5 * (std::cos(0.7) * -1 + std::sin(0.7) * 3), 1e-12);
    // Local y is the factor times (cos * dy - sin * dx); dx = -1 turns the minus into + sin * 1.
    EXPECT_NEAR(y[0], 2.5 * (std::cos(0.7) * 3 + std::sin(0.7) * 1), 1e-12);
    Plane_Points_To_Global(x, y, 3, 2, -1, 0.7, 2.5);
    const double gx[] = {1, -3.5, 10}, gy[] = {2, 4, -7};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], gx[i], 1e-12);
        EXPECT_NEAR(y[i], gy[i], 1e-12);
    }

    // Angle 0 and factor 1 leave just the rounding to see: halves go away from zero, while -2.4
    // goes to -2.
    double u[] = {2.5, -2.5, -2.4}, w[] = {0.49, -0.5, 7};
    int iu[3], iw[3];
    Plane_Points_To_Local_Int(u, w, 3, 0, 0, 0, 1, iu, iw);
    EXPECT_EQ(iu[0], 3);
    EXPECT_EQ(iu[1], -3);
    EXPECT_EQ(iu[2], -2);
    EXPECT_EQ(iw[0], 0);
    EXPECT_EQ(iw[1], -1);
}

TEST(PlaneAngles, Directions) {
    struct Case {
        double x2, y2, angle, full;
    };
    // The plain angle may be negative, -pi/4 for (1, -1), where the full one gives 7pi/4. A dx of
    // 0.000001 counts as vertical for both; a dy that small counts as horizontal for the full
    // angle alone.
    const Case cases[] = {
        {-1, -1, std::atan(1.0) + kPi, 5 * kPi / 4},
        {1, -1, -kPi / 4, 7 * kPi / 4},
        {0.000001, 5, kHalfPi, kHalfPi},
        {0, 0, kThreeHalfPi, kThreeHalfPi},
        {-1, 0.000001, kPi - 0.000001, kPi},
        {0.000001, -3, kThreeHalfPi, kThreeHalfPi},
        {2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Plane_Line_Angle(0, 0, c.x2, c.y2), c.angle, 1e-12) << c.x2 << ' ' << c.y2;
        EXPECT_NEAR(Plane_Line_Angle_Full(0, 0, c.x2, c.y2), c.full, 1e-12) << c.x2 << ' ' << c.y2;
    }
    EXPECT_NEAR(Plane_Vector_Angle(0, 0, 1, 0, 5, 5, 5, 9), kHalfPi, 1e-12);
    EXPECT_NEAR(Plane_Vector_Angle(0, 0, 1, 1, 0, 0, -2, -2), kPi, 1e-7);
    EXPECT_EQ(Plane_Vector_Angle(0, 0, 0, 0, 0, 0, 1, 1), 0);

    struct Bisector {
        double a, b, m;
    };
    // The smaller angle is halved: 350 and 10 give 0, not their mean 180, in either order of the
    // arguments. The opposite directions -90 and 90 give 180.
    const Bisector bisectors[] = {
        {10, 50, 30}, {350, 10, 0}, {170, 190, 180}, {-90, 90, 180}, {50, 10, 30}};
    for (const auto& c : bisectors) EXPECT_DOUBLE_EQ(Plane_Bisector_Degrees(c.a, c.b), c.m);
    EXPECT_NEAR(Plane_Bisector_Converted(350 * kPi / 180, 30 * kPi / 180), 10 * kPi / 180, 1e-12);

    // A tiny negative angle passes unchanged, -7 needs two turns to become about 5.57, and 7 stays
    // although it exceeds a full turn.
    EXPECT_EQ(Plane_Angle_Nonnegative(-0.00001), -0.00001);
    EXPECT_NEAR(Plane_Angle_Nonnegative(-7), -7 + 2 * kTwoPi, 1e-12);
    EXPECT_EQ(Plane_Angle_Nonnegative(7), 7);

    const double x[] = {0, 3, 1}, y[] = {0, 4, -2};
    EXPECT_NEAR(Plane_Points_Width(3, x, y, 0), 3, 1e-12);
    EXPECT_NEAR(Plane_Points_Width(3, x, y, kHalfPi), 6, 1e-12);
    EXPECT_EQ(Plane_Points_Width(1, x, y, 0.3), 0);
    // Without points the result is 2e100, so a caller has to rule out an empty set before using
    // the width.
    EXPECT_EQ(Plane_Points_Width(0, x, y, 0.3), 2e100);
    EXPECT_EQ(Plane_Mirror_Coordinate(3, 5), 7);
}

TEST(PlaneLines, PointsAlongAndBeyond) {
    double X, Y;
    struct Case {
        double d;
        int from_end;
        double x, y;
    };
    const Case cases[] = {{10, 0, 6, 8}, {10, 1, 9, 12}, {-5, 0, -3, -4}};
    for (const auto& c : cases) {
        Plane_Point_Along_Line(0, 0, 3, 4, c.d, c.from_end, &X, &Y);
        EXPECT_NEAR(X, c.x, 1e-12);
        EXPECT_NEAR(Y, c.y, 1e-12);
    }
    Plane_Point_Along_Line(1, 1, 1, 1, 2, 0, &X, &Y);  // coinciding points: downwards
    EXPECT_NEAR(X, 1, 1e-12);
    EXPECT_NEAR(Y, -1, 1e-12);

    EXPECT_EQ(Plane_Point_Beyond_Segment(0, 0, 3, 4, 5, &X, &Y), 0);
    EXPECT_NEAR(X, 3, 1e-12);
    EXPECT_NEAR(Y, 4, 1e-12);
    EXPECT_EQ(Plane_Point_Beyond_Segment(0, 0, 3, 4, 6, &X, &Y), 1);
    // A negative distance counts back from the end: 5 - 2 = 3 along (0.6, 0.8) is (1.8, 2.4).
    EXPECT_EQ(Plane_Point_Beyond_Segment(0, 0, 3, 4, -2, &X, &Y), 0);
    EXPECT_NEAR(X, 1.8, 1e-12);
    EXPECT_NEAR(Y, 2.4, 1e-12);
}

TEST(PlaneLines, ShiftProjectDistance) {
    // A positive shift goes to the left of the direction from the first point to the second.
    for (double d : {2.0, -2.0}) {
        double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
        Plane_Segment_Shift(&x1, &y1, &x2, &y2, d);
        EXPECT_NEAR(x1, 0, 1e-12);
        EXPECT_NEAR(y1, d, 1e-12);
        EXPECT_NEAR(x2, 10, 1e-12);
        EXPECT_NEAR(y2, d, 1e-12);
    }
    double x[] = {5, -1}, y[] = {5, 3};
    Plane_Project_Points_On_Line(2, x, y, 0, 0, 10, 10);
    EXPECT_NEAR(x[0], 5, 1e-12);
    EXPECT_NEAR(y[0], 5, 1e-12);
    EXPECT_NEAR(x[1], 1, 1e-12);
    EXPECT_NEAR(y[1], 1, 1e-12);

    EXPECT_NEAR(Plane_Point_Line_Distance(5, 5, 0, 0, 10, 0), 5, 1e-12);
    // y = 9 lies past the segment's end at 4, so the distance is to the unbounded line.
    EXPECT_NEAR(Plane_Point_Line_Distance(3, 9, 0, 0, 0, 4), 3, 1e-12);   // vertical upwards
    EXPECT_NEAR(Plane_Point_Line_Distance(-2, 9, 0, 4, 0, 0), 2, 1e-12);  // vertical downwards

    // The line has y = 2 at x = 4; with 3 as last argument, a deviation of 0.0004 passes and
    // 0.0006 does not.
    EXPECT_EQ(Plane_Point_On_Line_Y(0, 0, 10, 5, 4, 2.0004, 3), 1);
    EXPECT_EQ(Plane_Point_On_Line_Y(0, 0, 10, 5, 4, 2.0006, 3), 0);
    EXPECT_EQ(Plane_Point_On_Line_Y(1, 0, 1, 5, 1, 3, 3), 0);  // vertical: compares with 1e100
    EXPECT_EQ(Plane_Point_On_Line_Y(1, 2, 1, 2, 7, 2, 3), 1);
}

}  // namespace
