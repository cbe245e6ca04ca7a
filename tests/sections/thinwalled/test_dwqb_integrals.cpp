// Section integrals: polygons, strips of straight and arc lines, principal
// axes and the section-wide second moments (hand calculations).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "sections/thinwalled/dwqb_integrals.h"

namespace {

constexpr double Pi = std::numbers::pi;

class DwqbIntegrals : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_Init_Model();
        DWQB_Work = {};
    }
    void TearDown() override {
        DWQB_Init_Model();
        DWQB_Work = {};
    }
};

TEST(DwqbPolygon, RectangleGivesTheTenIntegralsAndItsBox) {
    const double b = 4, h = 3;
    const double y[4] = {1, 1 + b, 1 + b, 1}, z[4] = {2, 2, 2 + h, 2 + h};
    DWQB_Poly_Integrals acc = {};
    int initialised = 0;
    for (int i = 0; i < 4; ++i)
        DWQB_Poly_Add_Edge(&acc, &initialised, y[i], z[i], y[(i + 1) % 4], z[(i + 1) % 4]);
    // Integrals of y^p z^q over [1, 5] x [2, 5].
    auto I = [](int p, int q) {
        return (std::pow(5.0, p + 1) - 1) / (p + 1) *
               (std::pow(5.0, q + 1) - std::pow(2.0, q + 1)) / (q + 1);
    };
    const double expected[10] = {I(0, 0), I(1, 0), I(0, 1), I(2, 0), I(1, 1),
                                 I(0, 2), I(3, 0), I(2, 1), I(1, 2), I(0, 3)};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(acc.integrals[k], expected[k], 1e-9) << k;
    EXPECT_EQ(acc.y_min, 1);
    EXPECT_EQ(acc.y_max, 5);
    EXPECT_EQ(acc.z_min, 2);
    EXPECT_EQ(acc.z_max, 5);
    EXPECT_EQ(initialised, 1);
}

// A quarter circle of radius 7 about (3, -2) in 40 chords, then the two
// radii back to the centre: the chain gives bit for bit the sums and the box
// of its chords added one by one; its area is that of the 40 triangles at
// the centre, 40 r^2 / 2 sin(pi / 80).
TEST(DwqbPolygon, ChainIsItsChordsOneByOne) {
    double y[43], z[43];
    for (int i = 0; i <= 40; ++i) {
        y[i] = 3 + 7 * std::cos(Pi / 2 * i / 40);
        z[i] = -2 + 7 * std::sin(Pi / 2 * i / 40);
    }
    y[41] = 3, z[41] = -2;
    y[42] = y[0], z[42] = z[0];
    DWQB_Poly_Integrals chain = {}, edges = {};
    int chain_started = 0, edges_started = 0;
    DWQB_Poly_Add_Chain(&chain, &chain_started, y, z, 43);
    for (int i = 1; i < 43; ++i)
        DWQB_Poly_Add_Edge(&edges, &edges_started, y[i - 1], z[i - 1], y[i], z[i]);
    EXPECT_EQ(std::memcmp(&chain, &edges, sizeof chain), 0);
    EXPECT_EQ(chain_started, 1);
    EXPECT_NEAR(chain.integrals[0], 49 * 20 * std::sin(Pi / 80), 1e-12);
    EXPECT_EQ(chain.y_min, 3);
    EXPECT_EQ(chain.z_max, z[40]);
    // Fewer than two points: no chord, nothing added.
    DWQB_Poly_Integrals none = {};
    int none_started = 0;
    DWQB_Poly_Add_Chain(&none, &none_started, y, z, 1);
    EXPECT_EQ(none_started, 0);
    EXPECT_EQ(none.integrals[0], 0);
}

