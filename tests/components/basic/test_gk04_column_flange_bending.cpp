#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "annex/annex_fixture.h"
#include "components/basic/gk04_column_flange_bending.h"
#include "components/component_shared.h"
#include "components/record_text.h"
#include "foundation/memo_scope.h"
#include "jd_test_paths.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A column given by plain dimensions, S235, gamma_M0 1.0, gamma_M2 1.25.
Gk04_Record Plain_Column(double b_fc, double t_fc, double t_wc, double s_c) {
    Gk04_Record r{};
    Gk04_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.column_source = 0;
    r.column_flange.b = b_fc;
    r.column_flange.t = t_fc;
    Material_Init_Default(&r.column_flange.material);
    r.t_wc = t_wc;
    r.s_c = s_c;
    return r;
}

// Bolted to an HE 280 A-like column (b 280, t_f 13, t_w 8, r 24) with M20
// 10.9 bolts, e_2s 75, rows with two bolts at the given pitches.
Gk04_Record Bolted_Column(std::initializer_list<double> pitches) {
    Gk04_Record r = Plain_Column(280.0, 13.0, 8.0, 24.0);
    r.bolted = 1;
    r.n_sr = 2;
    Bolt_Init_Default(&r.bolt);
    r.e_2s = 75.0;
    r.n = int(pitches.size()) + 1;
    r.group_rows = r.n;
    int i = 0;
    for (double p : pitches) r.p[i++] = p;
    for (int k = 0; k < r.n; ++k) r.row_bolts[k] = 2;
    return r;
}

std::string Written(const Gk04_Record& r) {
    return Record_Text(r, Gk04_Write);
}

int Read_From(const std::string& text, Gk04_Record* r) {
    return Record_From_Text(text, r, Gk04_Read);
}

// EN 1993-1-8 6.2.6.4.3: b_eff = t_wc + 2 s + 7 k t_fc, k = min(1, t_fc
// f_y,fc / (t_fb f_y,fb)), not below f_y,fb / f_u,fb b_fb.
TEST(Gk04_Welded, Effective_Width_And_Its_Limit) {
    const struct {
        double t_fc, b_eff;
        int status;
    } cases[] = {
        {20.0, 180.0, 0},      // 10 + 30 + 7 1 20
        {80.0 / 7.0, 0.0, 1},  // 120 below 235 / 360 200 = 130.6
    };
    for (const auto& c : cases) {
        Gk04_Record r = Plain_Column(300.0, c.t_fc, 10.0, 15.0);
        r.beam_flange.t = 10.0;
        r.beam_flange.b = 200.0;
        Material_Init_Default(&r.beam_flange.material);
        ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk04_Compute(&r, out.file(), 1), c.status) << c.t_fc;
        EXPECT_DOUBLE_EQ(r.b_eff_b_fc, c.b_eff);
        EXPECT_DOUBLE_EQ(r.F_t_fc_Rd_welded, 235.0 * 10.0 * c.b_eff);
        const std::string text = out.Text();
        EXPECT_EQ(Has(text, "(f╬\\y,p╬r/f╬\\u,p╬r)╬/.╬rb╬\\p╬r = 130.6 mm"_cp), c.status == 1);
        EXPECT_EQ(Has(text, "Der Anschluss ist auszusteifen (Stegsteifen)"), c.status == 1);
    }
}

