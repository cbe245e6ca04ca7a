/*
 * Checks area, centroid, moments and the equivalent rectangle of polygons on shapes with known
 * values. The section functions read the corners in order, and that order gives the moments their
 * sign. The equivalent rectangle also changes the corners it is given, so its tests work on
 * copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/polygon_section.h"

namespace {

struct Polygon {
    std::vector<double> x, y;
    int n() const { return int(x.size()); }
};

const Polygon kUnitSquare{{0, 1, 1, 0}, {0, 0, 1, 1}};
const Polygon kUnitSquareClockwise{{0, 0, 1, 1}, {0, 1, 1, 0}};

TEST(PolygonSectionValues, UnitSquareInBothOrders) {
    struct Case {
        // A reference is enough, as both squares are constants that outlive the loop.
        const Polygon& p;
        double sign;
    };
    for (const Case& c : {Case{kUnitSquare, 1.0}, Case{kUnitSquareClockwise, -1.0}}) {
        const Polygon& p = c.p;
        EXPECT_DOUBLE_EQ(Polygon_Area(p.n(), p.x.data(), p.y.data()), 1.0);
        const Polygon_Point g = Polygon_Centroid_Point(p.n(), p.x.data(), p.y.data());
        EXPECT_DOUBLE_EQ(g.x, 0.5);
        EXPECT_DOUBLE_EQ(g.y, 0.5);
        EXPECT_DOUBLE_EQ(Polygon_Perimeter(p.n(), p.x.data(), p.y.data()), 4.0);
        // Area, centroid and perimeter are the same in both orders, but the moments turn negative
        // for clockwise corners. They refer to the coordinate axes, hence 1/3 for the inertia and
        // not the centroidal 1/12.
        EXPECT_DOUBLE_EQ(Polygon_Moment_Sx(p.n(), p.x.data(), p.y.data()), c.sign * 0.5);
        EXPECT_DOUBLE_EQ(Polygon_Moment_Sy(p.n(), p.x.data(), p.y.data()), c.sign * 0.5);
        EXPECT_DOUBLE_EQ(Polygon_Inertia_Ix(p.n(), p.x.data(), p.y.data()), c.sign / 3.0);
        EXPECT_DOUBLE_EQ(Polygon_Inertia_Iy(p.n(), p.x.data(), p.y.data()), c.sign / 3.0);
        EXPECT_DOUBLE_EQ(Polygon_Inertia_Ixy(p.n(), p.x.data(), p.y.data()), c.sign * 0.25);
    }
}

TEST(PolygonSectionValues, NoCornersGiveNotANumberCentroid) {
    double x = 0, y = 0;
    // The return value is 0 here, so the NaN coordinates are what marks the missing centroid.
    EXPECT_EQ(Polygon_Centroid(0, nullptr, nullptr, &x, &y), 0);
    EXPECT_TRUE(std::isnan(x) && std::isnan(y));
    EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0.0);
}

// A 4 x 1 rectangle (Ix = 1/3, Iy = 16/3 about its centroid) is its own
// equivalent rectangle, wherever it lies and however it is turned by 90 degrees.
TEST(PolygonEquivalentRectangle, RectanglesGiveTheirOwnSides) {
    struct Case {
        Polygon p;
        double a, b;
    };
    // Taken by value, because the call below moves the corners.
    for (Case c : {Case{{{3, 7, 7, 3}, {-2, -2, -1, -1}}, 4, 1},
                   Case{{{3, 4, 4, 3}, {-2, -2, 2, 2}}, 1, 4}}) {
        double a, b, angle;
        EXPECT_EQ(Polygon_Equivalent_Rectangle(c.p.n(), c.p.x.data(), c.p.y.data(), &a, &b, &angle),
                  0);
        EXPECT_DOUBLE_EQ(angle, 0.0);
        EXPECT_DOUBLE_EQ(a, c.a);
        EXPECT_DOUBLE_EQ(b, c.b);
        // The corners are left relative to the centroid.
        EXPECT_DOUBLE_EQ(c.p.x[0], -c.a / 2);
        EXPECT_DOUBLE_EQ(c.p.y[2], c.b / 2);
    }
}

TEST(PolygonEquivalentRectangle, SquareHasNoPrincipalAxes) {
    Polygon p = kUnitSquare;
    double a, b, angle;
    Polygon_Equivalent_Rectangle(p.n(), p.x.data(), p.y.data(), &a, &b, &angle);
    // Equal moments about both axes leave the principal direction open, and all three results are
    // NaN; a caller has to test for that.
    EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(angle));
}

}  // namespace
