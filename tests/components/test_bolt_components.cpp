#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "annex/annex_fixture.h"
#include "components/basic/gk08_beam_web_tension.h"
#include "components/basic/gk10_bolts_tension.h"
#include "components/basic/gk11_bolts_shear.h"
#include "components/basic/gk12_plate_bearing.h"
#include "foundation/memo_scope.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/print_capture.h"
#include "record_text.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

constexpr double kPi = 3.141592653589793;

// M20 10.9 (HV set, not slip resistant): f_ub 1000, A 314.16, A_s 245.
// EN 1993-1-8 Table 3.4 with gamma_M2 1.25:
//   F_t,Rd = 0.9 f_ub A_s / gamma_M2 = 176.4 kN
//   B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2
//   F_v,Rd = 0.6 f_ub A / gamma_M2 (shank), 0.5 f_ub A_s / gamma_M2 (thread)
constexpr double kF_t = 0.9 * 1000.0 * 245.0 / 1.25;

TEST(Gk10, Bolts_In_Tension_And_Punching) {
    const struct {
        int n_s, tension, punching;
        const char* line;
    } cases[] = {
        {1, 1, 1, "Zug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min("_cp},
        {4, 1, 1, "Zug-/Durchstanztragfähigkeit für 4 Schrauben:  ▓F╬\\tp,Rd╬r = 4╬/.╬rmin("_cp},
        {4, 0, 1, "Durchstanztragfähigkeit für 4 Schrauben:  ▓B╬\\p,Rd╬r = 4"_cp},
    };
    for (const auto& c : cases) {
        Gk10_Record r;
        Gk10_Set_Defaults(&r);
        r.standard = 0;
        r.gamma_M2 = 1.25;
        r.gamma_M7 = 1.1;
        r.n_s = c.n_s;
        r.tension = c.tension;
        r.punching = c.punching;
        ASSERT_EQ(Gk10_Check_Input(&r, nullptr, 0, 0), 0);
        const double d_m = 0.5 * (r.bolt.s + r.bolt.e);
        const double B_p = 0.6 * kPi * d_m * 20.0 * 360.0 / 1.25;
        const double per_bolt = c.tension ? std::min(kF_t, B_p) : B_p;
        Print_Capture out;
        EXPECT_EQ(Gk10_Compute(&r, out.file(), 1), 0);
        EXPECT_NEAR(r.F_tp_Rd, c.n_s * per_bolt, 1e-6) << c.n_s;
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.line;
    }
    Gk10_Record none;
    Gk10_Init(&none);
    none.n_s = 0;
    Gk10_Check_Input(&none, nullptr, 0, 0);
    EXPECT_EQ(none.n_s, 1);
    // No partial factor: no tension resistance, "Widerstand = 0".
    Gk10_Set_Defaults(&none);
    none.gamma_M2 = 0.0;
    Print_Capture out;
    EXPECT_EQ(Gk10_Compute(&none, out.file(), 0), 1);
    EXPECT_TRUE(Has(out.Text(), "Widerstand = 0"));
}

TEST(Gk11, Bolts_In_Shear) {
    const struct {
        int flags, n_s, planes;
        double F;
        const char* line;
    } cases[] = {
        {0, 1, 1, 0.6 * 1000.0 * kPi * 100.0 / 1.25, "F╬\\v,Rd╬r = 150.80 kN"_cp},
        {4, 1, 1, 0.5 * 1000.0 * 245.0 / 1.25, "F╬\\v,Rd╬r = 98.00 kN"_cp},
        {0, 2, 2, 2 * 2 * 0.6 * 1000.0 * kPi * 100.0 / 1.25,
         "für 2 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = 2╬/.╬r2╬/.╬rF╬\\v,Rd╬r"_cp},
    };
    for (const auto& c : cases) {
        Gk11_Record r;
        Gk11_Set_Defaults(&r);
        r.standard = 0;
        r.gamma_M2 = 1.25;
        r.gamma_M3 = 1.25;
        r.shear_plane_flags = c.flags;
        r.n_s = c.n_s;
        r.shear_planes = c.planes;
        ASSERT_EQ(Gk11_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk11_Compute(&r, out.file(), c.n_s > 1 ? 1 : 0), 0);
        EXPECT_NEAR(r.F_v_Rd, c.F, 1e-6);
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.line;
    }
    Gk11_Record bad;
    Gk11_Set_Defaults(&bad);
    bad.shear_plane_flags = 2;
    EXPECT_EQ(Gk11_Check_Input(&bad, nullptr, 0, 0), 1);
    bad.shear_plane_flags = 4;
    bad.bolt.fit_bolt = 1;
    EXPECT_EQ(Gk11_Check_Input(&bad, nullptr, 0, 0), 1);
}