// Flange weld of a rolled IPE 300 (b 150, t_f 10.7, t_w 7.1, r 15, S235)
// welded to an HEB 300 column (b 300, t_f 19, t_w 11, r 27), a = 5 mm,
// gamma_M0 1.0, gamma_M2 1.25 (EN 1993-1-8 6.2.6.4.3, 4.5.1(1), 4.5.3):
//   b_eff = 11 + 2 27 + 7 1 19 = 198 > 150: b_eff = 150 mm;
//   F_Ed = 150 10.7 235 = 377.18 kN;
//   f_1w,d = 360/(0.8 1.25) = 360 N/mm²;
//   the outer fillet runs over b = 150, the inner ones over
//   b - t_w - 2 r = 150 - 7.1 - 30 = 112.9 mm together, so each side of the
//   flange carries sqrt2 f_1w,d a over l = (150 + 112.9)/2 = 131.45 mm:
//   F_w,Rd = sqrt2 360 5 131.45 = 334.62 kN, U = 1.127 > 1: not met.
// A channel of the same flange has its web at one edge: inner run
//   b - t_w - r = 127.9 mm, l = 138.95 mm, F_w,Rd = 353.71 kN, U = 1.066.
// A plate without web (t_wb 0) keeps the full width on both faces:
//   381.84 kN, U = 0.988.
// The weld short of the flange's yield force is a check not met, not a
// failed computation: F_t,fc,Rd = 235 10.7 150 stays, and the line with U
// is written at every detail level.
TEST(Gk04_Welded, Flange_Weld_Of_A_Rolled_Beam_Stops_At_Web_And_Radii) {
    auto U_Of = [](double l) { return 150.0 * 10.7 * 235.0 / (std::sqrt(2.0) * 360.0 * 5.0 * l); };
    const struct {
        double t_wb, s_b;
        int channel;
        double U;
        const char* line;
    } cases[] = {
        {7.1, 15.0, 0, U_Of(131.45),
         "F╬\\Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rl╬\\eff╬r = 334.62 kN"_cp},
        {7.1, 15.0, 1, U_Of(138.95),
         "F╬\\Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rl╬\\eff╬r = 353.71 kN"_cp},
        {0.0, 0.0, 0, U_Of(150.0),
         "F╬\\Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rl╬\\eff╬r = 381.84 kN"_cp},
    };
    for (const auto& c : cases) {
        Gk04_Record r = Plain_Column(300.0, 19.0, 11.0, 27.0);
        r.beam_flange.t = 10.7;
        r.beam_flange.b = 150.0;
        Material_Init_Default(&r.beam_flange.material);
        r.a = 5.0;
        r.t_wb = c.t_wb;
        r.s_b = c.s_b;
        r.channel = c.channel;
        ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk04_Compute(&r, out.file(), 2), 0) << c.t_wb;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, c.line)) << c.t_wb;
        EXPECT_NEAR(r.U_weld, c.U, 1e-12) << c.channel;
        EXPECT_FALSE(Has(text, "Der Anschluss ist auszusteifen (Stegsteifen)"));
        EXPECT_FALSE(Has(text, "Verfahren nicht anwendbar"));
        EXPECT_DOUBLE_EQ(r.F_t_fc_Rd_welded, 235.0 * 10.7 * 150.0);
        Gk04_Record brief = r;
        Print_Capture short_list;
        EXPECT_EQ(Gk04_Compute(&brief, short_list.file(), 0), 0);
        char value[32];
        std::snprintf(value, sizeof value, " = %.3f", c.U);
        const std::string verdict = std::string("F╬\\Ed╬r/F╬\\Rd╬r"_cp) + value;
        EXPECT_EQ(Has(short_list.Text(), verdict.c_str()), c.U > 1.0) << c.U;
    }
}

// Row 2 of three rows 80 apart, a stiffener 30 mm below it with the offset
// t/2 = 10 to its toe: m_2 = 20 counts up to 2 m.
TEST(Gk04_Bolted, Stiffener_Distance_Counts_Up_To_Twice_m) {
    const double y[3] = {0.0, 80.0, 160.0}, s[2] = {110.0, 410.0}, c[2] = {10.0, 10.0};
    EXPECT_DOUBLE_EQ(Bolt_Row_Stiffener_Distance(1, 3, y, c, 2, s), 20.0);
    EXPECT_DOUBLE_EQ(Bolt_Row_Stiffener_Distance(0, 3, y, c, 2, s), 0.0);  // row 2 between

    const struct {
        double e_2s, m, m_2;
    } cases[] = {{85.0, 10.0, 20.0}, {86.0, 9.0, 0.0}};  // 20 > 18.001 drops it
    for (const auto& k : cases) {
        Gk04_Record r = Bolted_Column({80.0, 80.0});
        r.column_flange.b = 200.0;
        r.t_wc = 10.0;
        r.s_c = 0.0;
        r.e_2s = k.e_2s;
        r.group_rows = 1;
        r.b_ep = 200.0;
        r.stiffeners = 1;
        r.n_st = 2;
        r.p_st[0] = 300.0;
        r.e_st = 110.0;
        r.stiffener.t = 20.0;
        Material_Init_Default(&r.stiffener.material);
        Gk04_Compute(&r, nullptr, 0);
        EXPECT_DOUBLE_EQ(r.m[1], k.m);
        EXPECT_DOUBLE_EQ(r.m_2[1], k.m_2) << k.e_2s;
    }
}

