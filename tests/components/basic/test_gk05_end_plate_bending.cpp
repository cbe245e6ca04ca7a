#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/basic/gk05_end_plate_bending.h"
#include "components/record_text.h"
#include "components/tstub/tstub_groups.h"
#include "foundation/memo_scope.h"
#include "jd_test_paths.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// An end plate 200 x 520 x 20, S235, on a beam given by plain dimensions
// (h_b 500, flanges and web 10, no web weld), M20 10.9 bolts at e_2 50, the
// overhang 20 above the tension flange, rows at e_1 and the given pitches.
Gk05_Record Plain_Plate(double e_1, std::initializer_list<double> pitches) {
    Gk05_Record r{};
    Gk05_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.tstub_method = 0;
    r.end_plate.t = 20.0;
    r.end_plate.b = 200.0;
    r.end_plate.l = 520.0;
    Material_Init_Default(&r.end_plate.material);
    Material_Init_Default(&r.beam_material);
    Bolt_Init_Default(&r.bolt);
    r.h_b = 500.0;
    r.t_fb = r.t_wb = 10.0;
    r.b_fb = 200.0;
    r.h_pu = 20.0;
    r.e_1 = e_1;
    r.e_2 = 50.0;
    r.n_sr = 2;
    r.n = int(pitches.size()) + 1;
    r.n_group = r.n;
    int i = 0;
    for (double p : pitches) r.p[i++] = p;
    for (int k = 0; k < r.n; ++k) r.row_bolts[k] = 2;
    return r;
}

// EN 1993-1-8 Table 6.6, inner row away from the flanges: m = (b_p - t_w)/2
// - e_2 = 45, l_eff = min(2 pi m, 4 m + 1.25 e) = 242.5; M_pl = l_eff t² f_y
// / 4; mode 2 with n = e = 50 and F_t,Rd = 0.9 1000 245 / 1.25 = 176.4 kN
// governs: (2 M_pl + 2 n F_t,Rd) / (m + n).
TEST(Gk05_Rows, Inner_Row_Between_The_Flanges_By_Hand) {
    Gk05_Record r = Plain_Plate(100.0, {100.0, 100.0});
    ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    EXPECT_EQ(Gk05_Compute(&r, out.file(), 2), 0);
    EXPECT_DOUBLE_EQ(r.m[1], 45.0);
    EXPECT_DOUBLE_EQ(r.m_2[1], 0.0);
    const double l_eff = 4.0 * 45.0 + 1.25 * 50.0;
    const double M_pl = 0.25 * l_eff * 20.0 * 20.0 * 235.0;
    const double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    EXPECT_NEAR(r.F_t_ep_Rd[1], (2.0 * M_pl + 50.0 * 2.0 * F_t) / 95.0, 1e-6);
    EXPECT_NEAR(r.l_eff_min[1], l_eff, 1e-9);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Teil des Stirnblechs zwischen den Trägerflanschen"_cp));
    EXPECT_FALSE(Has(text, "Überstehender Teil"_cp));
    EXPECT_TRUE(Has(text, " eines Stirnblechs mit Biegung (je Schraubenreihe):"));
}

// Row 1 in the extended part: m_x = h_pü - e_1 - 0.8 sqrt 2 a_f.
TEST(Gk05_Rows, Extended_Part_Measures_m_x_From_The_Flange_Weld) {
    EXPECT_DOUBLE_EQ(0.8 * std::sqrt(2.0), 1.1313708498984762);
    Gk05_Record r = Plain_Plate(40.0, {95.0, 80.0});
    r.h_pu = 80.0;
    r.a_f = 7.0;
    r.end_plate.l = 600.0;
    ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    Gk05_Compute(&r, out.file(), 2);
    EXPECT_DOUBLE_EQ(r.m[0], 40.0 - 7.0 * 1.1313708498984762);
    EXPECT_GT(r.F_t_ep_Rd[0], 0.0);
    EXPECT_GT(r.F_t_ep_Rd[1], 0.0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "m╬\\1╬r = 32.1 mm"_cp));
    EXPECT_TRUE(Has(text, "(Überstand)"_cp));
}

