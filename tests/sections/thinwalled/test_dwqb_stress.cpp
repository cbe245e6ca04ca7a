// Normal-stress coefficients, reference systems, stresses at a point and
// section points of the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_tree_fixture.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"

namespace {

// Rectangle 20 (along y) x 5 (along z): A = 100, I_eta = 20·5³/12,
// I_zeta = 5·20³/12; centroid (2, 1), shear centre (2, 1) unless moved.
DWQB_Section_Axes Rectangle() {
    return {100, 2, 1, 0, 20 * 125 / 12.0, 5 * 8000 / 12.0, 2, 1};
}

TEST(Dwqb_Normal_Stress, CoefficientsOfEccentricNormalForceAndMoments) {
    const DWQB_Section_Axes a = Rectangle();
    const double I_eta = a.I_eta, I_zeta = a.I_zeta;
    const struct {
        const char* name;
        double y, z;
        int system;
        double e, f;
        double c0, c1, c2;
    } cases[] = {
        // Force at the centroid: (1/A, zeta/I_eta, -eta/I_zeta).
        {"centric", 2 + 3, 1 + 2, 1, 0, 0, 0.01, 2 / I_eta, -3 / I_zeta},
        // Hand calculation: N at e = +5 on the +y side; at the edge y = +10
        // sigma = N/A + N e y / I_zeta = N (0.01 + 5·10/3333.3) = 0.025 N.
        {"e on +y", 2 + 10, 1, 1, 5, 0, 0.025, 0, -10 / I_zeta},
        {"e, far side", 2 - 10, 1, 1, 5, 0, 0.01 - 0.015, 0, 10 / I_zeta},
        // N at f = +2 on the +z side; at z = +2.5: N (0.01 + 2·2.5/I_eta).
        {"f on +z", 2, 1 + 2.5, 1, 0, 2, 0.01 + 5 / I_eta, 2.5 / I_eta, 0},
        // The same force point given in model axes and about the shear centre.
        {"model axes", 2 + 10, 1, 0, 7, 1, 0.025, 0, -10 / I_zeta},
        {"shear centre", 2 + 10, 1, 2, 5, 0, 0.025, 0, -10 / I_zeta},
        {"other code", 2 + 10, 1, 9, 7, 1, 0.025, 0, -10 / I_zeta},
    };
    for (const auto& c : cases) {
        double out[3];
        ASSERT_EQ(DWQB_Normal_Stress_Coefficients_Of(a, c.y, c.z, c.system, c.e, c.f, 0, 0, out),
                  1);
        EXPECT_NEAR(out[0], c.c0, 1e-12) << c.name;
        EXPECT_NEAR(out[1], c.c1, 1e-12) << c.name;
        EXPECT_NEAR(out[2], c.c2, 1e-12) << c.name;
    }
    EXPECT_EQ(DWQB_Normal_Stress_Coefficients_Of(a, 0, 0, 1, 0, 0, 0, 0, nullptr), 0);
    const DWQB_Section_Axes none = {};
    double out[3] = {1, 1, 1};
    EXPECT_EQ(DWQB_Normal_Stress_Coefficients_Of(none, 3, 4, 1, 1, 1, 0, 0, out), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 0);
}

TEST(Dwqb_Normal_Stress, ForceAxesFromThePrincipalAxesOrFromY) {
    DWQB_Section_Axes a = Rectangle();
    a.alpha = std::numbers::pi / 6;
    const double y = 7, z = -3, angle = std::numbers::pi / 6;
    double principal[3], from_y[3], turned[3];
    DWQB_Normal_Stress_Coefficients_Of(a, y, z, 1, 1, 2, 1, 0, principal);
    DWQB_Normal_Stress_Coefficients_Of(a, y, z, 1, 1, 2, 0, angle, from_y);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(principal[k], from_y[k], 1e-15) << k;
    // Force axes turned a further 90° from the principal axes swap the moments.
    DWQB_Normal_Stress_Coefficients_Of(a, y, z, 1, 1, 2, 1, std::numbers::pi / 2, turned);
    EXPECT_NEAR(turned[0], principal[0], 1e-15);
    EXPECT_NEAR(turned[1], principal[2], 1e-15);
    EXPECT_NEAR(turned[2], -principal[1], 1e-15);
}

TEST(Dwqb_Reference, PointsAndAnglesBeforeAnyCalculation) {
    DWQB_Section_Part_Values = {};
    DWQB_Section_Shear_Centre = {};
    double y = 0, z = 0, angle = 0;
    EXPECT_EQ(DWQB_Reference_Point(2, 3, 4, &y, &z), 1);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(DWQB_Reference_Point(5, 3, 4, &y, nullptr), 0);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(DWQB_Reference_Angle(2, 0.5, &angle), 0);
    EXPECT_EQ(angle, 0.5);
    DWQB_Section_Part_Values.value[DWQB_PV_ALPHA] = 0.25;
    EXPECT_EQ(DWQB_Reference_Angle(1, 0.5, &angle), 1);
    EXPECT_EQ(angle, 0.75);
    DWQB_Section_Part_Values = {};
}

// I section h = 40, b = 20, t_w = 1, t_f = 2 about (5, 7), calculated
// through the outline-mode tree.
class Point_Stress : public dwqb_test::Model {
  protected:
    void SetUp() override {
        dwqb_test::Model::SetUp();
        dwqb_test::I_Centre_Lines(40, 20, 1, 2, 5, 7);
        tree.Build(dwqb_test::I_Order);
        tree.Calculate();
    }
    dwqb_test::Result_Tree tree;
};

TEST_F(Point_Stress, NormalForceAtTheCentroidGivesNOverA) {
    DWQB_Stress_Point p;
    ASSERT_EQ(DWQB_Line_Stresses(1, 5, 7, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double N[8] = {250, 0, 0, 0, 0, 0, 0, 0};
    double out[3];
    ASSERT_EQ(DWQB_Stress_From_Forces(&p, N, out), 1);
    const double A = 2 * 20 * 2 + 40 * 1;
    EXPECT_NEAR(out[0], 250 / A, 1e-12);
    EXPECT_EQ(out[1], 0);
    EXPECT_NEAR(out[2], 250 / A, 1e-12);
    EXPECT_NEAR(p.s, 0, 1e-12);
    EXPECT_NEAR(p.t, 1, 1e-12);
    EXPECT_NEAR(p.force_point_model[0], 5, 1e-12);
    EXPECT_NEAR(p.pole_model[1], 7, 1e-12);
}

TEST_F(Point_Stress, TorsionAcrossThePlateAndWarpingAtTheFlangeTip) {
    const double I_t = tree.Root().open_torsion;
    DWQB_Stress_Point face, middle, outside;
    DWQB_Line_Stresses(1, 5 - 0.5, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &face);  // left face of the web
    DWQB_Line_Stresses(1, 5, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &middle);
    DWQB_Line_Stresses(1, 5 - 3, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &outside);
    EXPECT_NEAR(face.d, 1, 1e-12);
    EXPECT_NEAR(face.shear[2], -1 / I_t, 1e-15);  // -t/I_t with t = 1
    EXPECT_NEAR(middle.shear[2], 0, 1e-15);
    EXPECT_EQ(outside.d, 1);  // beyond the face: on the face
    EXPECT_NEAR(outside.shear[2], face.shear[2], 1e-15);

    // Top right flange tip (line 5 ends there): omega = ±b h / 4, so a
    // bimoment B gives sigma = B omega / I_w.
    DWQB_Stress_Point tip;
    ASSERT_EQ(DWQB_Line_Stresses(5, 5 + 10, 7 + 20, 0, 1, 0, 0, 0, 0, 2, 0, 0, &tip), 1);
    const double I_w = 2 * 20 * 20 * 20 * 40 * 40 / 24.0;
    EXPECT_NEAR(std::fabs(tip.omega), 20 * 40 / 4.0, 1e-9);
    EXPECT_NEAR(tip.warping_normal, tip.omega / I_w, 1e-15);
    EXPECT_NEAR(tip.warping_shear, 0, 1e-12);  // free end
    const double B[8] = {0, 0, 0, 0, 0, 0, 1000, 0};
    double out[3];
    DWQB_Stress_From_Forces(&tip, B, out);
    EXPECT_NEAR(std::fabs(out[0]), 1000 * 200 / I_w, 1e-12);
}

TEST_F(Point_Stress, SwitchesAndUnknownLines) {
    DWQB_Stress_Point p;
    const int no_shear = DWQB_STRESS_NO_SHEAR | DWQB_STRESS_NO_WARPING;
    ASSERT_EQ(DWQB_Line_Stresses(1, 5, 10, no_shear, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NE(p.normal[0], 0);
    EXPECT_EQ(p.s, 0);
    EXPECT_EQ(p.d, 0);
    EXPECT_EQ(p.t, 0);
    EXPECT_EQ(DWQB_Line_Stresses(99, 5, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 0);
    EXPECT_EQ(p.line_id, 99);
    EXPECT_EQ(
        DWQB_Line_Stresses(99, 5, 10, no_shear | DWQB_STRESS_NO_NORMAL, 1, 0, 0, 0, 0, 2, 0, 0, &p),
        1);
    EXPECT_EQ(DWQB_Line_Stresses(1, 5, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, nullptr), 0);
    double out[3] = {1, 1, 1};
    EXPECT_EQ(DWQB_Stress_From_Forces(nullptr, nullptr, out), 0);
    EXPECT_EQ(out[0], 0);

    // Shear and normal stress combine to the equivalent stress.
    ASSERT_EQ(DWQB_Line_Stresses(1, 5, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double F[8] = {100, 0, 0, 0, 50, 0, 0, 0};
    DWQB_Stress_From_Forces(&p, F, out);
    EXPECT_NEAR(out[0], 100 * p.normal[0], 1e-15);
    EXPECT_NEAR(out[1], 50 * p.shear[1], 1e-15);
    EXPECT_NEAR(out[2], std::sqrt(out[0] * out[0] + 3 * out[1] * out[1]), 1e-15);
}

TEST_F(Point_Stress, SectionPointsBetweenTheCapsAndOnTheFaces) {
    dwqb_test::Build_Outlines();
    const DWQB_Line* web = DWQB_Find_Line(1);
    double y, z;
    DWQB_Line_Section_Point(web, 0, 0, &y, &z);
    EXPECT_NEAR(y, 5, 1e-9);
    EXPECT_NEAR(z, 7, 1e-9);
    DWQB_Line_Section_Point(web, 0, 1, &y, &z);  // left of the upward web
    EXPECT_NEAR(y, 4.5, 1e-9);
    EXPECT_NEAR(z, 7, 1e-9);
    DWQB_Line_Section_Point(web, 0, -0.5, &y, &z);
    EXPECT_NEAR(y, 5.25, 1e-9);
    DWQB_Line_Section_Point(nullptr, 0, 1, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);

    ASSERT_NE(DWQB_Find_Line_Result(1), nullptr);
    EXPECT_EQ(DWQB_Find_Line_Result(42), nullptr);
    struct Count {
        int chords;
        double last_sigma;
    } count = {0, 0};
    auto chord = [](double, double, double, double, double, double sb, void* u) {
        auto* c = static_cast<Count*>(u);
        ++c->chords;
        c->last_sigma = sb;
        return 1;
    };
    const DWQB_Outline_Edge& face = web->outline[2];
    EXPECT_EQ(DWQB_Walk_Outline_Edge(&face, 4, chord, &count), 1);
    EXPECT_EQ(count.chords, 4);
    EXPECT_DOUBLE_EQ(count.last_sigma, face.s2);
}

TEST_F(Point_Stress, CoefficientRangesOverTheSection) {
    // Largest unit shear flow of a vertical force: the web at mid-height;
    // 11 points per line hit s = 0.
    double lo[5], hi[5];
    ASSERT_EQ(DWQB_Unit_Shear_Flow_Extremes(0, 0, 11, lo, hi), 1);
    const double I_y = 2 * 20 * 2 * 20.0 * 20 + 40.0 * 40 * 40 / 12;
    const double S_y = 20 * 2 * 20.0 + 40.0 * 40 / 8;
    EXPECT_NEAR(std::max(std::fabs(lo[1]), std::fabs(hi[1])), S_y / I_y, 1e-9);
    EXPECT_NEAR(hi[4], 1, 1e-12);  // 1/t of the web
    EXPECT_NEAR(lo[4], 0.5, 1e-12);
    DWQB_Unit_Shear_Stress_Extremes(0, 0, 11, lo, hi);
    EXPECT_NEAR(std::max(std::fabs(lo[1]), std::fabs(hi[1])), S_y / I_y, 1e-9);  // t_w = 1

    // Normal coefficients over the outline points: zeta/I_eta is largest at
    // the top face of the top flange.
    dwqb_test::Build_Outlines();
    double nlo[3], nhi[3];
    ASSERT_EQ(DWQB_Normal_Coefficient_Extremes(1, 0, 0, 0, 0, nlo, nhi), 1);
    const double I_eta = DWQB_Section_Part_Values.value[DWQB_PV_I_ETA];
    EXPECT_NEAR(nhi[1], 21 / I_eta, 1e-12);
    EXPECT_NEAR(nlo[1], -21 / I_eta, 1e-12);
    EXPECT_NEAR(nlo[0], nhi[0], 1e-15);  // 1/A everywhere
}

TEST_F(Point_Stress, PlatePartOfALine) {
    // A flange half is an outstand: c = b/2, one end connected to the web.
    DWQB_Plate_Parts(0, 0);
    int end_type = -9, back = -9, front = -9, back_flag = -9, front_flag = -9;
    double back_d = -9, front_d = -9, c = 0, t = 0;
    ASSERT_EQ(DWQB_Line_Plate_Part(2, &end_type, &back, &back_flag, &back_d, &front, &front_flag,
                                   &front_d, &c, &t),
              1);
    EXPECT_NEAR(c, 10, 1e-9);
    EXPECT_NEAR(t, 2, 1e-9);
    EXPECT_TRUE(std::abs(end_type) == 1 || std::abs(end_type) == 2) << end_type;
    EXPECT_EQ(back_d, 0);
    EXPECT_EQ(front_d, 0);
    EXPECT_EQ(DWQB_Line_Plate_Part(42, &end_type, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, &c, nullptr),
              0);
    EXPECT_NEAR(c, 10, 1e-9);  // untouched
}

}  // namespace