// A new record holds its results as the clearing sets them (no groups:
// -1), byte for byte, so that the memo's compare of cleared records may
// skip them.
TEST(Gk04_Groups, A_New_Record_Holds_Cleared_Results) {
    Gk04_Record r{};
    Gk04_Init(&r);
    EXPECT_EQ(r.group_first[0], -1);
    EXPECT_EQ(r.group_last[kTStub_Max_Groups - 1], -1);
    Gk04_Record cleared = r;
    Gk04_Clear_Results(&cleared);
    EXPECT_EQ(std::memcmp(&r, &cleared, sizeof r), 0);
}

// The init sets every byte but the per-row m and the check mode, which it
// keeps: no groups (-1), every other result 0.
TEST(Gk04_Groups, Init_Sets_Every_Byte_But_Those_It_Keeps) {
    Gk04_Record cleared, used;
    std::memset(static_cast<void*>(&cleared), 0, sizeof cleared);
    std::memset(static_cast<void*>(&used), 0xab, sizeof used);
    std::memcpy(used.m, cleared.m, sizeof used.m);
    used.check_mode = cleared.check_mode;
    Gk04_Init(&cleared);
    Gk04_Init(&used);
    EXPECT_EQ(std::memcmp(&cleared, &used, sizeof used), 0);
    EXPECT_EQ(used.group_first[0], -1);
    EXPECT_EQ(used.group_last[kTStub_Max_Groups - 1], -1);
    EXPECT_EQ(used.F_governing, 0.0);
    EXPECT_EQ(used.l_eff_in_group[kGk04_Max_Rows - 1], 0.0);
    EXPECT_EQ(used.ultimate, 0);
}

// Within one computation of a joint a silent computation of a record
// computed before takes the record as that one left it: every byte as a
// fresh computation leaves it, for other pitches, a thicker flange, auto
// groups and a row selector (an input after the results), alternating.
TEST(Gk04_Groups, Kept_Records_Are_Those_Of_A_Fresh_Computation) {
    std::vector<Gk04_Record> inputs = {Bolted_Column({90.0, 90.0}), Bolted_Column({90.0, 140.0}),
                                       Bolted_Column({90.0, 90.0}), Bolted_Column({90.0, 90.0})};
    inputs[2].column_flange.t = 20.0;
    inputs[3].auto_groups = 1;
    inputs.push_back(inputs[0]);
    inputs[4].row_selector = 1;
    std::vector<Gk04_Record> fresh;
    std::vector<int> status;
    for (Gk04_Record r : inputs) {
        status.push_back(Gk04_Compute(&r, nullptr, 0));
        fresh.push_back(r);
    }
    EXPECT_NE(fresh[0].F_governing, fresh[2].F_governing);
    EXPECT_NE(fresh[0].F_t_fc_Rd[0], fresh[4].F_t_fc_Rd[0]);
    Memo_Scope_Begin();
    // The second round's records hold the results of another one (but m,
    // which the joint's records give cleared): a kept record gives every
    // byte of them.
    constexpr std::size_t from = offsetof(Gk04_Record, rows_above_stiffener),
                          to = offsetof(Gk04_Record, ultimate);
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < inputs.size(); ++i) {
            Gk04_Record r = inputs[i];
            if (round == 1)
                std::memcpy(reinterpret_cast<char*>(&r) + from,
                            reinterpret_cast<const char*>(&fresh[(i + 1) % fresh.size()]) + from,
                            to - from);
            std::memcpy(r.m, inputs[i].m, sizeof r.m);
            EXPECT_EQ(Gk04_Compute(&r, nullptr, 0), status[i]) << round << " " << i;
            EXPECT_EQ(std::memcmp(&r, &fresh[i], sizeof r), 0) << round << " " << i;
        }
    }
    Memo_Scope_End();
}