// Only the row below the tension flange is a row with alpha (EN 1993-1-8
// Table 6.6); the row next to the compression flange is an "other end
// row".  Flange centres 20 + 5 = 25 and 515 mm below the plate's edge
// (flanges 10, no flange weld, allowance 5 mm); m = 45, e = 50.
// Rows at 100, 200, 300, 440: row 1 has m_2 = 100 - 25 - 5 = 70 <= 2 m
// and stays the alpha row; row 4 (clear distance 515 - 440 - 5 = 70 to the
// compression flange) takes l_eff = min(2 pi m, 4 m + 1.25 e) = 242.5 mm,
// mode 2: M_pl = 242.5 20² 235/4 = 5 698 750 N mm, F_t,Rd = 0.9 1000 245
// / 1.25 = 176 400 N, F = (2 M_pl + 2 n F_t,Rd)/(m + n) = 305 657.9 N
// (as alpha row 2 pi m = 282.7 mm, which it keeps when the other flange
// is in tension too).
// Rows at 200, 280, 360, 440 as one group (p 80): the end rows pi m + p =
// 221.37 and 2 m + 0.625 e + 0.5 p = 161.25, the inner rows 2 p and p:
// Sigma l_eff,cp = 762.74, Sigma l_eff,nc = 482.5 = Sigma l_eff,1; mode 2
// (2 482.5 20² 235/4 + 50 8 176 400)/95 = 981 447.4 N (mode 1: 1 007 889).
TEST(Gk05_Rows, Row_Next_To_The_Compression_Flange_Is_An_Other_End_Row) {
    const double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    const double M_pl = 0.25 * 242.5 * 20.0 * 20.0 * 235.0;
    const double F_row = (2.0 * M_pl + 50.0 * 2.0 * F_t) / 95.0;
    EXPECT_NEAR(F_row, 305657.89, 0.01);
    {
        Gk05_Record r = Plain_Plate(100.0, {100.0, 100.0, 140.0});
        ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(Gk05_Compute(&r, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(r.m_2[0], 70.0);
        EXPECT_DOUBLE_EQ(r.m_2[3], 0.0);
        EXPECT_NEAR(r.l_eff_min[3], 242.5, 1e-9);
        EXPECT_NEAR(r.F_t_ep_Rd[3], F_row, 1e-6);
        // Both flanges in tension: the other flange stiffens row 4 as the
        // tension flange does row 1 (m_2 = 70 <= 2 m).
        Gk05_Record both = r;
        both.other_flange_in_tension = 1;
        EXPECT_EQ(Gk05_Compute(&both, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(both.m_2[3], 70.0);
        EXPECT_GT(both.F_t_ep_Rd[3], F_row + 1.0);
    }
    {
        Gk05_Record r = Plain_Plate(200.0, {80.0, 80.0, 80.0});
        ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(Gk05_Compute(&r, nullptr, 0), 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(r.m_2[i], 0.0) << i;
            EXPECT_NEAR(r.F_t_ep_Rd[i], F_row, 1e-6) << i;
        }
        const double l_group = 2.0 * (2.0 * 45.0 + 0.625 * 50.0 + 0.5 * 80.0) + 2.0 * 80.0;
        EXPECT_NEAR(r.l_eff_group, l_group, 1e-9);
        EXPECT_NEAR(r.F_group, (0.5 * l_group * 400.0 * 235.0 + 50.0 * 8.0 * F_t) / 95.0, 1e-6);
        EXPECT_NEAR(r.F_group, 981447.37, 0.01);
        EXPECT_EQ(r.governing_rows, 4);
    }
}

// x = e_2 - (b_p - b_fb)/2 below -0.001 mm gives the note, computing on.
TEST(Gk05_Rows, Bolts_Outside_The_Beam_Flange_Are_Noted) {
    const struct {
        double x;
        bool note;
    } cases[] = {{-0.0005, false}, {-0.002, true}, {10.0, false}};
    for (const auto& c : cases) {
        Gk05_Record r = Plain_Plate(100.0, {100.0});
        r.b_fb = 200.0 - 2.0 * (50.0 - c.x);  // e_2 50, b_p 200
        Print_Capture out;
        Gk05_Compute(&r, out.file(), 1);
        const std::string text = out.Text();
        EXPECT_EQ(Has(text, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp), c.note)
            << c.x;
        EXPECT_EQ(Has(text, "Trägerflanschs beträgt úe╬\\2╬r = -0.0 mm < 0."_cp), c.note) << c.x;
        EXPECT_GT(r.F_t_ep_Rd[0], 0.0);
    }
}

// Three rows at 200, 280 and 360 mm below the tension edge, clear of both
// flanges (m_2 > 2 m): one group of all three (EN 1993-1-8 Table 6.6, m 45,
// e 50, p 80), the designated one, and after it the groups {1,2} and {2,3}
// of its rows (6.2.7.2(8)).  End rows: l_eff,cp = pi m + p, l_eff,nc = 2 m + 0.625 e +
// 0.5 p; the middle row: 2 p and p.  Sigma l_eff,1 = min(cp, nc) = 402.5;
// mode 2 with n = e governs: (2 M_pl + n 6 F_t,Rd) / (m + n).
TEST(Gk05_Groups, Group_Of_Three_Rows_By_Hand) {
    Gk05_Record r = Plain_Plate(200.0, {80.0, 80.0});
    ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
    const double l_eff = 2.0 * (2.0 * 45.0 + 0.625 * 50.0 + 0.5 * 80.0) + 80.0;
    const double M_pl = 0.25 * l_eff * 20.0 * 20.0 * 235.0;
    const double F_t = 0.9 * 1000.0 * 245.0 / 1.25;
    const struct {
        int level;
        const char* line;
    } cases[] = {
        {0, "Tragfähigkeit und effektive Länge eines Stirnblechs mit Biegung (Schraubengruppe)"_cp},
        {1, "n╬\\b╬r╬S = 3 (R1+R2+R3)"_cp},
        {2, "▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = 402.5 mm"_cp},
    };
    for (const auto& c : cases) {
        Gk05_Record g = r;
        Print_Capture out;
        EXPECT_EQ(Gk05_Compute(&g, out.file(), c.level), 0);
        EXPECT_NEAR(g.l_eff_group, l_eff, 1e-9);
        EXPECT_NEAR(g.F_group, (2.0 * M_pl + 50.0 * 6.0 * F_t) / 95.0, 1e-6);
        EXPECT_EQ(g.governing_rows, 3);
        EXPECT_EQ(g.group_first[0], 0);
        EXPECT_EQ(g.group_last[0], 2);
        EXPECT_EQ(g.group_first[1], 0);
        EXPECT_EQ(g.group_last[1], 1);
        EXPECT_EQ(g.group_first[2], 1);
        EXPECT_EQ(g.group_last[2], 2);
        EXPECT_EQ(g.group_first[3], -1);
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.line;
    }
}

// The one group of the rows takes them whatever their pitches (EN 1993-1-8
// Table 6.6): a pitch above 1.5 times the smallest closes no group.  Rows
// at 200 mm and then the pitches given.
TEST(Gk05_Groups, Pitches_Close_No_Group) {
    for (double p_1 : {120.0005, 120.002, 240.0}) {
        Gk05_Record r = Plain_Plate(200.0, {p_1, 80.0, 80.0});
        r.h_b = 700.0;
        r.end_plate.l = 720.0;
        ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk05_Compute(&r, out.file(), 1), 0);
        EXPECT_EQ(r.group_first[0], 0) << p_1;
        EXPECT_EQ(r.group_last[0], 3) << p_1;
        EXPECT_GT(r.F_group, 0.0) << p_1;
        EXPECT_FALSE(Has(out.Text(), "Gruppe geschlossen")) << p_1;
    }
}

// EN 1993-1-8 6.2.7.2(8), Table 6.6: every group of consecutive rows, each
// row's length as part of the group, whatever the pitches.  Rows from 200 mm
// below the tension edge, clear of the flanges: m 45, e 50, t_p 20, S235,
// M20 10.9 (F_t,Rd 176.4 kN), n = e = 50.
//   End row:   l_nc = 2m + 0.625e + 0.5p = 121.25 + 0.5p,  l_cp = pi m + p;
//   inner row: l_nc = p = mean of its pitches,             l_cp = 2p;
//   here the nc sums are the smaller: Sigma l_eff,1 = Sigma l_eff,2 =
//   Sigma l_nc, M_pl = Sigma l_eff t² f_y / 4 = 23500 Sigma l_eff;
//   mode 2 governs: F = (2 M_pl + n n_b 2 F_t,Rd) / (m + n).
// Three rows, pitches 80 and 200 (the middle row's pitches differ by 120,
// more than half the smallest):
//   {1,2} 161.25 + 161.25 = 322.5 mm  -> (15.158 + 35.28) MN mm / 95 = 530.92 kN
//   {2,3} 221.25 + 221.25 = 442.5 mm  -> 590.29 kN
//   {1,2,3} 161.25 + 140 + 221.25 = 522.5 mm -> (24.558 + 52.92) / 95 = 815.55 kN
// Five rows, pitches 60 / 100 / 170 / 105:
//   {1,2} 151.25 + 151.25 = 302.5 -> 521.03;   {2,3} 171.25 + 171.25 = 342.5 -> 540.82
//   {1,2,3} 151.25 + 80 + 171.25 = 402.5 -> 756.18
//   {3,4} 206.25 + 206.25 = 412.5 -> 575.45;   {2,3,4} 171.25 + 135 + 206.25 = 512.5 -> 810.61
//   {1,..,4} 151.25 + 80 + 135 + 206.25 = 572.5 -> 1025.97
//   {4,5} 173.75 + 173.75 = 347.5 -> 543.29;   {3,4,5} 206.25 + 137.5 + 173.75 = 517.5 -> 813.08
//   {2,..,5} 617.5 -> 1048.24;                 {1,..,5} 677.5 -> 1263.61
// The smallest length of each row in a group (Table 6.11 notes): five rows
// 151.25 (end of {1,2}), 80, 135, 137.5 (inner rows), 173.75 (end of {4,5}).
TEST(Gk05_Groups, Every_Group_Of_Consecutive_Rows_By_Hand) {
    struct Group {
        int first, last;
        double l_eff, F_kN;
    };
    const struct {
        std::initializer_list<double> pitches;
        std::vector<Group> groups;
        std::vector<double> in_group;
    } cases[] = {
        {{80.0, 200.0},
         {{0, 1, 322.5, 530.92}, {1, 2, 442.5, 590.29}, {0, 2, 522.5, 815.55}},
         {161.25, 140.0, 221.25}},
        {{60.0, 100.0, 170.0, 105.0},
         {{0, 1, 302.5, 521.03},
          {1, 2, 342.5, 540.82},
          {0, 2, 402.5, 756.18},
          {2, 3, 412.5, 575.45},
          {1, 3, 512.5, 810.61},
          {0, 3, 572.5, 1025.97},
          {3, 4, 347.5, 543.29},
          {2, 4, 517.5, 813.08},
          {1, 4, 617.5, 1048.24},
          {0, 4, 677.5, 1263.61}},
         {151.25, 80.0, 135.0, 137.5, 173.75}},
    };
    for (const auto& c : cases) {
        Gk05_Record r = Plain_Plate(200.0, c.pitches);
        r.h_b = 700.0;
        r.end_plate.l = 720.0;
        r.auto_groups = 1;
        r.group_evaluation = 2;
        ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
        EXPECT_EQ(Gk05_Compute(&r, nullptr, 0), 0);
        const int n = int(c.groups.size());
        for (int k = 0; k < n; ++k) {
            const Group& g = c.groups[k];
            EXPECT_EQ(r.group_first[k], g.first) << k;
            EXPECT_EQ(r.group_last[k], g.last) << k;
            EXPECT_NEAR(r.group_l_eff[k], g.l_eff, 1e-9) << k;
            EXPECT_NEAR(r.group_F[k] * 1e-3, g.F_kN, 0.005) << k;
        }
        EXPECT_EQ(r.group_first[n], -1);
        for (size_t i = 0; i < c.in_group.size(); ++i)
            EXPECT_NEAR(r.l_eff_in_group[i], c.in_group[i], 1e-9) << i;
    }
}

// An intermediate stiffener separates the groups (EN 1993-1-8 6.2.6.5):
// with automatic groups the rows above it and those below it form their own
// groups, none across it.  Stiffener 10 mm at p_st 335 below the tension
// flange's centre (25 + 335 = 360 mm from the edge), rows at 200, 250, 480
// and 560 mm, each more than 2m = 90 mm clear of it (Figure 6.11: m_2 not
// counted), so every row is an other end row (Table 6.6, m 45, e 50):
//   {1,2}: 2 (121.25 + 0.5 50) = 292.5 mm, mode 2
//          (2 292.5 23500 + 50 4 176400) / 95 = 516.08 kN;
//   {3,4}: 2 (121.25 + 0.5 80) = 322.5 mm -> 530.92 kN.
TEST(Gk05_Groups, Rows_On_Each_Side_Of_The_Stiffener_Form_Their_Own_Groups) {
    Gk05_Record r = Plain_Plate(200.0, {50.0, 230.0, 80.0});
    r.h_b = 700.0;
    r.end_plate.l = 720.0;
    r.stiffener = 1;
    r.t_st = 10.0;
    r.p_st = 335.0;
    r.auto_groups = 1;
    r.group_evaluation = 2;
    ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk05_Compute(&r, nullptr, 0), 0);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r.m_2[i], 0.0) << i;
    const struct {
        int first, last;
        double l_eff, F_kN;
    } groups[] = {{0, 1, 292.5, 516.08}, {2, 3, 322.5, 530.92}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r.group_first[k], groups[k].first) << k;
        EXPECT_EQ(r.group_last[k], groups[k].last) << k;
        EXPECT_NEAR(r.group_l_eff[k], groups[k].l_eff, 1e-9) << k;
        EXPECT_NEAR(r.group_F[k] * 1e-3, groups[k].F_kN, 0.005) << k;
    }
    EXPECT_EQ(r.group_first[2], -1);
}