// Asked for in parts, the integrals are those of all ten at once, bit for
// bit: up to the second degree with the box, the cubic ones alone, over
// random chains of chords (fillet-like coordinates in cm, and coordinates
// of every size).
TEST_F(DwqbIntegrals, IntegralsInPartsAreThoseOfAllTen) {
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    std::mt19937_64 random(20261228);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int chain = 0; chain < 2000; ++chain) {
        const double scale = chain % 2 ? 30.0 : std::ldexp(1.0, chain % 120 - 60);
        std::vector<double> y(41), z(41);
        for (std::size_t i = 0; i < y.size(); ++i) {
            y[i] = scale * unit(random);
            z[i] = scale * unit(random);
        }
        DWQB_Poly_Integrals all = {}, plane = {}, cubic = {};
        int all_started = 0, plane_started = 0, cubic_started = 1;
        DWQB_Poly_Add_Chain(&all, &all_started, y.data(), z.data(), 41);
        DWQB_Poly_Add_Chain(&plane, &plane_started, y.data(), z.data(), 41,
                            DWQB_Poly_Degrees::Up_To_Second);
        DWQB_Poly_Add_Chain(&cubic, &cubic_started, y.data(), z.data(), 41,
                            DWQB_Poly_Degrees::Cubic);
        DWQB_Poly_Add_Edge(&all, &all_started, y[40], z[40], y[0], z[0]);
        DWQB_Poly_Add_Edge(&plane, &plane_started, y[40], z[40], y[0], z[0],
                           DWQB_Poly_Degrees::Up_To_Second);
        DWQB_Poly_Add_Edge(&cubic, &cubic_started, y[40], z[40], y[0], z[0],
                           DWQB_Poly_Degrees::Cubic);
        for (int k = 0; k < 6; ++k) ASSERT_EQ(bits(plane.integrals[k]), bits(all.integrals[k]));
        for (int k = 6; k < 10; ++k) {
            ASSERT_EQ(bits(cubic.integrals[k]), bits(all.integrals[k]));
            ASSERT_EQ(plane.integrals[k], 0.0);
        }
        for (int k = 0; k < 6; ++k) ASSERT_EQ(cubic.integrals[k], 0.0);
        ASSERT_EQ(std::memcmp(&plane.y_min, &all.y_min, 4 * sizeof(double)), 0);
        ASSERT_EQ(cubic.y_min, 0.0);
        ASSERT_EQ(plane_started, 1);
    }
}

TEST_F(DwqbIntegrals, StraightStripAndItsRectangle) {
    // t = 10, L = 100 along y from the origin.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    DWQB_Add_Line_Const(1, 1, 2, 10);
    double A, Sy, Sz, yy, zz, yz;
    DWQB_Line_Strip_Integrals(DWQB_Find_Line(1), 1, &A, &Sy, &Sz, &yy, &zz, &yz);
    EXPECT_DOUBLE_EQ(A, 1000);
    EXPECT_DOUBLE_EQ(Sy, 50000);
    EXPECT_EQ(Sz, 0);
    EXPECT_NEAR(yy, 1000 * 100.0 * 100 / 3, 1e-6);
    EXPECT_EQ(zz, 0);
    EXPECT_EQ(yz, 0);

    double zz12, yy12, yz12;
    DWQB_Rect_Integrals(0, 100, 0, 0, 10, &zz12, &yy12, &yz12);
    EXPECT_NEAR(zz12 / 12, 100 * 10.0 * 10 * 10 / 12, 1e-6);
    EXPECT_NEAR(yy12 / 12, 10 * 100.0 * 100 * 100 / 3, 1e-3);
    EXPECT_NEAR(yz12, 0, 1e-6);
    DWQB_Rect_Integrals(3, 3, 4, 4, 10, &zz12, &yy12, &yz12);  // zero length
    EXPECT_EQ(zz12, 0);
}

