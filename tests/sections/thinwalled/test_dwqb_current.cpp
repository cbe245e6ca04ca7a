// Current section: stresses at the stress points for the orientation
// cases, their extremes, plate-part end stresses and the move of forces
// between a reference point and the section frame.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

Current_Section& CS() {
    return Current_Section_Global;
}

class CurrentSection : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_Init_Model();
        Clear_Section_Points();
    }
    void TearDown() override {
        DWQB_Init_Model();
        Clear_Section_Points();
    }
    // Four probe points: sigma of M_y, sigma of M_z, tau of V_y, tau of V_z;
    // a fifth with N and T.
    static void Probes(Orientation_Case c, double alpha) {
        CS().orientation_case = c;
        CS().point_count = 5;
        CS().alpha = alpha;
        CS().cos_alpha = std::cos(alpha);
        CS().sin_alpha = std::sin(alpha);
        CS().points.c_My[0] = 1;
        CS().points.c_Mz[1] = 1;
        CS().points.c_Vy[2] = 1;
        CS().points.c_Vz[3] = 1;
        CS().points.c_N[4] = 1;
        CS().points.c_T[4] = 1;
    }
    static void Expect_Forces(double M_y, double M_z, double V_y, double V_z, double N, double T) {
        EXPECT_NEAR(CS().sigma[0], M_y, 1e-12);
        EXPECT_NEAR(CS().sigma[1], M_z, 1e-12);
        EXPECT_NEAR(CS().tau[2], V_y, 1e-12);
        EXPECT_NEAR(CS().tau[3], V_z, 1e-12);
        EXPECT_NEAR(CS().sigma[4], N, 1e-12);
        EXPECT_NEAR(CS().tau[4], T, 1e-12);
    }
};

TEST_F(CurrentSection, ClearSetsTheUnturnedFrame) {
    CS().point_count = 7;
    CS().points.c_N[3] = 2;
    CS().parts[0].c_t = 9;
    CS().parts[0].support_kind = PART_INTERNAL;
    EXPECT_EQ(Clear_Section_Points(), 0);
    EXPECT_EQ(CS().point_count, 0);
    EXPECT_EQ(CS().points.c_N[3], 0);
    EXPECT_EQ(CS().parts[0].c_t, 0);
    EXPECT_EQ(CS().parts[0].support_kind, PART_INTERNAL);  // kept: set by the point calculation
    EXPECT_EQ(CS().cos_alpha, 1.0);
    EXPECT_EQ(CS().sin_alpha, 0.0);
}

TEST_F(CurrentSection, OrientationCasesMapTheForces) {
    const double a = 0.3, c = std::cos(a), s = std::sin(a);
    // N, V_y, V_z, T, M_y, M_z, T_w, B = 2, 3, 4, -6, 10, 7, 0, 0.
    auto run = [] { Calc_Section_Stress_Extremes(2, 3, 4, -6, 10, 7, 0, 0); };

    Probes(0, a);  // no valid section: everything 0 whatever the forces
    run();
    Expect_Forces(0, 0, 0, 0, 0, 0);
    for (double e : CS().extreme) EXPECT_EQ(e, 0);

    Probes(1, a);
    run();
    Expect_Forces(10, 7, 3, 4, 2, -6);

    Probes(2, a);
    run();
    Expect_Forces(10 * c + 7 * s, 7 * c - 10 * s, 3 * c + 4 * s, 4 * c - 3 * s, 2, -6);

    // Case 4, unsymmetric section: M_z = k M_y and V_y = -k V_z with
    // k = -I_yz / I_y, then turned into the principal frame.
    DWQB_Global_Section.values.I_y = 100;
    DWQB_Global_Section.values.I_yz = 20;
    Probes(4, a);
    run();
    Expect_Forces(10 * c - 2 * s, -2 * c - 10 * s, 0.8 * c + 4 * s, 4 * c - 0.8 * s, 2, -6);
    Probes(4, 0.0005);  // practically symmetric: forces as given
    run();
    Expect_Forces(10, 7, 3, 4, 2, -6);

    // Resultant shear force 5 of V_y = 3, V_z = 4; |T|.
    Probes(5, a);
    run();
    Expect_Forces(10, 7, 0, 5, 2, 6);
    Probes(6, a);
    run();
    Expect_Forces(10 * c + 7 * s, 7 * c - 10 * s, 0, 5, 2, 6);
    Probes(7, a);
    Calc_Section_Stress_Extremes(2, 3, 4, -6, 3, 4, 0, 0);
    Expect_Forces(5, 0, 0, 5, 2, 6);
}