// The lists hold every group of the most rows a record takes: 20 rows give
// 190 groups, the last of all 20 rows.
TEST(Gk05_Groups, Every_Group_Of_The_Most_Rows_Fits_The_Lists) {
    Gk05_Record r = Plain_Plate(200.0, {});
    r.n = r.n_group = kGk05_Max_Rows;
    for (int i = 0; i + 1 < r.n; ++i) r.p[i] = 80.0;
    for (int i = 0; i < r.n; ++i) r.row_bolts[i] = 2;
    r.h_b = 1800.0;
    r.end_plate.l = 1820.0;
    r.auto_groups = 1;
    r.group_evaluation = 2;
    ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk05_Compute(&r, nullptr, 0), 0);
    const int groups = kGk05_Max_Rows * (kGk05_Max_Rows - 1) / 2;
    ASSERT_LE(groups, kTStub_Max_Groups);
    for (int k = 0; k < kTStub_Max_Groups; ++k)
        EXPECT_EQ(r.group_first[k] >= 0 && r.group_F[k] > 0.0, k < groups) << k;
    EXPECT_EQ(r.group_first[groups - 1], 0);
    EXPECT_EQ(r.group_last[groups - 1], kGk05_Max_Rows - 1);
}

// Automatic groups {1,2}, {2,3} and {1,2,3}: mode 2 lists them, mode 1
// lowers the rows from the last one up, group by group, mode 0 keeps the
// weakest per row.
TEST(Gk05_Groups, Automatic_Groups_In_The_Three_Modes) {
    Gk05_Record listed = Plain_Plate(200.0, {80.0, 80.0});
    listed.auto_groups = 1;
    listed.group_evaluation = 2;
    ASSERT_EQ(Gk05_Check_Input(&listed, nullptr, 0, 0), 0);
    Gk05_Record reduced = listed, governing = listed;
    reduced.group_evaluation = 1;
    governing.group_evaluation = 0;
    Print_Capture out;
    EXPECT_EQ(Gk05_Compute(&listed, out.file(), 1), 0);
    EXPECT_TRUE(Has(out.Text(), "F╬\\ep,Rd,1-3╬r = "_cp));
    const int groups[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(listed.group_first[g], groups[g][0]) << g;
        EXPECT_EQ(listed.group_last[g], groups[g][1]) << g;
    }
    EXPECT_DOUBLE_EQ(listed.F_group, 0.0);

    Print_Capture rows;
    EXPECT_EQ(Gk05_Compute(&reduced, rows.file(), 1), 0);
    double expected[3] = {listed.F_t_ep_Rd[0], listed.F_t_ep_Rd[1], listed.F_t_ep_Rd[2]};
    for (int g = 0; g < 3; ++g)
        Reduce_Row_Resistances(expected, groups[g][0], groups[g][1] + 1, listed.group_F[g]);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(reduced.F_t_ep_Rd[i], expected[i]) << i;
    EXPECT_LT(expected[2], listed.F_t_ep_Rd[2]);
    EXPECT_TRUE(Has(rows.Text(), "(einschl. Schraubengruppen, je Schraubenreihe)"));

    EXPECT_EQ(Gk05_Compute(&governing, nullptr, 1), 0);
    int k = 0;
    for (int g = 1; g < 3; ++g) {
        const double per_row = listed.group_F[g] / (groups[g][1] - groups[g][0] + 1);
        if (per_row < listed.group_F[k] / (groups[k][1] - groups[k][0] + 1)) k = g;
    }
    EXPECT_DOUBLE_EQ(governing.F_group, listed.group_F[k]);
    EXPECT_EQ(governing.governing_rows, groups[k][1] - groups[k][0] + 1);
}

