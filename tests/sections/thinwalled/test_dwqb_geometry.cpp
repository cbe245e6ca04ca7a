// Line geometry: straight and arc strips, points, tangents, the inverse
// mapping, the segment walk and outline intersections.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sections/thinwalled/dwqb_geometry.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The straightness limit is fixed at 0.001 here. With the default zero thickness both faces fall
// on the centre line, so tests that use the across coordinate d must pass t1 and t2.
DWQB_Line_Geometry Make(double y1, double z1, double y2, double z2, double rise, double t1 = 0,
                        double t2 = 0) {
    DWQB_Line_Geometry g;
    DWQB_Set_Line_Geometry(y1, z1, y2, z2, rise, t1, t2, 0.001, &g);
    return g;
}

// One step of the segment walk: both end points and the line coordinate s at each, with s running
// from -1 at the first node to 1 at the second.
struct Chord {
    double y0, z0, y1, z1, s0, s1;
};
// Walk callback; user must point to a vector of Chord. Returning 1 keeps the walk going, while 0
// would end it after this chord.
int Collect(double y0, double z0, double y1, double z1, double s0, double s1, void* user) {
    static_cast<std::vector<Chord>*>(user)->push_back({y0, z0, y1, z1, s0, s1});
    return 1;
}

// The comparison is strict and ignores the sign of the rise: 0.001 on a chord of 1 still counts as
// straight, 0.0011 gives an arc. A straight line keeps radius 0.
TEST(DwqbGeometry, ArcOnlyAboveTheStraightnessLimit) {
    struct Case {
        double rise;
        int segments;
    } cases[] = {{0.0009, 0}, {-0.0009, 0}, {0.001, 0}, {0.0011, 1}, {-0.0011, 1}};
    for (const Case& c : cases) {
        DWQB_Line_Geometry g = Make(0, 0, 1, 0, c.rise);
        EXPECT_EQ(g.segments, c.segments) << c.rise;
        if (c.segments == 0) {
            EXPECT_EQ(g.half_chord, 0.5);
            EXPECT_EQ(g.radius, 0.0);
        }
    }
}

TEST(DwqbGeometry, HalfCircleGivesTwentySegmentsAndLengthPiHalfChord) {
    const double c = 2.0;
    DWQB_Line_Geometry g = Make(0, 0, c, 0, c / 2);
    EXPECT_NEAR(g.half_angle, Pi / 2, 1e-12);
    EXPECT_NEAR(g.radius, c / 2, 1e-12);
    EXPECT_NEAR(g.length, Pi * c / 2, 1e-12);
    // The half circle turns through 180 degrees, so 20 segments cover 9 degrees each.
    EXPECT_EQ(g.segments, 20);
    EXPECT_NEAR(g.centre_y, 1.0, 1e-12);
    EXPECT_NEAR(g.centre_z, 0.0, 1e-12);

    std::vector<Chord> chords;
    // With -1 the walk yields as many chords as the geometry's own segment count.
    EXPECT_EQ(DWQB_Walk_Line_Segments(&g, -1, Collect, &chords), 1);
    ASSERT_EQ(chords.size(), 20u);
    double sum = 0;
    for (const Chord& k : chords) sum += std::hypot(k.y1 - k.y0, k.z1 - k.z0);
    // 20 chords of 9 degrees: 20 * 2 sin(pi/40) * radius.
    EXPECT_NEAR(sum, 40 * std::sin(Pi / 40), 1e-12);
    // Exact comparison on purpose: the last chord must end on the node itself, not on a point
    // rounded by sine and cosine.
    EXPECT_EQ(chords.back().y1, c);
    EXPECT_EQ(chords.back().z1, 0.0);
    EXPECT_EQ(chords.back().s1, 1.0);
    EXPECT_EQ(chords.front().s0, -1.0);
    // Chord 9 is the tenth of 20, so it ends at s = -1 + 10 * 0.1 = 0, the middle of the arc.
    EXPECT_NEAR(chords[9].s1, 0.0, 1e-15);
    // The middle of the arc lies at the rise, to the left of the chord.
    EXPECT_NEAR(chords[9].y1, 1.0, 1e-12);
    EXPECT_NEAR(chords[9].z1, 1.0, 1e-12);
}