TEST(Gk04_Groups, Reduction_Of_The_Rows_From_The_Last_Upwards) {
    const struct {
        double group, row_1, row_2, row_3;
    } cases[] = {
        {240e3, 100e3, 100e3, 40e3}, {150e3, 100e3, 50e3, 0.0}, {320e3, 100e3, 100e3, 100e3}};
    for (const auto& c : cases) {
        double F[3] = {100e3, 100e3, 100e3};
        Reduce_Row_Resistances(F, 0, 3, c.group);
        EXPECT_DOUBLE_EQ(F[0], c.row_1) << c.group;
        EXPECT_DOUBLE_EQ(F[1], c.row_2) << c.group;
        EXPECT_DOUBLE_EQ(F[2], c.row_3) << c.group;
    }
}

TEST(Gk04_Groups, Every_Group_Limits_Its_Rows) {
    Gk04_Record all = Bolted_Column({80.0, 80.0});
    all.auto_groups = 1;
    all.group_evaluation = 2;
    ASSERT_EQ(Gk04_Check_Input(&all, nullptr, 0, 0), 0);
    Gk04_Record reduced = all;
    reduced.group_evaluation = 1;
    EXPECT_EQ(Gk04_Compute(&all, nullptr, 2), 0);
    Print_Capture out;
    EXPECT_EQ(Gk04_Compute(&reduced, out.file(), 1), 0);
    // Listed: every group of consecutive rows {1,2}, {2,3}, {1,2,3}; the
    // reduced rows take them in that order.
    const int groups[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(all.group_first[g], groups[g][0]) << g;
        EXPECT_EQ(all.group_last[g], groups[g][1]) << g;
    }
    EXPECT_EQ(all.group_first[3], -1);
    EXPECT_EQ(reduced.group_last[1], 2);
    double expected[3] = {all.F_t_fc_Rd[0], all.F_t_fc_Rd[1], all.F_t_fc_Rd[2]};
    for (int g = 0; g < 3; ++g)
        Reduce_Row_Resistances(expected, groups[g][0], groups[g][1] + 1, all.group_F[g]);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(reduced.F_t_fc_Rd[i], expected[i]) << i;
    EXPECT_LE(reduced.F_t_fc_Rd[0] + reduced.F_t_fc_Rd[1] + reduced.F_t_fc_Rd[2],
              all.group_F[2] + 1e-6);
    EXPECT_TRUE(Has(out.Text(), "(einschl. Schraubengruppen, je Schraubenreihe)"));
}