// A new record holds its results as the clearing sets them (no groups:
// -1), byte for byte.
TEST(Gk05_Groups, A_New_Record_Holds_Cleared_Results) {
    Gk05_Record r{};
    Gk05_Init(&r);
    EXPECT_EQ(r.group_first[0], -1);
    EXPECT_EQ(r.group_last[kTStub_Max_Groups - 1], -1);
    Gk05_Record cleared = r;
    Gk05_Clear_Results(&cleared);
    EXPECT_EQ(std::memcmp(&r, &cleared, sizeof r), 0);
    // Every byte set whatever the record held before (the adapter does
    // not clear it first).
    Gk05_Record used;
    std::memset(static_cast<void*>(&used), 0xab, sizeof used);
    Gk05_Init(&used);
    EXPECT_EQ(std::memcmp(&r, &used, sizeof r), 0);
}

// Within one computation of a joint a silent computation of a record
// computed before takes the record as that one left it: every byte as a
// fresh computation leaves it, for the group of three rows and for other
// pitches, an other plate and an other row selector, alternating, and the
// status of a record whose computation fails (a row below the plate) kept
// too.
TEST(Gk05_Groups, Kept_Records_Are_Those_Of_A_Fresh_Computation) {
    std::vector<Gk05_Record> inputs = {
        Plain_Plate(200.0, {80.0, 80.0}), Plain_Plate(200.0, {80.0, 130.0}),
        Plain_Plate(200.0, {80.0, 80.0}), Plain_Plate(120.0, {90.0, 400.0})};
    inputs[2].end_plate.t = 15.0;
    inputs[3].end_plate.l = 300.0;
    // Inputs after the results in the record: the second row alone.
    inputs.push_back(inputs[0]);
    inputs[4].row_selector = 1;
    std::vector<Gk05_Record> fresh;
    std::vector<int> status;
    for (Gk05_Record r : inputs) {
        status.push_back(Gk05_Compute(&r, nullptr, 0));
        fresh.push_back(r);
    }
    EXPECT_NE(fresh[0].F_group, fresh[2].F_group);
    EXPECT_NE(fresh[0].F_group, fresh[4].F_group);
    Memo_Scope_Begin();
    // The second round's records hold the results of another one: a kept
    // record gives every byte of them.
    constexpr std::size_t from = offsetof(Gk05_Record, governing_rows),
                          to = offsetof(Gk05_Record, tstub_switch_1);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            Gk05_Record r = inputs[i];
            if (round == 1)
                std::memcpy(reinterpret_cast<char*>(&r) + from,
                            reinterpret_cast<const char*>(&fresh[(i + 1) % fresh.size()]) + from,
                            to - from);
            EXPECT_EQ(Gk05_Compute(&r, nullptr, 0), status[i]) << round << " " << i;
            EXPECT_EQ(std::memcmp(&r, &fresh[i], sizeof r), 0) << round << " " << i;
        }
    }
    Memo_Scope_End();
}

