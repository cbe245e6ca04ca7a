/*
 * Checks how points, lines, segments, rays and polylines meet a circle, and how two circles
 * overlap. The intersection functions return a count and write the points into arrays of the
 * caller, except for Plane_Polyline_Circle_Points, which allocates them and is therefore checked
 * against the count of live blocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/geometry_circle.h"
#include "foundation/memory.h"

namespace {

TEST(PlanePointCirclePosition, OnInsideOutside) {
    struct Case {
        double x, y;
        int position;
    };
    // 2 is on the circle, 1 inside, 0 outside. The second point is about 3e-6 beyond radius 5 and
    // still counts as on it.
    for (const Case& c : {Case{3, 4, 2}, {3, 4.000004, 2}, {1, 1, 1}, {10, 0, 0}})
        EXPECT_EQ(Plane_Point_Circle_Position(c.x, c.y, 5, 0, 0), c.position) << c.x << " " << c.y;
}

TEST(PlaneLineCircleIntersect, TwoPointsTangentOrNone) {
    struct Case {
        double y;
        int result;
        double x0, y0, x1, y1;
    };
    // A tangent line has one point but fills both places with it. A miss leaves the arrays alone,
    // which the 9s show.
    for (const Case& c : {Case{0, 2, -5, 0, 5, 0}, {5, 1, 0, 5, 0, 5}, {6, 0, 9, 9, 9, 9}}) {
        const double xa[2] = {-10, 10}, ya[2] = {c.y, c.y};
        double px[2] = {9, 9}, py[2] = {9, 9};
        EXPECT_EQ(Plane_Line_Circle_Intersect(0, 0, 5, xa, ya, px, py), c.result);
        EXPECT_NEAR(px[0], c.x0, 1e-12);
        EXPECT_NEAR(py[0], c.y0, 1e-12);
        EXPECT_NEAR(px[1], c.x1, 1e-12);
        EXPECT_NEAR(py[1], c.y1, 1e-12);
    }
    // A falling vertical line: the points come in its direction.
    const double xa[2] = {3, 3}, ya[2] = {10, -10};
    double px[2], py[2];
    ASSERT_EQ(Plane_Line_Circle_Intersect(0, 0, 5, xa, ya, px, py), 2);
    EXPECT_NEAR(py[0], 4, 1e-12);
    EXPECT_NEAR(py[1], -4, 1e-12);
}

TEST(PlaneSegmentCircleIntersect, EndPointsCountOnlyWithTheFlag) {
    struct Case {
        double xa[2];
        int flag;
        int count;
    };
    // With flag 0 a hit at an end point is dropped: -5 to 5 gives 0, while 0 to 10 passes 5 in its
    // interior and gives 1 either way.
    for (const Case& c : {Case{{0, 10}, 1, 1},
                          {{0, 10}, 0, 1},
                          {{-5, 5}, 1, 2},
                          {{-5, 5}, 0, 0},
                          {{5, -5}, 1, 2},
                          {{6, 10}, 1, 0}}) {
        const double ya[2] = {0, 0};
        double px[2], py[2];
        EXPECT_EQ(Plane_Segment_Circle_Intersect(0, 0, 5, c.xa, ya, c.flag, px, py), c.count)
            << c.xa[0] << " " << c.xa[1] << " flag " << c.flag;
    }
    const double xa[2] = {0, 1}, ya[2] = {0, 0};
    double px[2], py[2];
    ASSERT_EQ(Plane_Ray_Circle_Intersect(20, 0, 5, xa, ya, px, py), 2);
    EXPECT_NEAR(px[0], 15, 1e-9);
    EXPECT_NEAR(px[1], 25, 1e-9);
}

TEST(PlanePolylineCirclePoints, OpenPolylineThroughTheCircle) {
    const int blocks = Mem_Block_Count();
    const std::vector<double> x = {-10, 0, 10}, y = {0, 0, 0};
    double* px = nullptr;
    double* py = nullptr;
    ASSERT_EQ(Plane_Polyline_Circle_Points(3, x.data(), y.data(), 0, 0, 5, &px, &py), 2);
    EXPECT_NEAR(px[0], -5, 1e-12);
    EXPECT_NEAR(px[1], 5, 1e-12);
    // The arrays of the first call go in again; finding nothing releases them, so the block count
    // is back at its start.
    EXPECT_EQ(Plane_Polyline_Circle_Points(3, x.data(), y.data(), 0, 50, 5, &px, &py), 0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(Mem_Block_Count(), blocks);

    // A zigzag through a large circle: the fixed variant stops after the
    // edge that brings the count above 9.
    std::vector<double> zx, zy;
    for (int i = 0; i < 12; ++i) zx.push_back(i % 2 ? 20 : -20), zy.push_back(i);
    // Each edge crosses twice, so five edges give 10. From a count of 9 one more edge could still
    // add two points, hence room for 11.
    double fx[11], fy[11];
    EXPECT_EQ(Plane_Polyline_Circle_Points_Fixed(12, zx.data(), zy.data(), 0, 5, 10, fx, fy), 10);
}

TEST(PlaneCircleOverlap, LensContainedTouchingApart) {
    struct Case {
        double r1, r2, d;
        int result;
        double area, depth, chord;
    };
    const double lens = 2 * M_PI / 3 - std::sqrt(3.0) / 2;  // 1.2284
    // In the first row the depth is r1 + r2 - d = 1 and the chord 2 * sqrt(1 - 0.25). A circle
    // wholly inside the other gives its own area, and its diameter as depth and chord.
    for (const Case& c : {Case{1, 1, 1, 1, lens, 1, std::sqrt(3.0)},
                          {1, 1, 3, 0, 0, 0, 0},
                          {1, 1, 2, 1, 0, 0, 0},
                          {2, 5, 1, 1, 4 * M_PI, 4, 4},
                          {5, 2, 1, 1, 4 * M_PI, 4, 4},
                          // wholly inside without holding the other centre
                          {1, 5, 2, 1, M_PI, 2, 2}}) {
        double area, depth, chord;
        EXPECT_EQ(Plane_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.result);
        EXPECT_NEAR(area, c.area, 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(depth, c.depth, 1e-12);
        EXPECT_NEAR(chord, c.chord, 1e-12);
        EXPECT_NEAR(Plane_Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-12);
    }
    EXPECT_NEAR(lens, 1.2284, 5e-5);
}

TEST(PlaneEqualAreaPolygon, SquareOfTheUnitCircle) {
    double x[4], y[4];
    ASSERT_EQ(Plane_Equal_Area_Polygon(1, 0, 0, 4, x, y), 0);
    // A square with corner radius R has area 2 * R * R, which equals pi for R = sqrt(pi / 2).
    EXPECT_NEAR(x[0], std::sqrt(M_PI / 2), 1e-12);  // 1.2533
    EXPECT_NEAR(y[1], std::sqrt(M_PI / 2), 1e-12);
    EXPECT_EQ(Plane_Equal_Area_Polygon(1, 0, 0, 2, x, y), 1);
}

}  // namespace
