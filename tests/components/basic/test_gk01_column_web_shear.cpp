/*
 * Tests the resistance verdict and the shear resistance of a column web against hand-worked
 * values, then the input check, text storage, copying and printing of the web's record. The
 * computing tests fill a record with plain dimensions, run Gk01_Compute and read the result from
 * V_wp_Rd and from the captured German print list. Tests that need the default profile use a
 * fixture that sets DATA before Gk01_Set_Defaults runs. Records are compared through their written
 * text, so a field outside that text needs a check of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "components/basic/gk01_column_web_shear.h"
#include "components/basic_component.h"
#include "components/record_text.h"
#include "jd_test_paths.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// A column given by plain dimensions: S235 (f_y 235), gamma_M0 = 1.0.
Gk01_Record Plain_Column(double d_c, double t_wc, double A_vc) {
    Gk01_Record r;
    // Init comes first so that fields not set below, such as the stiffener and web-plate counts,
    // have a defined start; a test then switches on just what it examines.
    Gk01_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.d_c = d_c;
    r.t_wc = t_wc;
    r.A_vc = A_vc;
    // The flange size matters once stiffeners are present: 280 and 13 give the flange's plastic
    // moment in the stiffener test.
    r.t_fc = 13.0;
    r.b_fc = 280.0;
    Material_Init_Default(&r.column_material);
    return r;
}

std::string Written(const Gk01_Record& r) {
    // Two records with equal text agree only in the fields Gk01_Write puts out; the result V_wp_Rd
    // is checked separately.
    return Record_Text(r, Gk01_Write);
}

int Read_From(const std::string& text, Gk01_Record* r) {
    return Record_From_Text(text, r, Gk01_Read);
}

// The default column HE 280 A comes from the profile catalogue.
class Gk01_Catalogue : public ::testing::Test {
  protected:
    // The 1 overwrites a DATA value inherited from the shell, so the tests use the project's own
    // catalogue.
    void SetUp() override { setenv("DATA", JD_DATA_DIR, 1); }
    // The variable is removed, not set back to an earlier value, so later tests cannot lean on the
    // catalogue path by accident.
    void TearDown() override { unsetenv("DATA"); }
};

}  // namespace

TEST(Basic_Component, Verdict) {
    // The rows bracket the tolerance around zero: 0.0005 either way still counts as zero, while
    // 0.002 passes and -0.002 is reported as negative.
    const struct {
        double R;
        int status;
        const char* text;
    } cases[] = {{0.0005, 1, "Widerstand = 0"},
                 {-0.0005, 1, "Widerstand = 0"},
                 {-0.002, 1, "Widerstand < 0"},
                 {0.002, 0, ""}};
    for (const auto& c : cases) {
        // A fresh capture for each row keeps a message from an earlier row from satisfying the
        // search.
        Print_Capture out;
        EXPECT_EQ(Component_Verdict(c.R, out.file()), c.status) << c.R;
        // Without an output file the status must stay the same; only the printing drops out.
        EXPECT_EQ(Component_Verdict(c.R, nullptr), c.status) << c.R;
        const std::string text = out.Text();
        if (*c.text)
            EXPECT_NE(text.find(c.text), std::string::npos) << c.R;
        else
            EXPECT_EQ(text.find("Widerstand"), std::string::npos);
    }
}

TEST(Gk01, Plain_Web_Resistance_And_Slenderness_Limit) {
    // V_wp,Rd = 0.9 f_y A_vc / (sqrt3 gamma_M0) = 0.9 235 3174 / sqrt3 = 387583.4 N.
    Gk01_Record r = Plain_Column(196.0, 8.0, 3174.0);
    EXPECT_EQ(Gk01_Compute(&r, nullptr, 0), 0);
    EXPECT_NEAR(r.V_wp_Rd, 0.9 * 235.0 * 3174.0 / std::sqrt(3.0), 1e-6);
    // 0.5196152422706632 is 0.9/sqrt3 as one rounded constant. This comparison allows only a few
    // units in the last place, so a reordered formula may fail here though it meets the 1e-6
    // above.
    EXPECT_DOUBLE_EQ(r.V_wp_Rd, 235.0 * 0.5196152422706632 * 3174.0 / 1.0);

    // d_c/t_wc against 69 epsilon (epsilon 1 for S235): 69.0005 applies,
    // 69.002 does not (status 2, no resistance).
    const struct {
        double d_c;
        int status;
    } cases[] = {{690.005, 0}, {690.02, 2}};
    for (const auto& c : cases) {
        // With t_wc = 10 the ratio is d_c/10, so 690.005 gives 69.0005, within the tolerance above
        // 69, and 690.02 gives 69.002, beyond it.
        Gk01_Record s = Plain_Column(c.d_c, 10.0, 3174.0);
        Print_Capture out;
        EXPECT_EQ(Gk01_Compute(&s, out.file(), 1), c.status) << c.d_c;
        // The second run reuses the computed record, so the status may not depend on what the
        // first run left in it.
        EXPECT_EQ(Gk01_Compute(&s, nullptr, 1), c.status) << c.d_c;
        const std::string text = out.Text();
        EXPECT_NE(text.find(c.status ? "Verfahren nicht anwendbar" : "Verfahren anwendbar"),
                  std::string::npos);
        if (c.status) {
            EXPECT_EQ(s.V_wp_Rd, 0.0);
        }
    }
}

TEST(Gk01, Web_Plates_Count_Once_And_Welds_Reduce) {
    // One plate 150 x 8: A_v = 3174 + 150 8 = 4374 mm²; a second plate adds nothing.
    Gk01_Record one = Plain_Column(196.0, 8.0, 3174.0);
    one.web_plates = 1;
    Material_Init_Default(&one.web_plate.material);
    one.web_plate.t = 8.0;
    one.web_plate.b = 150.0;
    // The copy is taken before either record is computed, so the two differ in the plate count
    // alone.
    Gk01_Record two = one;
    two.web_plates = 2;
    Print_Capture out;
    EXPECT_EQ(Gk01_Compute(&one, nullptr, 2), 0);
    EXPECT_EQ(Gk01_Compute(&two, out.file(), 2), 0);
    const double V = 0.9 * 235.0 * 4374.0 / std::sqrt(3.0);
    EXPECT_NEAR(one.V_wp_Rd, V, 1e-6);
    EXPECT_EQ(two.V_wp_Rd, one.V_wp_Rd);
    EXPECT_NE(out.Text().find(" (nur ein Stegblech zulässig)"_cp), std::string::npos);

    // Welds checked: a_s 3 mm along b_s: f_vw,d = 360/(sqrt3 0.8 1.25) = 207.85 N/mm²,
    // F_w,Rd = 93530.7 N below the plate's share V 1200/4374 = 146672 N.
    one.weld_check_off = 0;
    one.a_s = 3.0;
    EXPECT_EQ(Gk01_Compute(&one, nullptr, 0), 0);
    const double F_w = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 3.0 * 150.0;
    // V less the plate's share 1200/4374 leaves the bare column's 3174 mm², to which the weaker
    // weld force is added. The record was computed before, so this also shows that the result is
    // replaced and not accumulated.
    EXPECT_NEAR(one.V_wp_Rd, V - V * 1200.0 / 4374.0 + F_w, 1e-6);
}

TEST(Gk01, Stiffeners_Add_Up_To_Their_Limit) {
    // W_pl,fc = 280 13²/4 = 11830 mm³, M_pl,fc,Rd = 2780050 N mm, d_st = 200:
    // 4 M_pl,fc,Rd/d_st = 55601 N.  Stiffeners 100 x 10: W_pl,st = 5000 mm³,
    // limit 2 (2780050 + 1175000)/200 = 39550.5 N governs; 100 x 20 gives
    // limit 74800.5 N and 4 M_pl,fc,Rd/d_st holds.
    const struct { double t_st, V_add; } cases[] = {{10.0, 39550.5}, {20.0, 55601.0}};
    for (const auto& c : cases) {
        Gk01_Record r = Plain_Column(196.0, 8.0, 3174.0);
        r.stiffeners = 1;
        r.d_st = 200.0;
        Material_Init_Default(&r.stiffener.material);
        r.stiffener.t = c.t_st;
        r.stiffener.b = 100.0;
        Print_Capture out;
        EXPECT_EQ(Gk01_Compute(&r, out.file(), 2), 0);
        EXPECT_NEAR(r.V_wp_Rd, 0.9 * 235.0 * 3174.0 / std::sqrt(3.0) + c.V_add, 1e-6) << c.t_st;
        EXPECT_NE(out.Text().find("mit Quersteifen"), std::string::npos);
    }
}

TEST_F(Gk01_Catalogue, Defaults_Take_The_HE280A_Column) {
    Gk01_Record r;
    Gk01_Set_Defaults(&r);
    EXPECT_EQ(r.profile_source, 1);
    EXPECT_NEAR(r.t_wc, 8.0, 1e-5);   // catalogue values in single precision
    EXPECT_NEAR(r.d_c, 196.0, 1e-4);  // 270 - 2 13 - 2 24
    EXPECT_NEAR(r.A_vc, 3174.0, 1.0);
    EXPECT_NEAR(r.s, 24.0, 1e-5);  // root radius
    EXPECT_EQ(Gk01_Check_Input(&r, nullptr, 0, 0), 0);

    // With the source set to 0 the typed dimensions count, so the zero d_c must be found and not
    // filled in from the catalogue.
    r.profile_source = 0;
    r.d_c = 0.0;  // a missing dimension is a fault, not named
    Print_Capture out;
    EXPECT_EQ(Gk01_Check_Input(&r, out.file(), 0, 0), 1);
}

TEST_F(Gk01_Catalogue, Write_Read_Round_Trip) {
    Gk01_Record r;
    Gk01_Set_Defaults(&r);
    Material_Init_Default(&r.stiffener.material);
    Material_Init_Default(&r.web_plate.material);
    r.standard = 0;
    r.gamma_M0 = 1.05;
    r.gamma_M2 = 1.3;
    r.stiffeners = 1;
    r.d_st = 210.5;
    r.web_plates = 1;
    r.web_plate.t = 6.0;
    r.web_plate.b = 140.0;
    r.a_s = 4.0;
    r.b_eff_t_wc = 120.0;
    r.b_eff_c_wc = 130.0;
    // A result other than zero is planted here to show below that reading does not bring it back.
    r.V_wp_Rd = 5.0;
    const std::string text = Written(r);
    // rfind from position 0 can match only at the start, so the version number has to be the first
    // line.
    EXPECT_EQ(text.rfind(" 3\n", 0), 0u);

    Gk01_Record back;
    Gk01_Init(&back);
    // 1.7 differs from the 1.3 in the written record, so the check below tells an untouched field
    // from one that was read.
    back.gamma_M2 = 1.7;
    ASSERT_EQ(Read_From(text, &back), 0);
    EXPECT_EQ(Written(back), text);
    EXPECT_EQ(back.gamma_M2, 1.7);  // not in the text
    EXPECT_EQ(back.V_wp_Rd, 0.0);

    // A newer version stores nothing; version 0 reads nothing; a web-plate
    // count beyond the record's plates is refused.
    Gk01_Record probe;
    // One probe serves all the reads below, so a value stored by a refused read would show up in
    // the checks that follow.
    Gk01_Init(&probe);
    EXPECT_EQ(Read_From(" 4\n 1 2 3 4 5 6\n", &probe), 1);
    EXPECT_EQ(probe.d_c, 0.0);
    EXPECT_EQ(Read_From(" 0\n 1 2 3 4 5 6\n", &probe), 0);
    EXPECT_EQ(probe.d_c, 0.0);
    EXPECT_EQ(Read_From(" 1\n 1 2 3 4 5 6\n 0 9 1 2 3 4\n", &probe), 1);
    EXPECT_EQ(probe.web_plates, 0);
    EXPECT_EQ(Read_From(" 1\n 1 2 3", &probe), 1);  // short group: nothing is kept
    EXPECT_EQ(probe.t_fc, 0.0);
}

TEST(Gk01, Input_Of_A_Plain_Column_With_Web_Plates_Prints_In_Code_Page) {
    Gk01_Record r = Plain_Column(196.0, 8.0, 3174.0);
    r.profile_source = 0;
    r.web_plates = 1;
    r.web_plate.t = 8.0;
    r.web_plate.b = 150.0;
    Print_Capture out;
    Gk01_Print_Input(&r, out.file(), 0, 0);
    const std::string text = out.Text();
    // The _cp suffix turns the UTF-8 literal into code page 850, the encoding of the captured
    // text; a plain literal with an umlaut would not match.
    EXPECT_NE(text.find("Schubfläche (ohne Verstärkung) A"_cp), std::string::npos);
    EXPECT_EQ(text.find("ä"), std::string::npos);  // no UTF-8 in the print list
}

TEST_F(Gk01_Catalogue, Copy_And_Print_Input) {
    Gk01_Record src;
    Gk01_Set_Defaults(&src);
    src.V_wp_Rd = 12.0;
    Gk01_Record dst;
    Gk01_Copy(&src, &dst);
    EXPECT_EQ(Written(dst), Written(src));
    EXPECT_EQ(dst.V_wp_Rd, 0.0);
    // Copying from null resets the target: dst held the catalogue column until now, and standard 1
    // with d_c 0 shows that none of it remains.
    Gk01_Copy(nullptr, &dst);
    EXPECT_EQ(dst.standard, 1);
    EXPECT_EQ(dst.d_c, 0.0);

    Print_Capture out;
    Gk01_Print_Input(&src, out.file(), 0, 0);
    const std::string text = out.Text();
    EXPECT_NE(text.find("Stütze:"_cp), std::string::npos);
    // The default column comes from the catalogue, so the print marks it as a standard profile.
    EXPECT_NE(text.find("(genormt)"), std::string::npos);
}