class Gk05_Catalogue : public ::testing::Test {
  protected:
    void SetUp() override { setenv("DATA", JD_DATA_DIR, 1); }
    void TearDown() override { unsetenv("DATA"); }
};

// HE 280 A beam (h 270, t_f 13, t_w 8); row 1 at 40 in the 80 mm overhang,
// row 2 95 below it.
TEST_F(Gk05_Catalogue, Default_Record_Prints_And_Computes) {
    Gk05_Record r{};
    Gk05_Set_Defaults(&r);
    EXPECT_EQ(r.n, 2);
    EXPECT_DOUBLE_EQ(r.h_pu, 80.0);
    EXPECT_DOUBLE_EQ(r.end_plate.t, 20.0);
    EXPECT_DOUBLE_EQ(r.end_plate.b, 280.0);
    EXPECT_DOUBLE_EQ(r.end_plate.l, 400.0);
    EXPECT_DOUBLE_EQ(r.b_fc, 280.0);
    EXPECT_DOUBLE_EQ(r.p[0], 95.0);
    EXPECT_DOUBLE_EQ(r.p[18], 80.0);
    EXPECT_NEAR(r.h_b, 270.0, 1e-5);  // catalogue values are single precision
    EXPECT_NEAR(r.t_fb, 13.0, 1e-5);
    EXPECT_NEAR(r.t_wb, 8.0, 1e-5);
    {
        Print_Capture out;
        Gk05_Print_Input(&r, out.file(), 0, 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Überstand des Stirnblechs h╬\\pü╬r = 80.0 mm"_cp));
        EXPECT_TRUE(Has(text, "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen"));
        EXPECT_TRUE(Has(text, "(genormt)"));
    }
    Gk05_Record c{};
    ASSERT_EQ(Gk05_Check_Input(&r, nullptr, 0, 0), 0);
    Gk05_Copy(&r, &c);
    Print_Capture out;
    EXPECT_EQ(Gk05_Compute(&c, out.file(), 1), 0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "F╬\\t,ep,Rd,1╬r = "_cp));
    EXPECT_TRUE(Has(text, "F╬\\ep,Rd,2╬r = "_cp));
    EXPECT_FALSE(Has(text, "weitere"));  // detail 1
    EXPECT_DOUBLE_EQ(c.m[0], 40.0 - 7.0 * 1.1313708498984762);
    EXPECT_NEAR(c.m[1], 0.5 * (280.0 - 8.0) - 4.0 * 1.1313708498984762 - 70.0, 1e-5);
    EXPECT_GT(c.F_t_ep_Rd[0], 0.0);
    EXPECT_GT(c.F_t_ep_Rd[1], 0.0);
}

