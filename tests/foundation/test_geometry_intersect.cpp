/*
 * Checks intersections of lines, rays, segments and polylines in the plane. The functions for a
 * pair store one point through pointers. Those for polylines collect points along the edges,
 * either in arrays they allocate and the caller frees, or in fixed arrays of ten that the caller
 * supplies. The result codes are not uniform: Plane_Lines_Intersect gives 0 for a crossing,
 * Plane_Segments_Intersect gives 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/geometry_intersect.h"
#include "foundation/memory.h"

namespace {

// Points 1 and 2 span the first line or segment, points 3 and 4 the second. X and Y are compared
// whatever the result, since the functions store them also when they report no intersection.
struct Pair_Case {
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double X, Y;
};

TEST(PlaneLinesIntersect, CrossingOrParallel) {
    for (const Pair_Case& c : {Pair_Case{0, 0, 1, 1, 0, 1, 1, 0, 0, 0.5, 0.5},
                               {0, 0, 1, 1, 0, 1, 1, 2, 1, 0, 0},
                               {2, 0, 2, 5, 0, 0, 4, 2, 0, 2, 1},
                               {0, 0, 4, 2, 2, 0, 2, 5, 0, 2, 1},
                               {2, 0, 2, 5, 3, 0, 3, 1, 1, 0, 0}}) {
        double X = -7, Y = -7;
        EXPECT_EQ(Plane_Lines_Intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &X, &Y),
                  c.result);
        EXPECT_DOUBLE_EQ(X, c.X);
        EXPECT_DOUBLE_EQ(Y, c.Y);
    }
}

TEST(PlaneSegmentsIntersect, EndsCountWithinHalfTheFifthDecimal) {
    // 1.000004 overshoots the end at 1 by less than 0.000005 and counts, 1.00001 does not. When
    // the segments miss, X and Y still hold the crossing of their carrying lines, as in the fourth
    // row; the parallel pair stores 0, 0.
    for (const Pair_Case& c : {Pair_Case{0, 0, 1, 0, 1.000004, -1, 1.000004, 1, 1, 1.000004, 0},
                               {0, 0, 1, 0, 1.00001, -1, 1.00001, 1, 0, 1.00001, 0},
                               {0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1},
                               {0, 0, 1, 1, 2, 0, 3, -1, 0, 1, 1},
                               {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0}}) {
        double X = -7, Y = -7;
        EXPECT_EQ(Plane_Segments_Intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &X, &Y),
                  c.result)
            << c.x3;
        EXPECT_DOUBLE_EQ(X, c.X);
        EXPECT_DOUBLE_EQ(Y, c.Y);
    }
}

TEST(PlaneRaySegmentIntersect, RayReachesBeyondItsSecondPoint) {
    double X, Y;
    EXPECT_EQ(Plane_Ray_Segment_Intersect(0, 0, 1, 0, 500, -1, 500, 1, &X, &Y), 1);
    EXPECT_DOUBLE_EQ(X, 500);
    EXPECT_EQ(Plane_Ray_Segment_Intersect(0, 0, 1, 0, -5, -1, -5, 1, &X, &Y), 0);
}

TEST(PlaneLineSegmentIntersect, CrossingOnSegmentOrSegmentOnLine) {
    const double xa[2] = {0, 1}, ya[2] = {0, 1};
    struct Case {
        double xb[2], yb[2];
        int result;
    };
    // 1 is a crossing, 2 a segment lying on the line, 0 neither: the last row is parallel to y = x
    // but shifted up by 1.
    for (const Case& c : {Case{{0, 2}, {2, 0}, 1}, Case{{3, 4}, {0, -1}, 0},
                          Case{{2, 5}, {2, 5}, 2}, Case{{2, 5}, {3, 6}, 0}}) {
        double X, Y;
        EXPECT_EQ(Plane_Line_Segment_Intersect(&X, &Y, xa, ya, c.xb, c.yb), c.result) << c.xb[0];
    }
}

TEST(PlaneParallelOverlap, BoxesOfParallelSegments) {
    double xlo, ylo, xhi, yhi;
    // The boxes 0..2 by 0..2 and 1..3 by 0..2 share 1..2 by 0..2. The segments need not lie on one
    // line.
    ASSERT_EQ(Plane_Parallel_Overlap(0, 0, 2, 2, 1, 0, 3, 2, &xlo, &ylo, &xhi, &yhi), 1);
    EXPECT_EQ(std::vector<double>({xlo, ylo, xhi, yhi}), std::vector<double>({1, 0, 2, 2}));
    EXPECT_EQ(Plane_Parallel_Overlap(0, 1, 1, 0, 0, 0, 1, 1, &xlo, &ylo, &xhi, &yhi), 1);
    EXPECT_EQ(Plane_Parallel_Overlap(0, 0, 1, 1, 0, 0, 1, 2, &xlo, &ylo, &xhi, &yhi), 0);
    EXPECT_EQ(Plane_Parallel_Overlap(0, 0, 2, 0, 1, 1, 3, 1, &xlo, &ylo, &xhi, &yhi), 0);
}

const std::vector<double> kSquareX = {0, 1, 1, 0}, kSquareY = {0, 0, 1, 1};

TEST(PlanePolylinePoints, DiagonalOfTheClosedSquare) {
    const int blocks = Mem_Block_Count();
    const double xa[2] = {0, 1}, ya[2] = {0, 1};
    double* px = nullptr;
    double* py = nullptr;
    // The diagonal passes through the first vertex, which is stored at the first edge and again at
    // the closing edge; (1, 1) is stored once.
    ASSERT_EQ(Plane_Polyline_Line_Points(4, kSquareX.data(), kSquareY.data(), 1, xa, ya, &px, &py),
              3);
    EXPECT_EQ(std::vector<double>(px, px + 3), std::vector<double>({0, 1, 0}));
    EXPECT_EQ(std::vector<double>(py, py + 3), std::vector<double>({0, 1, 0}));

    // Nothing found frees the arrays.
    const double far_x[2] = {5, 6}, far_y[2] = {0, 0.5};
    EXPECT_EQ(
        Plane_Polyline_Line_Points(4, kSquareX.data(), kSquareY.data(), 0, far_x, far_y, &px, &py),
        0);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(py, nullptr);
    EXPECT_EQ(Mem_Block_Count(), blocks);

    double fx[10], fy[10];
    EXPECT_EQ(
        Plane_Polyline_Line_Points_Fixed(4, kSquareX.data(), kSquareY.data(), 1, xa, ya, fx, fy),
        3);
}

TEST(PlanePolylinePoints, SegmentThroughTheFirstVertexIsReportedOnce) {
    double* px = nullptr;
    double* py = nullptr;
    ASSERT_EQ(Plane_Polyline_Segment_Points(4, kSquareX.data(), kSquareY.data(), 1, -1, -1, 0.5,
                                            0.5, &px, &py),
              1);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(py[0], 0);
    Mem_Free_Null(&px);
    Mem_Free_Null(&py);

    double fx[10], fy[10];
    // The fixed variant keeps the second hit of the first vertex on the closing edge, so it gives
    // 2 where the allocating one gives 1.
    EXPECT_EQ(Plane_Polyline_Segment_Points_Fixed(4, kSquareX.data(), kSquareY.data(), 1, -1, -1,
                                                  0.5, 0.5, fx, fy),
              2);
}

// A zigzag that crosses a line more than ten times: the fixed variants stop at ten.
TEST(PlanePolylinePoints, FixedVariantsHoldTenPoints) {
    std::vector<double> x, y;
    // The 29 edges cross y = 0 at x = 0.5, 1.5 and so on, so the tenth and last stored point has x
    // = 9.5.
    for (int i = 0; i < 30; ++i) x.push_back(i), y.push_back(i % 2 ? 1 : -1);
    const double xa[2] = {0, 1}, ya[2] = {0, 0};
    double fx[10], fy[10];
    EXPECT_EQ(Plane_Polyline_Line_Points_Fixed(30, x.data(), y.data(), 0, xa, ya, fx, fy), 10);
    EXPECT_EQ(Plane_Polyline_Segment_Points_Fixed(30, x.data(), y.data(), 0, -1, 0, 40, 0, fx, fy),
              10);
    EXPECT_DOUBLE_EQ(fx[9], 9.5);
}

TEST(PlanePolylinesIntersections, TwoSquaresCrossTwice) {
    const std::vector<double> bx = {0.5, 2, 2, 0.5}, by = {0.5, 0.5, 2, 2};
    double* px = nullptr;
    double* py = nullptr;
    ASSERT_EQ(Plane_Polylines_Intersections(4, kSquareX.data(), kSquareY.data(), 1, 4, bx.data(),
                                            by.data(), 1, &px, &py),
              2);
    // The points follow the first polyline: its right edge, then its top edge.
    EXPECT_EQ(std::vector<double>(px, px + 2), std::vector<double>({1, 0.5}));
    EXPECT_EQ(std::vector<double>(py, py + 2), std::vector<double>({0.5, 1}));
    Mem_Free_Null(&px);
    Mem_Free_Null(&py);
}

}  // namespace
