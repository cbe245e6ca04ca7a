// Stress points of the current section from a thin-walled calculation:
// 33 points per line, their unit stresses checked by hand on an I-section,
// line-mode points, plate parts, extent and placement of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_points.h"

namespace {

using dwqb_test::Plate;

Current_Section& CS() {
    return Current_Section_Global;
}
const DWQB_Section_Values& V() {
    return DWQB_Global_Section.values;
}

class DwqbPoints : public dwqb_test::Model {
  protected:
    void SetUp() override {
        dwqb_test::Model::SetUp();
        Clear_Section_Points();
    }
    void TearDown() override {
        Clear_Section_Points();
        dwqb_test::Model::TearDown();
    }
    // Welded I 40 x 20, t_w 1, t_f 2 in outline mode with its stress points.
    static void I_Points(int flags = 0, double given_It = 0) {
        DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE | flags;
        DWQB_Global_Section.values.I_t = given_It;
        dwqb_test::I_Section(40, 20, 1, 2, 0);
        ASSERT_EQ(DWQB_Calc(), 0);
        ASSERT_EQ(DWQB_Calc_For_Profile(), 0);
        CS().orientation_case = 1;
    }
    static int Slot(int line, int k, int j) { return 33 * line + 3 * k + j; }
};

TEST_F(DwqbPoints, NoLinesStoresOnlyTheFrame) {
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.alpha = 0.2;
    v.y_s = 1;
    v.z_M = -3;
    CS().parts[0].support_kind = PART_INTERNAL;
    EXPECT_EQ(DWQB_Calc_For_Profile(), 0);
    EXPECT_EQ(CS().part_count, 0);
    EXPECT_EQ(CS().point_count, 0);
    EXPECT_EQ(CS().alpha, 0.2);
    EXPECT_EQ(CS().y_s, 1);
    EXPECT_EQ(CS().z_M, -3);
    EXPECT_DOUBLE_EQ(CS().cos_alpha, std::cos(0.2));
    EXPECT_EQ(DWQB_Derive_Part_Data(), 0);
    EXPECT_EQ(CS().parts[0].support_kind, PART_INTERNAL);  // nothing written
}

TEST_F(DwqbPoints, ThirtyThreePointsPerLine) {
    I_Points();
    ASSERT_EQ(CS().part_count, 5);
    ASSERT_EQ(CS().point_count, 165);
    const Section_Point_Table& p = CS().points;
    // Line 0 is the web from (0, -19) to (0, 19): middle points at the end
    // caps (the flange faces), face d = +1 on the left (-y).
    EXPECT_NEAR(p.y[Slot(0, 5, 0)], 0, 1e-9);
    EXPECT_NEAR(p.z[Slot(0, 5, 0)], 0, 1e-9);
    EXPECT_NEAR(p.y[Slot(0, 5, 1)], -0.5, 1e-9);
    EXPECT_NEAR(p.y[Slot(0, 5, 2)], 0.5, 1e-9);
    EXPECT_NEAR(p.t[Slot(0, 5, 1)], 1, 1e-12);
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k <= 10; ++k)  // every slot of a line holds a point, 31 and 32 too
            for (int j = 0; j < 3; ++j)
                EXPECT_GT(p.t[Slot(i, k, j)], 0) << i << " " << k << " " << j;
    // Line 1 is the flange half from the bottom web node to the tip (-10, -19).
    EXPECT_NEAR(p.y[Slot(1, 10, 0)], -10, 1e-9);
    EXPECT_NEAR(p.z[Slot(1, 10, 0)], -19, 1e-9);
    EXPECT_NEAR(p.t[Slot(1, 10, 2)], 2, 1e-12);
}