TEST_F(Gk05_Catalogue, Text_Round_Trip) {
    Gk05_Record r{};
    Gk05_Set_Defaults(&r);
    r.n = 4;
    r.n_group = 3;
    r.p[2] = 77.0;
    r.stiffener = 1;
    r.p_st = 150.0;
    r.group_evaluation = 2;
    r.t_fb2 = 9.0;
    r.correspondence = 0;
    const std::string text = Record_Text(r, Gk05_Write);
    Gk05_Record back{};
    Gk05_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk05_Read), 0);
    EXPECT_EQ(back.n, 4);
    EXPECT_EQ(back.n_group, 3);
    EXPECT_DOUBLE_EQ(back.p[0], 95.0);
    EXPECT_DOUBLE_EQ(back.p[2], 77.0);
    EXPECT_DOUBLE_EQ(back.p_st, 150.0);
    EXPECT_DOUBLE_EQ(back.t_fb2, 9.0);
    EXPECT_EQ(back.group_evaluation, 2);
    EXPECT_EQ(back.correspondence, 0);
    EXPECT_DOUBLE_EQ(back.end_plate.l, 400.0);
    const std::string again = Record_Text(back, Gk05_Write);
    Gk05_Record third{};
    Gk05_Init(&third);
    ASSERT_EQ(Record_From_Text(again, &third, Gk05_Read), 0);
    EXPECT_EQ(Record_Text(third, Gk05_Write), again);
}

// n and n_group index the 20-slot arrays: refused on read.
TEST_F(Gk05_Catalogue, Counts_Beyond_Twenty_Rows_Are_Refused) {
    Gk05_Record r{};
    Gk05_Set_Defaults(&r);
    const std::string text = Record_Text(r, Gk05_Write);
    Gk05_Record back{};
    Gk05_Init(&back);
    std::string bad_group = text;
    bad_group.replace(bad_group.find("\n 2\n"), 4, "\n 21\n");
    EXPECT_EQ(Record_From_Text(bad_group, &back, Gk05_Read), 1);
    std::string negative = text;
    negative.replace(negative.find("\n 2\n"), 4, "\n -1\n");
    EXPECT_EQ(Record_From_Text(negative, &back, Gk05_Read), 1);
    r.n = 21;  // written as 20 at most
    Gk05_Record clamped{};
    EXPECT_EQ(Record_From_Text(Record_Text(r, Gk05_Write), &clamped, Gk05_Read), 0);
    EXPECT_LE(clamped.n, kGk05_Max_Rows);
}

}  // namespace