TEST(DwqbGeometry, FlatArcJustAboveTheLimitHasOneSegment) {
    DWQB_Line_Geometry g = Make(0, 0, 10, 0, 0.011);
    // This arc turns through only about half a degree, far less than the 9 degrees of a half
    // circle's segment, yet it still gets one segment; 0 would mark it as straight.
    EXPECT_EQ(g.segments, 1);
    double y, z;
    DWQB_Eval_Line_Function(&g, 0, 0, &y, &z);
    EXPECT_NEAR(y, 5.0, 1e-12);
    EXPECT_NEAR(z, 0.011, 1e-12);
}

TEST(DwqbGeometry, ArcEndsAndMiddle) {
    // The sign of the rise picks the side: the middle lies at (3.2, 7.4) for 3 and at (6.8, 2.6)
    // for -3, while the ends stay on the nodes.
    for (double rise : {3.0, -3.0}) {
        DWQB_Line_Geometry g = Make(1, 2, 9, 8, rise);  // chord 10 in direction (0.8, 0.6)
        double y, z;
        DWQB_Eval_Line_Function(&g, 1, 0, &y, &z);
        EXPECT_NEAR(y, 9, 1e-12);
        EXPECT_NEAR(z, 8, 1e-12);
        DWQB_Eval_Line_Function(&g, -1, 0, &y, &z);
        EXPECT_NEAR(y, 1, 1e-12);
        EXPECT_NEAR(z, 2, 1e-12);
        DWQB_Eval_Line_Function(&g, 0, 0, &y, &z);
        // Left normal of the chord: (-0.6, 0.8).
        EXPECT_NEAR(y, 5 - 0.6 * rise, 1e-12);
        EXPECT_NEAR(z, 5 + 0.8 * rise, 1e-12);
    }
}

// Each strip needs a thickness, because d cannot be recovered where the faces coincide. The arc
// radius is 34 / 6 = 5.67, well above the largest half thickness of 1.5, so no sample point
// reaches the centre.
TEST(DwqbGeometry, LocalCoordsInvertThePointFunction) {
    const DWQB_Line_Geometry lines[] = {
        Make(1, 2, 9, 8, 3.0, 1.0, 3.0),   // arc bulging left, tapered
        Make(1, 2, 9, 8, -3.0, 2.0, 2.0),  // arc bulging right
        Make(0, 0, -4, 3, 0.0, 0.5, 1.5),  // straight, tapered
    };
    for (const DWQB_Line_Geometry& g : lines) {
        for (double s : {-1.0, -0.35, 0.0, 0.8}) {
            for (double d : {-1.0, 0.0, 0.6}) {
                double y, z, s2, d2;
                DWQB_Eval_Line_Function(&g, s, d, &y, &z);
                DWQB_Line_Local_Coords(&g, y, z, &s2, &d2);
                EXPECT_NEAR(s2, s, 1e-12);
                EXPECT_NEAR(d2, d, 1e-12);
            }
        }
    }
}

// The tangent is the derivative by s and not a unit vector: on the straight line of length 5 it
// has length 2.5 at d = 0. On the faces the taper adds a part across the line. Central differences
// serve as reference.
TEST(DwqbGeometry, TangentIsTheDerivativeOfThePoint) {
    const DWQB_Line_Geometry lines[] = {Make(1, 2, 9, 8, 3.0, 1.0, 3.0),
                                        Make(0, 0, -4, 3, 0.0, 0.5, 1.5)};
    const double h = 1e-6;
    for (const DWQB_Line_Geometry& g : lines) {
        for (double d : {-1.0, 0.0, 1.0}) {
            double ya, za, yb, zb, ty, tz;
            DWQB_Eval_Line_Function(&g, 0.3 - h, d, &ya, &za);
            DWQB_Eval_Line_Function(&g, 0.3 + h, d, &yb, &zb);
            DWQB_Line_Tangent(&g, 0.3, d, &ty, &tz);
            EXPECT_NEAR(ty, (yb - ya) / (2 * h), 1e-6);
            EXPECT_NEAR(tz, (zb - za) / (2 * h), 1e-6);
        }
    }
}

// At s = 1 the thickness is 6, so d = 1 lies at z = 3; at s = -1 it is 2, so d = -1 lies at z =
// -1.
TEST(DwqbGeometry, StraightFacesLieAtHalfTheLocalThickness) {
    DWQB_Line_Geometry g = Make(0, 0, 10, 0, 0, 2.0, 6.0);
    double y, z;
    DWQB_Eval_Line_Function(&g, 1, 1, &y, &z);
    EXPECT_NEAR(y, 10, 1e-12);
    EXPECT_NEAR(z, 3, 1e-12);
    DWQB_Eval_Line_Function(&g, -1, -1, &y, &z);
    EXPECT_NEAR(z, -1, 1e-12);
}