// Two rows 80 apart on the unstiffened flange (EN 1993-1-8 Table 6.4):
// m = 0.5 (280 - 8) - (0.8 24 + 75) = 41.8, e = 75.  Each row alone:
// min(2 pi m, 4 m + 1.25 e) = min(262.64, 260.95) = 260.95; as an end row of
// the group: min(pi m + p, 2 m + 0.625 e + 0.5 p) = min(211.32, 170.475) =
// 170.475, the length that enters the stiffness (Table 6.11).
// EN 1993-1-8 6.2.7.2(8): rows 2 and 3 form a group of their own, not only
// as part of groups from row 1.  Rows 100 and 80 mm apart (no pitch closes
// a group, 100 <= 1.5 80): the list holds {1,2}, {2,3} and {1,2,3}.  The
// group {2,3} is the T-stub of two end rows 80 apart (Table 6.4: pi m + p
// and 2 m + 0.625 e + 0.5 p each), the same as the one group of a column
// with those two rows alone.
TEST(Gk04_Groups, Rows_Below_The_First_Form_Their_Own_Group) {
    Gk04_Record three = Bolted_Column({100.0, 80.0});
    three.auto_groups = 1;
    three.group_evaluation = 2;
    ASSERT_EQ(Gk04_Check_Input(&three, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk04_Compute(&three, nullptr, 0), 0);
    Gk04_Record two = Bolted_Column({80.0});
    ASSERT_EQ(Gk04_Check_Input(&two, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk04_Compute(&two, nullptr, 0), 0);
    ASSERT_GT(two.F_governing, 1.0);
    const int groups[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(three.group_first[g], groups[g][0]) << g;
        EXPECT_EQ(three.group_last[g], groups[g][1]) << g;
    }
    EXPECT_NEAR(three.group_F[1], two.F_governing, 1e-6);
    EXPECT_NEAR(three.group_l_eff[1], two.l_eff_governing, 1e-9);
}

// Three stiffeners (one between rows 2 and 3): the rows between each pair
// form their own groups, none across a stiffener (EN 1993-1-8 6.2.6.4).
// Rows at 0, 80, 280 and 360 mm, stiffeners 10 mm at -120, 180 and 480 mm,
// every row more than 2m = 83.6 mm clear of them: the group {3,4} is the
// T-stub of two end rows 80 apart, the one group of a column with those two
// rows alone.
TEST(Gk04_Groups, Rows_Between_Each_Pair_Of_Stiffeners_Form_Their_Own_Groups) {
    Gk04_Record r = Bolted_Column({80.0, 200.0, 80.0});
    r.auto_groups = 1;
    r.group_evaluation = 2;
    r.stiffeners = 1;
    r.n_st = 3;
    r.e_st = -120.0;
    r.p_st[0] = r.p_st[1] = 300.0;
    r.stiffener.t = 10.0;
    Material_Init_Default(&r.stiffener.material);
    ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk04_Compute(&r, nullptr, 0), 0);
    Gk04_Record two = Bolted_Column({80.0});
    ASSERT_EQ(Gk04_Check_Input(&two, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk04_Compute(&two, nullptr, 0), 0);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r.m_2[i], 0.0) << i;
    const int groups[2][2] = {{0, 1}, {2, 3}};
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(r.group_first[g], groups[g][0]) << g;
        EXPECT_EQ(r.group_last[g], groups[g][1]) << g;
        EXPECT_NEAR(r.group_F[g], two.F_governing, 1e-6) << g;
    }
    EXPECT_EQ(r.group_first[2], -1);
}

// EN 1993-1-8 6.2.7.2(8): without automatic groups the designated rows
// 1-3 form their group, and each row is limited by every smaller group of
// consecutive rows among them too.  Rows 100 and 80 mm apart, m = 41.8,
// e = 75 (Table 6.4, end rows pi m + p and 2 m + 0.625 e + 0.5 p, the inner
// row 2 p and p with p = 90):
//   {1,2,3}: sum nc = 180.475 + 90 + 170.475 = 440.95 mm
//            (sum cp = 231.32 + 180 + 211.32 = 622.64 mm)
//   {1,2}:   sum nc = 2 (83.6 + 46.875 + 50) = 360.95 mm
//   {2,3}:   sum nc = 2 (83.6 + 46.875 + 40) = 340.95 mm
// Mode 1 by method 2 of Table 6.2 governs each (n = min(75, 1.25 m) =
// 52.25, e_w = d_w / 4 = 9.25, M_pl,1 = 0.25 sum l t_f^2 f_y, t_f 13,
// f_y 235): F = (8 n - 2 e_w) M_pl,1 / (2 m n - e_w (m + n))
//             = 399.5 M_pl,1 / 3498.1
//   {1,2,3}: 399.5 * 4.3781e6 / 3498.1 = 500.0 kN
//   {1,2}:   399.5 * 3.5838e6 / 3498.1 = 409.3 kN
//   {2,3}:   399.5 * 3.3852e6 / 3498.1 = 386.6 kN
// The designated group stays the governing one.
TEST(Gk04_Groups, Designated_Group_With_Every_Smaller_Group_Of_Its_Rows) {
    Gk04_Record r = Bolted_Column({100.0, 80.0});
    ASSERT_EQ(r.auto_groups, 0);
    ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    EXPECT_EQ(Gk04_Compute(&r, out.file(), 0), 0);
    const struct {
        int first, last;
        double l_eff, F;
    } groups[] = {{0, 2, 440.95, 500.0e3}, {0, 1, 360.95, 409.3e3}, {1, 2, 340.95, 386.6e3}};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(r.group_first[g], groups[g].first) << g;
        EXPECT_EQ(r.group_last[g], groups[g].last) << g;
        EXPECT_NEAR(r.group_l_eff[g], groups[g].l_eff, 0.01) << g;
        EXPECT_NEAR(r.group_F[g], groups[g].F, 0.1e3) << g;
    }
    EXPECT_EQ(r.group_first[3], -1);
    EXPECT_EQ(r.governing_rows, 3);
    EXPECT_DOUBLE_EQ(r.F_governing, r.group_F[0]);
    // Row 2 as the inner row of {1,2,3} enters the stiffness with p = 90.
    EXPECT_NEAR(r.l_eff_in_group[1], 90.0, 1e-9);
    EXPECT_TRUE(Has(out.Text(), "(je Schraubengruppe)")) << out.Text();
}

