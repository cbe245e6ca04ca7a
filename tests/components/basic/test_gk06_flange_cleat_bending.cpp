/*
 * Checks the bending resistance of a flange cleat against hand calculations and the text form of
 * its record against itself. The numeric tests start from one common cleat, vary the gap, the leg
 * check or the width, and compare both the stored resistance and the printed lines. The last test
 * takes the default record through writing and reading twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "components/basic/gk06_flange_cleat_bending.h"
#include "components/catalogue_fixture.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// Cleat legs 100 x 10 with r_a = 12, b_a = 200, bolt row 40 mm from the
// edge; M20 8.8 bolts; S235; gamma_M0 = 1.0, gamma_M2 = 1.25; the standard
// method of Table 6.2.
Gk06_Record Cleat(double g_a) {
    Gk06_Record r;
    Gk06_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.t_1a = r.t_2a = 10.0;
    r.l_1a = 100.0;
    r.r_a = 12.0;
    r.b_a = 200.0;
    r.g_a = g_a;
    r.e_1 = 40.0;
    r.alternative_method = 0;
    Material_Init_Default(&r.material);
    // Size and grade are list indices, not a diameter or a strength; both are set before
    // Bolt_Check sees the bolt.
    r.bolt.size = 6;   // M20
    r.bolt.grade = 5;  // 8.8
    Bolt_Check(&r.bolt, nullptr, 0);
    return r;
}

// The captured print is in code page 850, so it is converted first; the parts searched for, such
// as "maßgebend", can then be plain UTF-8.
bool Has(const std::string& text, const char* part) {
    return cp850::To_Utf8(text).find(part) != std::string::npos;
}

}  // namespace

TEST(Gk06, Mode_1_With_The_Gap_Rule_Of_Figure_6_11) {
    // l_eff = 0.5 b_a = 100; M_pl,1,Rd = 0.25 100 10² 235 = 587.5 kNmm;
    // g_a <= 0.4 t_a (exactly 4): m = 100 - 10 - 0.8 12 - 40 = 40.4;
    // g_a = 10: m = 100 - 10 + 5 - 40 = 55; F_T,1,Rd = 4 M_pl,1,Rd/m governs.
    const struct {
        double g_a, m;
        const char* line;
    } cases[] = {{4.0, 40.4, "m = l╬\\1a╬r-t╬\\2a╬r-0.8"},
                 {10.0, 55.0, "t╬\\1a╬r/2-e╬\\1╬r = 55.0"}};
    for (const auto& c : cases) {
        Gk06_Record r = Cleat(c.g_a);
        EXPECT_EQ(Gk06_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk06_Compute(&r, out.file(), 2), 0) << c.g_a;
        // The two m give 58.17 kN and 42.73 kN, so taking the limit case g_a = 4 for a wide gap
        // would fail here.
        EXPECT_NEAR(r.F_a_Rd, 4.0 * 587500.0 / c.m, 0.01) << c.g_a;
        EXPECT_NEAR(r.l_eff, 100.0, 1e-9);
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.g_a;
    }
}

TEST(Gk06, Leg_Bending_And_Missing_Width) {
    // Lever arm a = 100 - 12 - (10 + 40) = 38, W_pl = 100 10²/4 = 2500 mm³:
    // F_T,f,Rd = 2 2500/38 235 = 30.92 kN below 42.73 kN.
    Gk06_Record r = Cleat(10.0);
    // Without this check the cleat gives 4 587.5/55 = 42.73 kN, as in the test above; with it the
    // smaller value is kept.
    r.leg_bending_check = 1;
    Print_Capture out;
    EXPECT_EQ(Gk06_Compute(&r, out.file(), 1), 0);
    EXPECT_NEAR(r.F_a_Rd, 2.0 * 2500.0 / 38.0 * 235.0, 1e-6);
    EXPECT_TRUE(Has(out.Text(), "= 30.92 kN  (maßgebend)"));

    // Zero width is refused by the input check, and computing the record regardless must return 1
    // and print the note.
    r.b_a = 0.0;
    EXPECT_EQ(Gk06_Check_Input(&r, nullptr, 0, 0), 1);
    Print_Capture none;
    EXPECT_EQ(Gk06_Compute(&r, none.file(), 1), 1);
    EXPECT_TRUE(Has(none.Text(), "nicht ermittelbar"));
}

using Gk06_Catalogue = Catalogue_Test;

TEST_F(Gk06_Catalogue, Defaults_And_Round_Trip) {
    Gk06_Record r;
    Gk06_Set_Defaults(&r);
    EXPECT_EQ(r.angle_source, 1);
    EXPECT_EQ(r.b_a, 260.0);
    EXPECT_EQ(Gk06_Check_Input(&r, nullptr, 0, 0), 0);
    r.leg_bending_check = 1;
    r.t_2 = 12.0;
    const std::string text = Record_Text(r, Gk06_Write);
    // Searching backwards from position 0 can match only at the very start, which pins the first
    // line of the text.
    EXPECT_EQ(text.rfind(" 6\n", 0), 0u);
    Gk06_Record back;
    Gk06_Init(&back);
    // Set to the opposite of the expected 1, so that the value found below must come from the
    // text.
    back.alternative_method = 0;
    ASSERT_EQ(Record_From_Text(text, &back, Gk06_Read), 0);
    EXPECT_EQ(back.alternative_method, 1);
    EXPECT_EQ(back.b_a, 260.0);
    EXPECT_EQ(back.t_2, 12.0);
    EXPECT_EQ(back.leg_bending_check, 1);
    EXPECT_EQ(back.gamma_M7, r.gamma_M7);
    // The bolt reader completes its default material; from then on the
    // text stays the same.
    const std::string again = Record_Text(back, Gk06_Write);
    Gk06_Record third;
    Gk06_Init(&third);
    ASSERT_EQ(Record_From_Text(again, &third, Gk06_Read), 0);
    EXPECT_EQ(Record_Text(third, Gk06_Write), again);
}