// Category C (EN 1993-1-8 3.9): F_s,Rd = k_s n mu F_p,C / gamma_M3 with
// F_p,C = 0.7 f_ub A_s = 171.5 kN.
TEST(Gk11, Slip_Classes) {
    const struct {
        int slip_class;
        double mu;
        const char* letter;
    } cases[] = {{0, 0.5, "A"}, {1, 0.4, "B"}, {2, 0.3, "C"}, {3, 0.2, "D"}};
    for (const auto& c : cases) {
        Gk11_Record r;
        Gk11_Set_Defaults(&r);
        r.standard = 0;
        r.gamma_M2 = r.gamma_M3 = 1.25;
        r.bolt.slip_resistant = 1;
        r.slip_class = c.slip_class;
        ASSERT_EQ(Gk11_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk11_Compute(&r, out.file(), 1), 0);
        EXPECT_NEAR(r.F_v_Rd, c.mu * 0.7 * 1000.0 * 245.0 / 1.25, 1e-6) << c.mu;
        std::string heading = "Schraubenkategorie C (Gleitflächenklasse "_cp;
        EXPECT_TRUE(Has(out.Text(), (heading + c.letter + "):").c_str()));
        Print_Capture input;
        Gk11_Print_Input(&r, input.file(), 0, 0);
        char mu[48];
        std::snprintf(mu, sizeof mu, "(Reibungszahl %s = %.2f)", "ã"_cp, c.mu);
        EXPECT_TRUE(Has(input.Text(), mu)) << mu;
    }
}

// A 2 x 3 group, M20 (d_0 22) in a 10 mm S235 plate (f_u 360), e_1 40,
// e_2 30, p_1 70, p_2 70: alpha_b = e_1/(3 d_0) in the first row, p_1/(3
// d_0) - 1/4 in the second; k_1 = 2.8 e_2/d_0 - 1.7 for the outer bolts,
// 2.5 for the middle one; F_b,Rd = k_1 alpha_b f_u d t / gamma_M2.
TEST(Gk12, Plate_In_Bearing_Sums_The_Group) {
    Gk12_Record r;
    Gk12_Set_Defaults(&r);
    r.standard = 0;
    r.gamma_M2 = 1.25;
    r.connected_plate.t = 10.0;
    r.n_s1 = 2;
    r.n_s2 = 3;
    r.e_1 = 40.0;
    r.e_2 = 30.0;
    r.p_1 = 70.0;
    r.p_2 = 70.0;
    ASSERT_EQ(Gk12_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    EXPECT_EQ(Gk12_Compute(&r, out.file(), 1), 0);
    const double k_1_edge = 2.8 * 30.0 / 22.0 - 1.7;
    const double alpha_end = 40.0 / 66.0, alpha_inner = 70.0 / 66.0 - 0.25;
    const double F = 360.0 * 20.0 * 10.0 / 1.25;
    const double expected = (alpha_end + alpha_inner) * (2.0 * k_1_edge + 2.5) * F;
    EXPECT_NEAR(r.F_b_Rd, expected, 1e-6);
    char line[96];
    Checked_Snprintf(line, sizeof line, "für 2x3 Schrauben:  %s = %.2lf kN"_cp, "▓F╬\\b,Rd╬r"_cp,
                     expected * 0.001);
    EXPECT_TRUE(Has(out.Text(), line)) << line;
}

// Within one computation of a joint a silent computation of a record seen
// before takes the kept result; a record that differs in any input (the
// end distance of the row, the plate, the partial factor, the row number
// that is only printed) is computed.  One bolt M20, d_0 22, S235 (f_u
// 360), e_2 30: k_1 = 2.8 30 / 22 - 1.7; e_1 40: alpha_b = 40 / 66, e_1
// 60: 60 / 66; F_b,Rd = k_1 alpha_b f_u d t / gamma_M2.
TEST(Gk12, Kept_Results_Are_Those_Of_Their_Own_Inputs) {
    Gk12_Record base;
    Gk12_Set_Defaults(&base);
    base.standard = 0;
    base.gamma_M2 = 1.25;
    base.connected_plate.t = 10.0;
    base.n_s1 = base.n_s2 = 1;
    base.single_lap = 0;
    base.e_1 = 40.0;
    base.e_2 = 30.0;
    base.p_1 = base.p_2 = 0.0;
    ASSERT_EQ(Gk12_Check_Input(&base, nullptr, 0, 0), 0);
    const double k_1 = 2.8 * 30.0 / 22.0 - 1.7;
    std::vector<Gk12_Record> inputs(5, base);
    std::vector<double> expected(5, k_1 * 40.0 / 66.0 * 360.0 * 20.0 * 10.0 / 1.25);
    inputs[1].e_1 = 60.0;
    expected[1] = k_1 * 60.0 / 66.0 * 360.0 * 20.0 * 10.0 / 1.25;
    inputs[2].connected_plate.t = 15.0;
    expected[2] = expected[0] * 1.5;
    inputs[3].gamma_M2 = 1.0;
    expected[3] = k_1 * 40.0 / 66.0 * 360.0 * 20.0 * 10.0;
    inputs[4].row_number = 2;
    std::vector<Gk12_Record> fresh;
    for (Gk12_Record r : inputs) {
        EXPECT_EQ(Gk12_Compute(&r, nullptr, 0), 0);
        fresh.push_back(r);
    }
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            Gk12_Record r = inputs[i];
            EXPECT_EQ(Gk12_Compute(&r, nullptr, 0), 0) << round << " " << i;
            EXPECT_NEAR(r.F_b_Rd, expected[i], 1e-6) << round << " " << i;
            EXPECT_EQ(std::memcmp(&r, &fresh[i], sizeof r), 0) << round << " " << i;
        }
    }
    Memo_Scope_End();
}