TEST(Gk04_Groups, Row_Lengths_As_Part_Of_The_Group) {
    Gk04_Record r = Bolted_Column({80.0});
    ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk04_Compute(&r, nullptr, 0), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(r.l_eff[i], 260.95, 1e-9) << i;
        EXPECT_NEAR(r.l_eff_in_group[i], 170.475, 1e-9) << i;
    }
    EXPECT_EQ(r.l_eff_in_group[2], 0.0);
    // Without groups the rows keep no group length.
    Gk04_Record single = Bolted_Column({80.0});
    single.group_rows = 1;
    ASSERT_EQ(Gk04_Check_Input(&single, nullptr, 0, 0), 0);
    EXPECT_EQ(Gk04_Compute(&single, nullptr, 0), 0);
    EXPECT_EQ(single.l_eff_in_group[0], 0.0);
    EXPECT_EQ(single.l_eff_in_group[1], 0.0);
}

// EN 1993-1-8 6.2.7.2(8) with Table 6.4 takes every group of consecutive
// rows whatever their pitches: pitches that differ a lot or exceed 1.5
// times the smallest close no group; n rows give n (n - 1) / 2 groups.
TEST(Gk04_Groups, Pitches_Close_No_Group) {
    const std::initializer_list<double> cases[] = {{80.0, 130.0}, {80.0, 130.0, 125.0}};
    for (const auto& pitches : cases) {
        Gk04_Record r = Bolted_Column(pitches);
        r.auto_groups = 1;
        r.group_evaluation = 2;
        ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk04_Compute(&r, out.file(), 1), 0);
        EXPECT_FALSE(Has(out.Text(), "Gruppe geschlossen"));
        const int n = int(pitches.size()) + 1, groups = n * (n - 1) / 2;
        for (int k = 0; k < kTStub_Max_Groups; ++k) {
            EXPECT_EQ(r.group_first[k] >= 0 && r.group_F[k] > 0.0, k < groups)
                << n << " rows, group " << k;
        }
        EXPECT_EQ(r.group_first[groups - 1], 0);
        EXPECT_EQ(r.group_last[groups - 1], n - 1);
    }
}

TEST(Gk04_Input, Check_Corrects_And_Reports) {
    Gk04_Record r = Bolted_Column({80.0});
    r.n_sr = 3;
    r.n = 1;
    r.stiffeners = 1;
    r.n_st = 0;
    r.d_st = 300.0;
    r.e_st = -30.0;
    r.stiffener.t = 10.0;
    Material_Init_Default(&r.stiffener.material);
    EXPECT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.n_sr, 2);
    EXPECT_EQ(r.n, 2);  // raised to the rows for groups
    EXPECT_EQ(r.n_st, 2);
    EXPECT_DOUBLE_EQ(r.p_st[0], 300.0);
    EXPECT_DOUBLE_EQ(r.b_ep, 280.0);

    Gk04_Record narrow = Bolted_Column({80.0});
    narrow.b_ep = 200.0;
    narrow.e_2s = 60.0;
    narrow.bolt.size = 8;  // M24: d_p 44, limit 280 - 2 (60 - 22) = 204
    narrow.e_1s = 20.0;    // below d = 24
    Print_Capture out;
    EXPECT_EQ(Gk04_Check_Input(&narrow, out.file(), 0, 0), 1);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "b╬\\ep╬r = 200.0 mm < "_cp));
    EXPECT_TRUE(Has(text, " = 204.0 mm\n"));
    EXPECT_TRUE(Has(text, "(e╬\\1╬r' = 20.0 mm < d = 24.0 mm)"_cp));
}

