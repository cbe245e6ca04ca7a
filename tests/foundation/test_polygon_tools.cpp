/*
 * Checks polygon functions that take separate x and y arrays plus a point count against results
 * worked out by hand. Offset_Polygon overwrites its input, so the tests pass copies or compare
 * with a snapshot, and it answers 0 for done and 1 for refused. Point_In_Polygon instead answers 1
 * for inside. The square intersections run through Intersect, which turns two Square values into
 * corner arrays, puts a guard cell behind the output and packs status and points into an
 * Intersection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/polygon_tools.h"

namespace {

using V = std::vector<double>;

const V kSquareX = {0, 10, 10, 0}, kSquareY = {0, 0, 10, 10};

// The tolerance decides what happens on the outline: (10, 5) lies on the edge x = 10 and counts as
// inside with 0.01 but as outside with -1.
TEST(PointInPolygon, InsideOutsideAndOutlineByTolerance) {
    struct Case {
        double px, py, tol;
        int result;
    };
    for (const Case& c : {Case{5, 5, 0.01, 1},
                          {15, 5, 0.01, 0},
                          {10, 5, 0.01, 1},
                          {10, 5, -1, 0},
                          {0, 0, 0.01, 1},
                          {5, 10, 0.01, 1},
                          {5, -3, 0.01, 0}})
        EXPECT_EQ(Point_In_Polygon(4, kSquareX.data(), kSquareY.data(), c.px, c.py, c.tol),
                  c.result)
            << c.px << " " << c.py << " tol " << c.tol;
    // With a count of 0 the answer is outside, although (5, 5) lies within the square whose arrays
    // are passed.
    EXPECT_EQ(Point_In_Polygon(0, kSquareX.data(), kSquareY.data(), 5, 5, 0.01), 0);
}

// The distance is measured at the corner, not between old and new edge: at a right angle a move of
// 1 changes x and y by 1/sqrt(2) = 0.7071 each, so -1 becomes -1.7071. The second case lists the
// same square in the opposite order and still grows, so the sign of d, not the order of the
// points, chooses outward or inward.
TEST(OffsetPolygon, CornersMoveAlongTheirBisectors) {
    const double a = 1 / std::sqrt(2.0);
    struct Case {
        V x, y;
        double d;
        V ex, ey;  // expected
    };
    for (const Case& c : {
             Case{{-1, 1, 1, -1},
                  {-1, -1, 1, 1},
                  1,
                  {-1 - a, 1 + a, 1 + a, -1 - a},
                  {-1 - a, -1 - a, 1 + a, 1 + a}},
             Case{{-1, -1, 1, 1},
                  {-1, 1, 1, -1},
                  1,
                  {-1 - a, -1 - a, 1 + a, 1 + a},
                  {-1 - a, 1 + a, 1 + a, -1 - a}},
             Case{{-1, 1, 1, -1},
                  {-1, -1, 1, 1},
                  -1,
                  {-1 + a, 1 - a, 1 - a, -1 + a},
                  {-1 + a, -1 + a, 1 - a, 1 - a}},
             // The diamond's corners meet vertical or horizontal chords.
             Case{{1, 0, -1, 0}, {0, 1, 0, -1}, 0.5, {1.5, 0, -1.5, 0}, {0, 1.5, 0, -1.5}},
         }) {
        // The new corners are written over the old ones, and the cases are const.
        V x = c.x, y = c.y;
        ASSERT_EQ(Offset_Polygon(int(x.size()), x.data(), y.data(), c.d), 0);
        for (size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], c.ex[i], 1e-12) << i;
            EXPECT_NEAR(y[i], c.ey[i], 1e-12) << i;
        }
    }
}

TEST(OffsetPolygon, TriangleCorners) {
    V x = {0, 4, 1}, y = {0, 0, 3};
    ASSERT_EQ(Offset_Polygon(3, x.data(), y.data(), 1), 0);
    // From (4, 0) the unit directions to the neighbours are (-1, 0) and (-0.7071, 0.7071). Their
    // sum, reversed and scaled to length 1, is (0.9239, -0.3827), the step added to the corner.
    EXPECT_NEAR(x[1], 4.9239, 5e-5);
    EXPECT_NEAR(y[1], -0.3827, 5e-5);

    // Both neighbours of (4, 0) now have x = 0, so the chord between them is vertical and the
    // corner is expected to move the full distance along x alone.
    V rx = {0, 4, 0}, ry = {0, 0, 3};
    ASSERT_EQ(Offset_Polygon(3, rx.data(), ry.data(), 1), 0);
    EXPECT_DOUBLE_EQ(rx[1], 5);
    EXPECT_DOUBLE_EQ(ry[1], 0);
}

// More than 50 points is refused like every other case it cannot do: 1 and
// the points unchanged (it used to answer 0, "done", without doing anything).
TEST(OffsetPolygon, RefusalsLeaveThePointsAlone) {
    V x(51), y(51);
    for (int i = 0; i < 51; ++i) {
        x[i] = std::cos(2 * M_PI * i / 51);
        y[i] = std::sin(2 * M_PI * i / 51);
    }
    // Exact comparison fits here: a refused call must not touch a coordinate, so no rounding can
    // enter.
    const V x0 = x, y0 = y;
    EXPECT_EQ(Offset_Polygon(51, x.data(), y.data(), 1), 1);
    EXPECT_EQ(x, x0);
    EXPECT_EQ(y, y0);

    V two_x = {0, 1}, two_y = {0, 1};
    EXPECT_EQ(Offset_Polygon(2, two_x.data(), two_y.data(), 1), 1);
    EXPECT_EQ(two_x, V({0, 1}));
    EXPECT_EQ(Offset_Polygon(0, two_x.data(), two_y.data(), 1), 1);
}

// Both orders of the 4 x 2 rectangle must give area +8 and the same centre (2, 1), so the
// orientation must not reach the results as a sign.
TEST(PolygonSectionValuesOfTheToolSet, RectangleInBothOrdersAndAbsentCells) {
    for (const auto& [x, y] :
         {std::pair{V{0, 4, 4, 0}, V{0, 0, 2, 2}}, std::pair{V{0, 0, 4, 4}, V{0, 2, 2, 0}}}) {
        double xs, ys, area, perimeter;
        Polygon_Section_Values(4, x.data(), y.data(), &xs, &ys, &area, &perimeter);
        EXPECT_DOUBLE_EQ(area, 8);
        EXPECT_DOUBLE_EQ(xs, 2);
        EXPECT_DOUBLE_EQ(ys, 1);
        EXPECT_DOUBLE_EQ(perimeter, 12);
    }
    const V sx = {0, 3}, sy = {0, 4};
    // Two points enclose no area, and xs must then be 0; the -1 beforehand shows that it was
    // written. The perimeter counts the closing edge: 5 there and 5 back make 10. Null pointers
    // stand for values the caller does not want.
    double xs = -1, perimeter;
    Polygon_Section_Values(2, sx.data(), sy.data(), &xs, nullptr, nullptr, &perimeter);
    EXPECT_EQ(xs, 0);
    EXPECT_DOUBLE_EQ(perimeter, 10);
}

// Holds two opposite corners; x() and y() must list the four corners in the same order, since they
// are read as pairs.
struct Square {
    double x0, y0, x1, y1;
    V x() const { return {x0, x1, x1, x0}; }
    V y() const { return {y0, y0, y1, y1}; }
};

struct Intersection {
    int status;
    V x, y;
};

// nr is used as the length whatever the status, so Intersect_Polygons has to set it within 0 to
// maxr on a refusal too; the starting -1 is no usable length.
Intersection Intersect(const Square& a, const Square& b, int maxr) {
    const V ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    V xr(maxr + 1, -9), yr(maxr + 1, -9);  // one guard cell beyond the room given
    int nr = -1;
    const int status = Intersect_Polygons(ax.data(), ay.data(), 4, bx.data(), by.data(), 4,
                                          xr.data(), yr.data(), &nr, maxr);
    EXPECT_EQ(xr[maxr], -9) << "written beyond the room";
    return {status, V(xr.begin(), xr.begin() + nr), V(yr.begin(), yr.begin() + nr)};
}

// Points are compared exactly and in order. A contained square comes back reversed: (1, 1), (2,
// 1), (2, 2), (1, 2) returns as (1, 2), (2, 2), (2, 1), (1, 1). A shared edge yields its two end
// points, and squares apart yield none, still with the status Done.
TEST(IntersectPolygons, SquaresEqualNestedOverlappingAndSharingAnEdge) {
    struct Case {
        Square a, b;
        V x, y;
    };
    for (const Case& c : {
             Case{{0, 0, 4, 4}, {0, 0, 4, 4}, {0, 4, 4, 0}, {4, 4, 0, 0}},
             Case{{1, 1, 2, 2}, {0, 0, 4, 4}, {1, 2, 2, 1}, {2, 2, 1, 1}},
             Case{{0, 0, 4, 4}, {1, 1, 2, 2}, {1, 2, 2, 1}, {2, 2, 1, 1}},
             Case{{0, 0, 4, 4}, {2, 2, 6, 6}, {4, 4, 2, 2}, {4, 2, 2, 4}},
             Case{{0, 0, 4, 4}, {4, 0, 8, 4}, {4, 4}, {4, 0}},
             Case{{0, 0, 1, 1}, {5, 5, 6, 6}, {}, {}},
         }) {
        const Intersection r = Intersect(c.a, c.b, 20);
        EXPECT_EQ(r.status, Intersect_Polygons_Done);
        EXPECT_EQ(r.x, c.x) << c.b.x0 << " " << c.b.y0;
        EXPECT_EQ(r.y, c.y) << c.b.x0 << " " << c.b.y0;
    }
}

// The traced result never exceeds maxr points; a polygon lying wholly in the
// other is not cut short to fit but refused.
TEST(IntersectPolygons, OutputRoomIsCheckedBeforeWriting) {
    // The full overlap is (4, 4), (4, 2), (2, 2), (2, 4); with room for two, the first two are
    // kept and the status stays Done.
    const Intersection traced = Intersect({0, 0, 4, 4}, {2, 2, 6, 6}, 2);
    EXPECT_EQ(traced.status, Intersect_Polygons_Done);
    EXPECT_EQ(traced.x, V({4, 4}));
    EXPECT_EQ(Intersect({0, 0, 4, 4}, {2, 2, 6, 6}, 1).x, V({4}));
    EXPECT_EQ(Intersect({0, 0, 4, 4}, {2, 2, 6, 6}, 0).x, V());

    const Intersection nested = Intersect({1, 1, 2, 2}, {0, 0, 4, 4}, 3);
    EXPECT_EQ(nested.status, Intersect_Polygons_No_Room);
    EXPECT_TRUE(nested.x.empty());
}

// The triangle's corner (2.005, 2.005) lies 0.005 beside the square's corner
// (2, 2), which the inside test (tolerance 0.01) takes as inside.  The trace
// starts there and leaves along an edge that crosses no edge of the square:
// it stops and says so instead of trying that edge forever.
TEST(IntersectPolygons, LeavingWithoutCrossingEnds) {
    const V sx = {0, 2, 2, 0}, sy = {0, 0, 2, 2};
    const V tx = {2.005, 5, 5}, ty = {2.005, 5, 3};
    V xr(10), yr(10);
    int nr = -1;
    EXPECT_EQ(Intersect_Polygons(tx.data(), ty.data(), 3, sx.data(), sy.data(), 4, xr.data(),
                                 yr.data(), &nr, 10),
              Intersect_Polygons_No_Crossing);
    // The corner where the trace started must not be left behind as a one-point result.
    EXPECT_EQ(nr, 0);
}

}  // namespace