TEST(Gk12, Old_Files_Count_The_Rows_From_The_Pitch) {
    Gk12_Record r;
    Gk12_Set_Defaults(&r);
    std::string text = Record_Text(r, Gk12_Write);
    EXPECT_EQ(text.substr(0, 3), annex_test::Version_Line(kGk12_File_Version));
    Gk12_Record back;
    Gk12_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk12_Read), 0);
    EXPECT_EQ(back.n_s1, 2);
    EXPECT_DOUBLE_EQ(back.p_2, 80.0);
    text.replace(0, 3, " 5\n");
    Gk12_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk12_Read), 0);
    EXPECT_EQ(back.n_s1, 2);  // p_1 = 120
    EXPECT_EQ(back.single_lap, 1);
}

}  // namespace

namespace {

// F_t,wb,Rd = b_eff,t,wb t_wb f_y / gamma_M0 = 100 8 235 = 188 kN; welds
// a_w 3: F_t,w,Rd = 2 f_vw,d a_w b_eff, f_vw,d = 360 / (sqrt3 0.8 1.25).
TEST(Gk08, Beam_Web_In_Tension_And_Its_Welds) {
    const double f_vw = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    const struct {
        int welds_ignored;
        double F;
        bool total_line;
    } cases[] = {{1, 188000.0, false}, {0, 2.0 * f_vw * 3.0 * 100.0, true}};
    for (const auto& c : cases) {
        Gk08_Record r;
        Gk08_Set_Defaults(&r);
        r.standard = 0;
        r.gamma_M0 = 1.0;
        r.gamma_M2 = 1.25;
        r.a_w = 3.0;
        r.weld_method = 1;
        r.welds_ignored = c.welds_ignored;
        ASSERT_EQ(Gk08_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk08_Compute(&r, out.file(), 1), 0);
        EXPECT_NEAR(r.F_t_wb_Rd, c.F, 1e-6);
        EXPECT_EQ(Has(out.Text(), "Gesamttragfähigkeit des Blechs"_cp), c.total_line);
    }
    Gk08_Record none;
    Gk08_Set_Defaults(&none);
    none.b_eff_t_wb = 0.0;  // component 5 not computed
    EXPECT_EQ(Gk08_Check_Input(&none, nullptr, 0, 0), 1);
}

}  // namespace
