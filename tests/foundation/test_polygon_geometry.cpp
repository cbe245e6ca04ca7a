// Orientation and filters, point in polygon and clipping, offsets and
// self-crossings of polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/memory.h"
#include "foundation/polygon_offset.h"
#include "foundation/polygon_orient.h"
#include "foundation/polygon_region.h"

namespace {

using V = std::vector<double>;

// Keeps x and y apart because the polygon functions take two arrays and a count. The count comes
// from x, so y must be equally long.
struct Poly {
    V x, y;
    int n() const { return int(x.size()); }
};

// Compares point by point, so the starting corner matters as well as the shape. The size check
// returns early and keeps the loop from reading past the shorter array.
void Expect_Points(const Poly& p, const V& x, const V& y, double tol = 1e-12) {
    ASSERT_EQ(p.x.size(), x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(p.x[i], x[i], tol) << "point " << i;
        EXPECT_NEAR(p.y[i], y[i], tol) << "point " << i;
    }
}

// ---- Orientation, bounds, filters -------------------------------------------

TEST(PolygonOrientation, ReverseOnlyWhenNeeded) {
    Poly p{{0, 0, 1, 1}, {0, 1, 1, 0}};  // clockwise
    Plane_Polygon_Clockwise(p.n(), p.x.data(), p.y.data());
    Expect_Points(p, {0, 0, 1, 1}, {0, 1, 1, 0});
    Plane_Polygon_Counterclockwise(p.n(), p.x.data(), p.y.data());
    // Reversal turns the whole order round in place, so the former last corner (1, 0) now comes
    // first.
    Expect_Points(p, {1, 1, 0, 0}, {0, 1, 1, 0});

    const Poly ccw{{0, 1, 1, 0}, {0, 0, 1, 1}};
    Poly flipped{V(4), V(4)};
    Plane_Polygon_Flip_Y(4, ccw.x.data(), ccw.y.data(), 10, flipped.x.data(), flipped.y.data());
    // y becomes 10 - y, which alone would turn the polygon clockwise; the points are also
    // reversed, so the result is counterclockwise and starts from the old last corner (0, 1), now
    // (0, 9).
    Expect_Points(flipped, {0, 1, 1, 0}, {9, 9, 10, 10});
}

TEST(PolygonOrientation, BoundsAndRectangleCorners) {
    double xmin, ymin, xmax, ymax;
    // With a count of 0 the arrays are not needed. The minimum stays above the maximum, by which a
    // caller can tell an empty set.
    Plane_Points_Bounds(0, nullptr, nullptr, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1e100);
    EXPECT_EQ(ymax, -1e100);
    const V x = {3, -1, 2}, y = {0, 5, -2};
    Plane_Points_Bounds(3, x.data(), y.data(), &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(V({xmin, ymin, xmax, ymax}), V({-1, -2, 3, 5}));

    Poly r{V(4), V(4)};
    // Width 4 and height 2 about the centre (10, 20), counterclockwise from the lower left corner.
    Plane_Rectangle_Corners(4, 2, 10, 20, r.x.data(), r.y.data());
    Expect_Points(r, {8, 12, 12, 8}, {19, 19, 21, 21});
}

TEST(PolygonFilters, ReflexCornersAndRepeatedPoints) {
    Poly l{{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}};
    // The inner corner (1, 1) of the L goes. The rest closes up in place and the new count is
    // returned, so entries from that count on must not be used.
    ASSERT_EQ(Plane_Polygon_Drop_Reflex(l.n(), l.x.data(), l.y.data()), 5);
    EXPECT_EQ(V(l.x.begin(), l.x.begin() + 5), V({0, 2, 2, 1, 0}));
    EXPECT_EQ(V(l.y.begin(), l.y.begin() + 5), V({0, 0, 1, 2, 2}));

    Poly cw{{0, 0, 1, 1}, {0, 1, 1, 0}};
    // Seen as counterclockwise, every corner of a clockwise square is reflex: the count is 0 but
    // the arrays stay untouched. The order has to be set before this filter is called.
    EXPECT_EQ(Plane_Polygon_Drop_Reflex(cw.n(), cw.x.data(), cw.y.data()), 0);
    Expect_Points(cw, {0, 0, 1, 1}, {0, 1, 1, 0});

    Poly d{{0, 0, 1, 0}, {0, 0.000004, 0, 0}};
    // Of two nearly equal neighbours the later one is kept, here (0, 0.000004). The comparison
    // wraps round, so the closing (0, 0) is dropped as well.
    ASSERT_EQ(Plane_Polygon_Drop_Duplicates(d.n(), d.x.data(), d.y.data()), 2);
    EXPECT_EQ(d.x[0], 0);
    EXPECT_EQ(d.y[0], 0.000004);
    EXPECT_EQ(d.x[1], 1);
}

// ---- Point in polygon, clipping, overlap ------------------------------------

const Poly kSquare4{{0, 4, 4, 0}, {0, 0, 4, 4}};

TEST(PlanePointInPolygon, InsideOutsideOnTheOutline) {
    struct Case {
        double px, py;
        // 1 inside, 0 outside, 2 on the outline, corners included.
        int result;
    };
    // (2, 2) first aims through the corner (4, 4) and is cast again.
    for (const Case& c : {Case{2, 1, 1}, {5, 2, 0}, {4, 2, 2}, {0, 0, 2}, {2, 2, 1}, {-1, 2, 0}})
        EXPECT_EQ(Plane_Point_In_Polygon(4, kSquare4.x.data(), kSquare4.y.data(), c.px, c.py),
                  c.result)
            << c.px << " " << c.py;
    // (1, 1) is within the triangle's height but to the right of its largest x, 0.5.
    const V small_x = {0, 0.5, 0.2}, small_y = {0, 0, 3};
    EXPECT_EQ(Plane_Point_In_Polygon(3, small_x.data(), small_y.data(), 1, 1), 0);
}

// A ray that runs exactly through a vertex is turned and cast again.  Here
// every turn meets the next vertex of a chain that halves towards the point's
// vertical, so the test gives up, undecided, after its bounded number of turns.
TEST(PlanePointInPolygon, RayTurningIsBounded) {
    V x = {4, 4}, y = {-1, 1};
    for (int k = 1; k <= 80; ++k) x.push_back(std::ldexp(4.0, -k)), y.push_back(1);
    x.insert(x.end(), {-1, -1});
    y.insert(y.end(), {1, -1});
    // (0, 0) does lie inside this outline, so undecided is a result of its own that callers must
    // not read as outside.
    EXPECT_EQ(Plane_Point_In_Polygon(int(x.size()), x.data(), y.data(), 0, 0),
              kPointInPolygonUndecided);
    // A short chain is passed after a few turns.
    const V sx = {4, 4, 2, 1, -1, -1}, sy = {-1, 1, 1, 1, 1, -1};
    EXPECT_EQ(Plane_Point_In_Polygon(6, sx.data(), sy.data(), 0, 0), 1);
}

TEST(PlanePolygonClipLine, KeepsTheLeftPartInVertexOrder) {
    // The clipped arrays are allocated by the call and belong to the caller. Comparing the block
    // count before and after shows that freeing these two releases everything.
    const int blocks = Mem_Block_Count();
    const V x = {0, 2, 2, 0}, y = {0, 0, 2, 2};
    // The line x = 1 is directed upwards, so its left side is x < 1; the opposite direction would
    // keep the other half.
    const double xs[2] = {1, 1}, ys[2] = {-1, 3};
    double* px = nullptr;
    double* py = nullptr;
    int count = 0;
    ASSERT_EQ(Plane_Polygon_Clip_Line(4, x.data(), y.data(), xs, ys, &count, &px, &py), 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(V(px, px + 4), V({0, 1, 1, 0}));
    EXPECT_EQ(V(py, py + 4), V({0, 0, 2, 2}));
    Mem_Free_Null(&px);
    Mem_Free_Null(&py);
    EXPECT_EQ(Mem_Block_Count(), blocks);
}

TEST(PlanePolygonLengthInside, WhollyAndHalfInside) {
    const V big_x = {-10, 10, 10, -10}, big_y = {-10, -10, 10, 10};
    EXPECT_DOUBLE_EQ(Plane_Polygon_Length_Inside(4, kSquare4.x.data(), kSquare4.y.data(), 4,
                                                 big_x.data(), big_y.data()),
                     16);
    // The rectangle (-2, 1)-(2, 3) lies half in (0, 0)-(4, 4): the inner halves
    // of its long sides (2 each) and its right side (2).
    const V half_x = {-2, 2, 2, -2}, half_y = {1, 1, 3, 3};
    EXPECT_DOUBLE_EQ(Plane_Polygon_Length_Inside(4, half_x.data(), half_y.data(), 4,
                                                 kSquare4.x.data(), kSquare4.y.data()),
                     2 + 2 + 2);
}

TEST(PlanePolygonsOverlap, RectangleWithItself) {
    // The area comes out as the full 50, but width and height are each 0.05 short of the sides 10
    // and 5, so they are not exact measures.
    const V x = {0, 10, 10, 0}, y = {0, 0, 5, 5};
    double area, width, height;
    ASSERT_EQ(Plane_Polygons_Overlap_Grid(4, x.data(), y.data(), 4, x.data(), y.data(), &area,
                                          &width, &height),
              1);
    EXPECT_NEAR(area, 50, 1e-9);
    EXPECT_NEAR(width, 9.95, 1e-9);
    EXPECT_NEAR(height, 4.95, 1e-9);
    const V far_x = {20, 30, 30, 20};
    EXPECT_EQ(Plane_Polygons_Overlap_Area(4, x.data(), y.data(), 4, far_x.data(), y.data()), 0);
}

// ---- Offsets, scaling, self-crossings ----------------------------------------

const Poly kSquare2{{0, 2, 2, 0}, {0, 0, 2, 2}};

TEST(PolygonReshape, ScaleGrowPush) {
    Poly p = kSquare2;
    // Scaling is about the centre (1, 1): 0 becomes 1 + 2 * (0 - 1) = -1.
    Plane_Polygon_Scale(p.n(), p.x.data(), p.y.data(), 2);
    Expect_Points(p, {-1, 3, 3, -1}, {-1, -1, 3, 3});

    p = kSquare2;
    Plane_Polygon_Grow_XY(p.n(), p.x.data(), p.y.data(), 1, 1);
    Expect_Points(p, {-1, 3, 3, -1}, {-1, -1, 3, 3});
    p = kSquare2;
    // Taking 2 off each side of a square 2 wide would turn it inside out, so the polygon is left
    // as it was.
    Plane_Polygon_Grow_XY(p.n(), p.x.data(), p.y.data(), -2, -2);
    Expect_Points(p, kSquare2.x, kSquare2.y);
    p = kSquare2;
    Plane_Polygon_Grow_XY(p.n(), p.x.data(), p.y.data(), -0.5, 0);
    Expect_Points(p, {0.5, 1.5, 1.5, 0.5}, kSquare2.y);

    const double a = 1 / std::sqrt(2.0);
    // Each corner moves by 1 along its diagonal, 1/sqrt(2) in x and y. The sign makes no
    // difference: both distances push outwards.
    for (double d : {1.0, -1.0}) {
        p = kSquare2;
        Plane_Polygon_Push_Vertices(p.n(), p.x.data(), p.y.data(), d);
        Expect_Points(p, {-a, 2 + a, 2 + a, -a}, {-a, -a, 2 + a, 2 + a}, 1e-9);
    }
}

TEST(PlanePolylineOffset, ClosedAndOpen) {
    struct Case {
        Poly p;
        // A negative count marks an open polyline of that many points, so -3 has no closing edge;
        // a single point stays put.
        int n;
        // Positive goes to the left of the direction, inwards for a counterclockwise polygon: 1
        // shrinks the 2 x 2 square to its centre.
        double d;
        Poly expected;
    };
    for (const Case& c : {Case{kSquare2, 4, -1, {{-1, 3, 3, -1}, {-1, -1, 3, 3}}},
                          Case{kSquare2, 4, 1, {{1, 1, 1, 1}, {1, 1, 1, 1}}},
                          Case{{{0, 2, 2}, {0, 0, 2}}, -3, 1, {{0, 1, 1}, {1, 1, 2}}},
                          Case{kSquare2, 1, 1, kSquare2}}) {
        Poly p = c.p;
        Plane_Polyline_Offset(p.x.data(), p.y.data(), c.n, c.d);
        Expect_Points(p, c.expected.x, c.expected.y, 1e-12);
    }
    // A hundred coinciding points give no direction to offset along; the first x has to stay
    // unchanged.
    std::vector<double> x(100, 1.0), y(100, 2.0);
    Plane_Polyline_Offset(x.data(), y.data(), 100, 5);
    EXPECT_EQ(x[0], 1.0);
}

TEST(PlanePolylineSelfCrossings, FigureEightAndConvex) {
    // The edges (0, 0)-(2, 2) and (2, 0)-(0, 2) cross at (1, 1), which counts once for either last
    // argument. Edges that just meet at a corner, as in the square below, do not count.
    const V ex = {0, 2, 2, 0}, ey = {0, 2, 0, 2};
    EXPECT_EQ(Plane_Polyline_Self_Crossings(4, ex.data(), ey.data(), 1), 1);
    EXPECT_EQ(Plane_Polyline_Self_Crossings(4, ex.data(), ey.data(), 0), 1);
    EXPECT_EQ(Plane_Polyline_Self_Crossings(4, kSquare2.x.data(), kSquare2.y.data(), 1), 0);
}

}  // namespace