class Gk04_Catalogue : public ::testing::Test {
  protected:
    void SetUp() override { setenv("DATA", JD_DATA_DIR, 1); }
    void TearDown() override { unsetenv("DATA"); }
};

// HE 280 A: b 280, t_f 13, t_w 8, r 24; M20 10.9 rows 95 apart, e_2s 75:
// m = 0.5 (280 - 8) - 0.8 24 - 75 = 41.8.
TEST_F(Gk04_Catalogue, Default_Record_Computes_Both_Rows) {
    Gk04_Record r;
    Gk04_Set_Defaults(&r);
    EXPECT_DOUBLE_EQ(r.column_flange.b, 280.0);
    EXPECT_NEAR(r.s_c, 24.0, 1e-5);  // catalogue values are single precision
    ASSERT_EQ(Gk04_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    EXPECT_EQ(Gk04_Compute(&r, out.file(), 2), 0);
    EXPECT_NEAR(r.m[0], 0.5 * (280.0 - 8.0) - 0.8 * 24.0 - 75.0, 1e-5);
    EXPECT_GT(r.F_t_fc_Rd[0], 0.0);
    EXPECT_GT(r.F_t_fc_Rd[1], 0.0);
    EXPECT_GT(r.l_eff_min[1], 0.0);
    EXPECT_TRUE(Has(out.Text(), "Stützenflanschs mit Biegung (je Schraubenreihe)"_cp));
}

TEST(Gk04_Text, Write_Read_Round_Trip) {
    Gk04_Record r = Bolted_Column({95.0, 80.0, 85.0, 90.0});
    r.group_rows = 2;
    r.stiffeners = 1;
    r.n_st = 3;
    r.p_st[0] = 200.0;
    r.p_st[1] = 150.0;
    r.a_st = 5.0;
    r.a_st_1 = 7.0;
    r.t_ep = 20.0;
    r.group_evaluation = 2;
    r.row_choice[3] = 1;
    r.a = 6.0;
    const std::string text = Written(r);
    EXPECT_EQ(text.substr(0, 4), annex_test::Version_Line(kGk04_File_Version));

    Gk04_Record back{};
    Gk04_Init(&back);
    back.ultimate = 1;
    ASSERT_EQ(Read_From(text, &back), 0);
    EXPECT_EQ(back.ultimate, 0);
    EXPECT_EQ(back.n, 5);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(back.p[i], r.p[i]) << i;
    EXPECT_EQ(back.n_st, 3);
    EXPECT_DOUBLE_EQ(back.p_st[1], 150.0);
    EXPECT_EQ(back.row_choice[3], 1);
    EXPECT_DOUBLE_EQ(back.a_st_1, 7.0);
    EXPECT_DOUBLE_EQ(back.a, 6.0);
    EXPECT_EQ(back.group_evaluation, 2);

    // Older files: no top-stiffener weld before 17; evaluation 1 means 2.
    r.group_evaluation = 1;
    std::string old = Written(r);
    old.replace(0, 4, " 14\n");
    ASSERT_EQ(Read_From(old, &back), 0);
    EXPECT_DOUBLE_EQ(back.a_st_1, 5.0);
    EXPECT_EQ(back.group_evaluation, 2);

    // Counts that would overrun the 20-slot arrays are refused.
    for (const char* field : {"group rows", "rows"}) {
        std::string bad = text;
        if (std::string(field) == "rows")
            bad = std::regex_replace(bad, std::regex(" 20.000000 5 2 "), " 20.000000 25 2 ");
        else
            bad = std::regex_replace(bad, std::regex("^ 17\n 1 0 2 1"), " 17\n 1 0 99 1");
        ASSERT_NE(bad, text) << field;
        EXPECT_EQ(Read_From(bad, &back), 1) << field;
    }
}

}  // namespace