TEST_F(DwqbPoints, UnitStressesOfTheISectionByHand) {
    I_Points();
    const double A = 116, I_y = 393536 / 12.0, I_t = 4 * 10 * 8 / 3.0 + 38 / 3.0;
    const double* e = CS().extreme;
    const int32_t* x = CS().extreme_index;

    Calc_Section_Stress_Extremes(A, 0, 0, 0, 0, 0, 0, 0);  // N = A: sigma = 1 everywhere
    EXPECT_NEAR(e[SECTION_SIGMA_MIN], 1, 1e-12);
    EXPECT_NEAR(e[SECTION_SIGMA_MAX], 1, 1e-12);

    Calc_Section_Stress_Extremes(0, 0, 0, 0, I_y / 20, 0, 0, 0);  // M_y = W_el,y
    EXPECT_NEAR(e[SECTION_SIGMA_MAX], 1, 1e-9);
    EXPECT_NEAR(e[SECTION_SIGMA_MIN], -1, 1e-9);
    EXPECT_NEAR(CS().points.z[x[SECTION_SIGMA_MAX]], 20, 1e-9);

    // V_z = 1: the largest shear stress in the web at the centroid, S / (I_y t_w).
    Calc_Section_Stress_Extremes(0, 0, 1, 0, 0, 0, 0, 0);
    EXPECT_NEAR(e[SECTION_TAU_ABS_MAX], (20 * 2 * 19 + 18 * 9) / I_y, 1e-6);
    EXPECT_NEAR(CS().points.z[x[SECTION_TAU_ABS_MAX]], 0, 1e-9);

    // T = 1 on an open section: 0 on the middle line, -/+ t / I_t on the faces.
    Calc_Section_Stress_Extremes(0, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_NEAR(CS().tau[Slot(0, 5, 0)], 0, 1e-12);
    EXPECT_NEAR(CS().tau[Slot(0, 5, 1)], -1 / I_t, 1e-12);
    EXPECT_NEAR(CS().tau[Slot(0, 5, 2)], 1 / I_t, 1e-12);
    EXPECT_NEAR(CS().tau[Slot(1, 5, 1)], -2 / I_t, 1e-12);  // flange t_f = 2

    // B = I_w: sigma = omega, +/- b h_m / 4 = 190 at the flange tips.
    Calc_Section_Stress_Extremes(0, 0, 0, 0, 0, 0, 0, V().I_omega);
    EXPECT_NEAR(std::fabs(CS().sigma[Slot(1, 10, 0)]), 190, 1e-6);
    EXPECT_NEAR(CS().sigma[Slot(0, 5, 0)], 0, 1e-9);
    EXPECT_NEAR(e[SECTION_SIGMA_ABS_MAX], 190, 1e-6);
    double a, b;
    ASSERT_EQ(DWQB_Line_Warping_Ends(2, &a, &b), 1);  // the ordinates about the shear centre
    EXPECT_NEAR(std::fabs(b), 190, 1e-6);
    EXPECT_NEAR(a, 0, 1e-9);
}

TEST_F(DwqbPoints, GivenTorsionConstantOnTheFaces) {
    I_Points(DWQB_FLAG_GIVEN_IT, 200);
    Calc_Section_Stress_Extremes(0, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_NEAR(CS().tau[Slot(0, 5, 1)], -1 / 200.0, 1e-12);
    EXPECT_NEAR(CS().tau[Slot(1, 5, 2)], 2 / 200.0, 1e-12);
    DWQB_Init_Model();
    I_Points(DWQB_FLAG_GIVEN_IT, 0);  // 0 is no input: the computed constant
    Calc_Section_Stress_Extremes(0, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_NEAR(CS().tau[Slot(0, 5, 1)], -1 / V().I_t, 1e-12);
}

TEST_F(DwqbPoints, ClosedBoxCarriesTheBredtFlow) {
    // 10 x 5, t = 1: the cell flow per unit torque is (2 A / (perimeter / t)) / I_t,
    // the same on every wall; the faces add -/+ t / I_t.
    for (int flags : {DWQB_FLAG_OUTLINE, 0}) {
        DWQB_Init_Model();
        Clear_Section_Points();
        DWQB_Global_Section.flags = flags;
        dwqb_test::Box();
        DWQB_Export_Arrays();
        ASSERT_EQ(DWQB_Calc(), 0);
        ASSERT_EQ(DWQB_Calc_For_Profile(), 0);
        CS().orientation_case = 1;
        Calc_Section_Stress_Extremes(0, 0, 0, 1, 0, 0, 0, 0);
        const double I_t = 4 * 50.0 * 50 / 30 + 10, q = 100 / 30.0 / I_t;
        for (int line = 0; line < 4; ++line) {
            EXPECT_NEAR(std::fabs(CS().tau[Slot(line, 5, 0)]), q, 1e-9) << flags << " " << line;
            EXPECT_NEAR(std::fabs(CS().tau[Slot(line, 5, 1)] - CS().tau[Slot(line, 5, 0)]), 1 / I_t,
                        1e-9)
                << flags << " " << line;
        }
    }
}

TEST_F(DwqbPoints, LineModePointsOnTheChord) {
    DWQB_Global_Section.flags = 0;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Line_Const(1, 1, 2, 1);
    DWQB_Export_Arrays();  // line mode takes the caller's arrays
    DWQB_Calc();           // a single plate: principal moment near 0, values still computed
    ASSERT_EQ(DWQB_Calc_For_Profile(), 0);
    ASSERT_EQ(CS().point_count, 33);
    const Section_Point_Table& p = CS().points;
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(p.y[3 * k], k, 1e-6);
        EXPECT_NEAR(p.z[3 * k + 1], 0.5, 1e-12);
        EXPECT_NEAR(p.z[3 * k + 2], -0.5, 1e-12);
        EXPECT_NEAR(p.c_N[3 * k], 0.1, 1e-12);
        // Open torsion: the faces carry -/+ t / I_t, I_t = 10 / 3.
        EXPECT_NEAR(p.c_T[3 * k + 1], -0.3, 1e-9);
        EXPECT_NEAR(p.c_T[3 * k], 0, 1e-12);
    }
    EXPECT_NEAR(p.y[30], 10, 1e-12);
    EXPECT_NEAR(p.z[30], 0, 1e-12);

    DWQB_Global_Section.line_id[0] = 9;  // a line the model does not know
    EXPECT_EQ(DWQB_Calc_For_Profile(), 10);
    EXPECT_EQ(DWQB_Derive_Part_Data(), 11);
}

TEST_F(DwqbPoints, PlatePartsOfTheISection) {
    I_Points();
    ASSERT_EQ(DWQB_Derive_Part_Data(), 0);
    // The web is an internal part between the flanges: c = h - 2 t_f.
    double ct, s0, s1;
    Calc_Section_Stress_Extremes(0, 0, 0, 0, 393536 / 12.0 / 20, 0, 0, 0);
    EXPECT_EQ(Current_Section_Part(0, &ct, &s0, &s1), PART_INTERNAL);
    EXPECT_NEAR(ct, 36, 1e-6);
    // Sigma in N/mm² at the web's ends, its middle-line points at the end
    // caps: the inner flange faces at z = -/+18.
    EXPECT_NEAR(s0, -10 * 18 / 20.0, 1e-6);
    EXPECT_NEAR(s1, 10 * 18 / 20.0, 1e-6);
    // Each flange half is an outstand whose free edge is its tip, the end node.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(Current_Section_Part(i, &ct, nullptr, nullptr), PART_OUTSTAND_FREE_AT_END) << i;
        EXPECT_NEAR(ct, (10 - 0.5) / 2, 1e-6) << i;
    }
}

TEST_F(DwqbPoints, ExtentFromTheValuesOrTheModel) {
    dwqb_test::Box();  // 10 x 5, t = 1
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.y_min = -1;
    v.y_max = 2;
    v.z_min = -3;
    v.z_max = 4;
    double e[4];
    EXPECT_EQ(DWQB_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_EQ(e[0], -1);
    EXPECT_EQ(e[3], 4);
    v.y_max = v.y_min;  // no area: from the model
    DWQB_Global_Section.flags = 0;
    EXPECT_EQ(DWQB_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_DOUBLE_EQ(e[0], -0.5);
    EXPECT_DOUBLE_EQ(e[1], -0.5);
    EXPECT_DOUBLE_EQ(e[2], 10.5);
    EXPECT_DOUBLE_EQ(e[3], 5.5);
    DWQB_Global_Section.flags = DWQB_FLAG_OUTLINE;
    EXPECT_EQ(DWQB_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_NEAR(e[0], -0.5, 1e-9);
    EXPECT_NEAR(e[3], 5.5, 1e-9);
    DWQB_Init_Model();
    EXPECT_EQ(DWQB_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
    for (double x : e) EXPECT_EQ(x, 0);
}

TEST_F(DwqbPoints, MoveModelShiftsThenTurns) {
    DWQB_Add_Node(1, 1, 0);
    DWQB_Add_Node(2, 3, 0);
    const double p[9] = {1, 2, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, p);
    const double shift[3] = {1, 2, 0};
    EXPECT_EQ(DWQB_Move_Model(shift), 1);
    const DWQB_Line* l = DWQB_Find_Line(1);
    EXPECT_EQ(l->start->y, 2);
    EXPECT_EQ(l->start->z, 2);
    EXPECT_EQ(l->geometry.centre_y, 3);
    EXPECT_EQ(l->geometry.centre_z, 2);
    EXPECT_DOUBLE_EQ(l->geometry.half_thickness_mean, 0.75);
    EXPECT_DOUBLE_EQ(l->geometry.half_thickness_slope, 0.25);
    const double back_and_turn[3] = {-1, -2, std::numbers::pi / 2};
    DWQB_Move_Model(back_and_turn);
    EXPECT_NEAR(l->start->y, 0, 1e-12);
    EXPECT_NEAR(l->start->z, 1, 1e-12);
    EXPECT_NEAR(l->geometry.centre_z, 2, 1e-12);
    EXPECT_NEAR(l->geometry.direction, std::numbers::pi / 2, 1e-12);
}

}  // namespace