TEST_F(CurrentSection, ExtremesKeepTheEarlierPointOnTies) {
    CS().orientation_case = 1;
    CS().point_count = 4;
    const double cN[4] = {0.1, -0.1, 0.1, 0.05};
    const double cT[4] = {0, 0, 0, 0.2};
    for (int i = 0; i < 4; ++i) {
        CS().points.c_N[i] = cN[i];
        CS().points.c_T[i] = cT[i];
    }
    Calc_Section_Stress_Extremes_7(50, 0, 0, 10, 0, 0, 0);  // sigma 5, -5, 5, 2.5; tau at 3: 2
    const double* e = CS().extreme;
    const int32_t* i = CS().extreme_index;
    EXPECT_DOUBLE_EQ(e[SECTION_SIGMA_MIN], -5);
    EXPECT_EQ(i[SECTION_SIGMA_MIN], 1);
    EXPECT_DOUBLE_EQ(e[SECTION_SIGMA_MAX], 5);
    EXPECT_EQ(i[SECTION_SIGMA_MAX], 0);
    EXPECT_DOUBLE_EQ(e[SECTION_SIGMA_ABS_MAX], 5);  // equal magnitudes: the index of sigma max
    EXPECT_EQ(i[SECTION_SIGMA_ABS_MAX], 0);
    EXPECT_DOUBLE_EQ(e[SECTION_TAU_MAX], 2);
    EXPECT_EQ(i[SECTION_TAU_MAX], 3);
    EXPECT_DOUBLE_EQ(CS().sigma_v[3], std::sqrt(2.5 * 2.5 + 3 * 4.0));
    EXPECT_DOUBLE_EQ(e[SECTION_SIGMA_V_MAX], 5);
    EXPECT_EQ(i[SECTION_SIGMA_V_MAX], 0);

    // A section by values with two points and N only: N/A everywhere.
    CS().point_count = 2;
    CS().points.c_N[1] = 0.1;
    Calc_Section_Stress_Extremes(-30, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(e[SECTION_SIGMA_MIN], -3);
    EXPECT_DOUBLE_EQ(e[SECTION_SIGMA_V_MAX], 3);
    EXPECT_DOUBLE_EQ(e[SECTION_TAU_ABS_MAX], 0);
    EXPECT_EQ(i[SECTION_SIGMA_ABS_MAX], i[SECTION_SIGMA_MAX]);

    CS().point_count = 0;  // no points: extremes 0
    Calc_Section_Stress_Extremes(-30, 0, 0, 0, 0, 0, 0, 0);
    for (double x : CS().extreme) EXPECT_EQ(x, 0);
}

TEST_F(CurrentSection, PartEndStressesWithEndFractions) {
    CS().orientation_case = 1;
    CS().part_count = 2;
    CS().point_count = 3;
    CS().points.c_N[0] = 1;
    CS().points.c_N[2] = 3;
    Current_Section_Part_Data& p = CS().parts[0];
    p.support_kind = PART_INTERNAL;
    p.c_t = 0.5;
    p.point_range[0] = 0;
    p.point_range[1] = 2;
    CS().parts[1].support_kind = PART_NONE;
    Calc_Section_Stress_Extremes(1, 0, 0, 0, 0, 0, 0, 0);  // 1 and 3 kN/cm²

    double ct, a, b;
    EXPECT_EQ(Current_Section_Part(0, &ct, &a, &b), PART_INTERNAL);
    EXPECT_EQ(ct, 1.0);       // at least 1
    EXPECT_DOUBLE_EQ(a, 10);  // N/mm²
    EXPECT_DOUBLE_EQ(b, 30);
    p.end_fraction[0] = 0.25;
    p.end_fraction[1] = 0.5;
    p.c_t = 12.5;
    EXPECT_EQ(Current_Section_Part(0, &ct, nullptr, &b), PART_INTERNAL);
    EXPECT_EQ(Current_Section_Part(0, nullptr, &a, nullptr), PART_INTERNAL);
    EXPECT_DOUBLE_EQ(ct, 12.5);
    EXPECT_DOUBLE_EQ(a, 0.75 * 10 + 0.25 * 30);
    EXPECT_DOUBLE_EQ(b, 0.5 * 30 + 0.5 * 10);

    for (int i : {1, 2, -1}) {  // no part, index equal to the part count, negative
        ct = a = b = 7;
        EXPECT_EQ(Current_Section_Part(i, &ct, &a, &b), PART_NONE) << i;
        EXPECT_EQ(ct, 0);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
    }
}

TEST(CurrentSectionForces, RotateKeepsCaseFourAndZeroesCaseZero) {
    double f[8] = {1, 3, 4, -2, 5, 6, 7, 8};
    double* p[8];
    for (int i = 0; i < 8; ++i) p[i] = &f[i];
    Rotate_Section_Forces(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 0.4, 4);
    EXPECT_EQ(f[1], 3);
    EXPECT_EQ(f[5], 6);
    Rotate_Section_Forces(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], std::acos(0.6), 2);
    EXPECT_NEAR(f[1], 3 * 0.6 + 4 * 0.8, 1e-12);
    EXPECT_NEAR(f[2], 4 * 0.6 - 3 * 0.8, 1e-12);
    EXPECT_EQ(f[6], 7);  // T_w and B never change
    Rotate_Section_Forces(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 0.4, 9);
    for (double x : f) EXPECT_EQ(x, 0);
}