TEST(DwqbGeometry, CoincidentNodesAndMissingGeometry) {
    // Without a chord there is no direction to derive, so the line takes that of the y axis, drops
    // its rise, and every s maps to the node.
    DWQB_Line_Geometry g = Make(3, 4, 3, 4, 1.0);
    EXPECT_EQ(g.length, 0.0);
    EXPECT_EQ(g.cos_direction, 1.0);
    EXPECT_EQ(g.sin_direction, 0.0);
    EXPECT_EQ(g.segments, 0);
    double y, z;
    DWQB_Eval_Line_Function(&g, 0.7, 0, &y, &z);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 4);

    // Preset to 9 so that the zeros below prove the outputs are written even without a geometry.
    y = z = 9;
    DWQB_Eval_Line_Function(nullptr, 0.5, 0, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    DWQB_Line_Local_Coords(nullptr, 1, 1, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

TEST(DwqbGeometry, WalkOfAStraightStripWithNoSegmentsIsOneChord) {
    DWQB_Line_Geometry g = Make(1, 1, 5, 4, 0);
    std::vector<Chord> chords;
    // A request for 0 segments still yields one chord over the full range of s, from node to node.
    EXPECT_EQ(DWQB_Walk_Line_Segments(&g, 0, Collect, &chords), 1);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].y0, 1);
    EXPECT_EQ(chords[0].z1, 4);
    EXPECT_EQ(chords[0].s0, -1);
    EXPECT_EQ(chords[0].s1, 1);
    // A callback that stops ends the walk with 0.
    int calls = 0;
    // The lambda captures nothing, so it converts to a plain function pointer; the counter travels
    // through the user pointer instead.
    auto stop = [](double, double, double, double, double, double, void* u) {
        ++*static_cast<int*>(u);
        return 0;
    };
    EXPECT_EQ(DWQB_Walk_Line_Segments(&g, 4, stop, &calls), 0);
    EXPECT_EQ(calls, 1);
}

TEST(DwqbGeometry, IntersectionOfTwoFaces) {
    // Strip A along y with thickness 2 (upper face z = 1), strip B across it.
    DWQB_Line_Geometry a = Make(0, 0, 10, 0, 0, 2, 2);
    DWQB_Line_Geometry b = Make(5, -5, 5, 5, 0);
    // The solver takes its input from this global: the two lines, then the d held fixed on each.
    // Here that is the upper face of a (d = 1) and the centre line of b (d = 0). It holds
    // pointers, so both geometries must outlive the call.
    DWQB_Intersect = {&a, &b, 1.0, 0.0, 1e-10};
    double sa = 0, sb = 0;
    EXPECT_EQ(DWQB_Solve_Intersection(&sa, &sb, 0.5, -0.5), 1);
    // They meet at (5, 1): the middle of a, and on b z = 5 s = 1 gives s = 0.2.
    EXPECT_NEAR(sa, 0.0, 1e-5);
    EXPECT_NEAR(sb, 0.2, 1e-5);

    // An arc against a ray: the quarter circle of radius 10 about the origin
    // meets the line z = y at 45 degrees.
    DWQB_Line_Geometry arc = Make(10, 0, 0, 10, -(10 - 10 * std::cos(Pi / 4)));
    DWQB_Line_Geometry ray = Make(0, 0, 20, 20, 0);
    DWQB_Intersect = {&arc, &ray, 0.0, 0.0, 1e-10};
    EXPECT_EQ(DWQB_Solve_Intersection(&sa, &sb, 0.3, -0.1), 1);
    double y, z;
    DWQB_Eval_Line_Function(&arc, sa, 0, &y, &z);
    EXPECT_NEAR(y, 10 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(z, 10 / std::sqrt(2.0), 1e-5);

    // Parallel faces never meet.
    DWQB_Line_Geometry c = Make(0, 3, 10, 3, 0);
    DWQB_Intersect = {&a, &c, 1.0, 0.0, 1e-10};
    // The face at z = 1 and the line at z = 3 share no point, so the solver must report 0 instead
    // of returning some pair of coordinates as a solution.
    EXPECT_EQ(DWQB_Solve_Intersection(&sa, &sb, 0.0, 0.0), 0);
}

}  // namespace