TEST_F(DwqbIntegrals, TaperedStripUpToAPartOfItsLength) {
    // t from 2 to 6 over 10 along y: t(y) = 2 + 0.4 y.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    const double plate[9] = {2, 6};
    DWQB_Add_Line(1, 0, 1, 2, plate);
    const DWQB_Line* l = DWQB_Find_Line(1);
    struct Case {
        double s, A, Sy, yy;
    } cases[] = {
        {1, 40, 100 + 0.4 * 1000 / 3, 2 * 1000.0 / 3 + 0.1 * 10000},
        {0, 15, 25 + 0.4 * 125 / 3, 2 * 125.0 / 3 + 0.1 * 625},
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double A, Sy, Sz, yy;
        DWQB_Line_Strip_Integrals(l, c.s, &A, &Sy, &Sz, &yy, nullptr, nullptr);
        EXPECT_NEAR(A, c.A, 1e-10) << c.s;
        EXPECT_NEAR(Sy, c.Sy, 1e-10) << c.s;
        EXPECT_NEAR(yy, c.yy, 1e-9) << c.s;
    }
    double A = 9;
    DWQB_Line_Strip_Integrals(nullptr, 1, &A, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(A, 0);
}

TEST_F(DwqbIntegrals, QuarterArcCentroidAndSecondMoment) {
    // Quarter circle of radius 100 about the origin, from (100, 0) to (0, 100),
    // bulging away from the centre (to the right of the chord), t = 1.
    const double R = 100, phi = Pi / 4;
    DWQB_Add_Node(1, R, 0);
    DWQB_Add_Node(2, 0, R);
    const double plate[9] = {1, 1, -(R - R * std::cos(phi))};
    DWQB_Add_Line(1, 0, 1, 2, plate);
    const DWQB_Line* l = DWQB_Find_Line(1);
    ASSERT_GE(l->geometry.segments, 1);
    double A, Sy, Sz, yy, zz, yz;
    DWQB_Line_Strip_Integrals(l, 1, &A, &Sy, &Sz, &yy, &zz, &yz);
    EXPECT_NEAR(A, Pi * R / 2, 1e-9);
    const double distance = R * std::sin(phi) / phi;  // along the mid normal
    EXPECT_NEAR(Sy / A, distance / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(Sz / A, distance / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(yy, R * R * R * Pi / 4, 1e-6);  // thin ring: t R³ integral of cos²
    EXPECT_NEAR(zz, R * R * R * Pi / 4, 1e-6);
    EXPECT_NEAR(yz, R * R * R / 2, 1e-6);

    // Half of the arc (s = 0): from 0 to 45 degrees.
    DWQB_Line_Strip_Integrals(l, 0, &A, &Sy, &Sz, &yy, &zz, &yz);
    EXPECT_NEAR(A, Pi * R / 4, 1e-9);
    EXPECT_NEAR(Sy, R * R * std::sin(phi), 1e-9);
    EXPECT_NEAR(Sz, R * R * (1 - std::cos(phi)), 1e-9);
    EXPECT_NEAR(yy, R * R * R * (phi / 2 + std::sin(2 * phi) / 4), 1e-6);
}

TEST(DwqbPrincipal, AxisNearYAndAngleWithinAQuarterPi) {
    struct Case {
        double I_y, I_z, I_yz, alpha, I_eta, I_zeta;
    } cases[] = {
        {1, 4, 0.5, 0.5 * std::atan(1.0 / 3), 2.5 - std::sqrt(2.5), 2.5 + std::sqrt(2.5)},
        {3, 1, 1e-7, 0, 3, 1},
        {1, 3, 1e-7, 0, 1, 3},  // below the tolerance: unchanged even with I_y < I_z
        {4, 1, -0.5, 0.5 * std::atan(1.0 / 3), 2.5 + std::sqrt(2.5), 2.5 - std::sqrt(2.5)},
    };
    for (const Case& c : cases) {
        double ten[10] = {1, 0, 0, c.I_z, c.I_yz, c.I_y};
        DWQB_Part_Principal p;
        DWQB_Part_Principal_Values(ten, &p);
        EXPECT_NEAR(p.alpha, c.alpha, 1e-12) << c.I_y << " " << c.I_z;
        EXPECT_NEAR(p.I_eta, c.I_eta, 1e-12);
        EXPECT_NEAR(p.I_zeta, c.I_zeta, 1e-12);
        EXPECT_LE(std::fabs(p.alpha), Pi / 4);
    }
}

TEST(DwqbPrincipal, RotatedRectangleGivesBackItsAngle) {
    // Rectangle 12 x 2 (I = 12·2³/12 = 8 about its long axis, 288 about the
    // short one), turned by 0.3 rad, centroid at (5, -3).
    const double a = 0.3, co = std::cos(a), si = std::sin(a);
    const double Iu = 8, Iv = 288, A = 24, ys = 5, zs = -3;
    double I_y = Iu * co * co + Iv * si * si, I_z = Iu * si * si + Iv * co * co;
    double I_yz = (Iv - Iu) * co * si;
    double ten[10] = {A, A * ys, A * zs, I_z + A * ys * ys, I_yz + A * ys * zs, I_y + A * zs * zs};
    DWQB_Part_Principal p;
    DWQB_Part_Principal_Values(ten, &p);
    EXPECT_NEAR(p.y_s, ys, 1e-12);
    EXPECT_NEAR(p.z_s, zs, 1e-12);
    EXPECT_NEAR(p.I_y, I_y, 1e-9);
    EXPECT_NEAR(p.alpha, a, 1e-12);
    EXPECT_NEAR(p.I_eta, Iu, 1e-9);
    EXPECT_NEAR(p.I_zeta, Iv, 1e-9);
}

TEST_F(DwqbIntegrals, SecondMomentsOfAStripWithExactRectangles) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    DWQB_Add_Line_Const(1, 1, 2, 10);
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.A = 1000;
    v.y_s = 50;
    DWQB_Work.exact_strips = 1;
    DWQB_Work.y_w = 50;
    DWQB_Calc_Second_Moments();
    EXPECT_EQ(DWQB_Status, 0);
    EXPECT_NEAR(v.I_y, 100 * 1000.0 / 12, 1e-6);
    EXPECT_NEAR(v.I_z, 10 * 1e6 / 12, 1e-4);
    EXPECT_NEAR(v.I_yz, 0, 1e-6);
    EXPECT_NEAR(v.I_z0, 10 * 1e6 / 3, 1e-3);
    EXPECT_EQ(v.alpha, 0);
    EXPECT_NEAR(v.I_eta, v.I_y, 1e-9);
    EXPECT_NEAR(v.I_p, v.I_y + v.I_z, 1e-6);
    // Extreme fibres at the faces (zeta = ±5) and the ends (eta = ±50).
    EXPECT_NEAR(v.W_eta_top, v.I_eta / 5, 1e-6);
    EXPECT_NEAR(v.W_eta_bottom, -v.I_eta / 5, 1e-6);
    EXPECT_NEAR(v.W_zeta_right, v.I_zeta / 50, 1e-6);
    EXPECT_NEAR(v.W_zeta_left, -v.I_zeta / 50, 1e-6);
    EXPECT_NEAR(v.r_zeta.value, 0, 1e-9);
    EXPECT_NEAR(v.r_eta.value, 0, 1e-9);
    EXPECT_NEAR(DWQB_Model.node_head->results[0], -50, 1e-12);

    // The thin line alone has no second moment across the strip: status 5.
    DWQB_Work.exact_strips = 0;
    DWQB_Calc_Second_Moments();
    EXPECT_EQ(v.I_y, 0);
    EXPECT_EQ(v.W_eta_top, 0);
    EXPECT_EQ(DWQB_Status, DWQB_SINGULAR);
}

TEST_F(DwqbIntegrals, SecondMomentsOfAnEqualLegAngle) {
    // Centre lines of an angle: legs of 10 along y and z from the heel, t = 1.
    DWQB_Add_Node(1, 10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 10);
    DWQB_Add_Line_Const(1, 1, 2, 1);
    DWQB_Add_Line_Const(2, 2, 3, 1);
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.A = 20;
    v.y_s = v.z_s = 2.5;
    DWQB_Work.y_w = DWQB_Work.z_w = 2.5;
    DWQB_Calc_Second_Moments();
    // About the origin only the leg along z has integral z² = 1000/3; about
    // the centroid I_y = I_z = 1000/3 - 20·2.5² = 208.33, I_yz = -125.
    EXPECT_NEAR(v.I_y0, 1000.0 / 3, 1e-9);
    EXPECT_NEAR(v.I_y, 1000.0 / 3 - 20 * 6.25, 1e-9);
    EXPECT_NEAR(v.I_z, 1000.0 / 3 - 20 * 6.25, 1e-9);
    EXPECT_NEAR(v.I_yz, -125, 1e-9);
    EXPECT_NEAR(DWQB_Work.thin_I_yz, -125, 1e-9);
    // Principal axes at 45 degrees; eta (nearest to y, taken at -45°) carries
    // the larger value here.
    EXPECT_NEAR(std::fabs(v.alpha), Pi / 4, 1e-12);
    EXPECT_NEAR(v.I_eta + v.I_zeta, 2 * (1000.0 / 3 - 125), 1e-9);
    EXPECT_NEAR(std::fabs(v.I_eta - v.I_zeta), 250, 1e-9);
    EXPECT_EQ(DWQB_Status, 0);
    // The angle is symmetric about the 45° axis: the asymmetry across it vanishes.
    double r_across = std::fabs(v.alpha - Pi / 4) < 1e-9 ? v.r_zeta.value : v.r_eta.value;
    EXPECT_NEAR(r_across, 0, 1e-9);
}

TEST_F(DwqbIntegrals, GivenPrincipalValuesAreKept) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Const(1, 1, 2, 1);
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.A = 2;
    v.y_s = 1;
    v.z_s = 3;
    v.alpha = 0.1;
    v.I_eta = 10;
    v.I_zeta = 20;
    v.W_eta_top = 77;
    DWQB_Work.flags = DWQB_FLAG_GIVEN_AXES;
    DWQB_Calc_Second_Moments();
    const double co = std::cos(0.1), si = std::sin(0.1);
    EXPECT_NEAR(v.I_y, 10 * co * co + 20 * si * si, 1e-12);
    EXPECT_NEAR(v.I_z, 10 * si * si + 20 * co * co, 1e-12);
    EXPECT_NEAR(v.I_yz, 10 * co * si, 1e-12);
    EXPECT_NEAR(v.I_y0, v.I_y + 18, 1e-12);
    EXPECT_NEAR(v.I_yz0, v.I_yz + 6, 1e-12);
    EXPECT_EQ(v.I_eta, 10);
    EXPECT_EQ(v.W_eta_top, 77);

    v.y_s = v.z_s = v.alpha = 0;
    DWQB_Calc_Second_Moments();
    EXPECT_EQ(v.I_y0, 10);
    EXPECT_EQ(v.I_z, 20);
    EXPECT_EQ(v.I_yz, 0);
}

TEST_F(DwqbIntegrals, FibreOnTheCentroidalAxisGivesNoModulus) {
    // A T: flange from (-10, 0) to (10, 0), web down to (0, -20), both t = 1;
    // the centroid moved so that the flange lies 0.0005 above the zeta axis.
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, -20);
    DWQB_Add_Line_Const(1, 1, 2, 1);
    DWQB_Add_Line_Const(2, 2, 3, 1);
    DWQB_Add_Line_Const(3, 2, 4, 1);
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.A = 40;
    v.z_s = -0.0005;
    DWQB_Work.z_w = -0.0005;
    DWQB_Calc_Second_Moments();
    EXPECT_EQ(v.alpha, 0);
    EXPECT_EQ(v.W_eta_top, 0);
    EXPECT_NE(v.W_eta_bottom, 0);
}

TEST(DwqbShearConstants, SumsSegmentsAndReportsAGap) {
    DWQB_Shear_Constants_Record r = {};
    r.parameter = 0.25;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Apply_Init_Line_Shear_Constants(0, 0, 4, 0, -1, 0, &r), 1);
    EXPECT_EQ(Apply_Init_Line_Shear_Constants(4, 0, 4, 3, 0, 1, &r), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(r.sums[0], 6, 1e-12);  // triangle (0,0) (4,0) (4,3)
    EXPECT_NEAR(r.sums[1], 6 * 8.0 / 3, 1e-12);
    EXPECT_NEAR(r.sums[2], 6 * 1.0, 1e-12);

    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(5, 3, 0, 0, 1, 2, &r);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Apply_Init_Line_Shear_Constants(0, 0.25): Sprung (1.00e+00)\n"
              "    vor (0.25: 4.00,3.00) --> (1.00: 5.00,3.00)\n");
}

}  // namespace