TEST(CurrentSectionForces, ToPrincipalAndBack) {
    // Hand values: N = 10 at the reference (0, 0), centroid (2, 1), shear
    // centre (3, -1), no turn: M_y = 5 - 1 * 10, M_z = 6 + 2 * 10,
    // T_w = 7 - V_z * 3 + V_y * (-1), B = 8 - 3 M_y - (-1) M_z + 0.5 N.
    double f[8] = {10, 3, 4, -2, 5, 6, 7, 8};
    double* p[8];
    for (int i = 0; i < 8; ++i) p[i] = &f[i];
    Section_Forces_To_Principal(nullptr, 0, 0, 0.5, 0, 2, 1, 3, -1, p[0], p[1], p[2], p[3], p[4],
                                p[5], p[6], p[7]);
    EXPECT_DOUBLE_EQ(f[4], -5);
    EXPECT_DOUBLE_EQ(f[5], 26);
    EXPECT_DOUBLE_EQ(f[6], 7 - 12 - 3);
    EXPECT_DOUBLE_EQ(f[7], 8 - 15 + 6 + 5);

    const double start[8] = {10, 3, 4, -2, 5, 6, 7, 8};
    std::copy(start, start + 8, f);
    Section_Forces_To_Principal(nullptr, 1.5, -0.5, 2.0, 0.35, 2, 1, 3, -1, p[0], p[1], p[2], p[3],
                                p[4], p[5], p[6], p[7]);
    Section_Forces_From_Principal(nullptr, 1.5, -0.5, 2.0, 0.35, 2, 1, 3, -1, p[0], p[1], p[2],
                                  p[3], p[4], p[5], p[6], p[7]);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], start[i], 1e-12) << i;
}

}  // namespace
