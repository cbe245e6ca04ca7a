#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "components/basic/gk03_column_web_tension.h"
#include "components/catalogue_fixture.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// HE 280 A by plain dimensions, S235, gamma_M0 = 1.0; a welded tension
// flange t_fb = 10 with a_b = 7.
Gk03_Record Column_Web() {
    Gk03_Record r;
    Gk03_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.d_c = 196.0;
    r.t_wc = 8.0;
    r.t_fc = 13.0;
    r.s_c = 24.0;
    r.A_vc = 3174.0;
    r.beta = 1.0;
    Material_Init_Default(&r.column_material);
    r.bolted = 0;
    r.t_fb = 10.0;
    r.a_b = 7.0;
    return r;
}

// The print list's code page 850 text holds the UTF-8 part.
bool Has(const std::string& text, const char* part) {
    return cp850::To_Utf8(text).find(part) != std::string::npos;
}

using Gk03_Catalogue = Catalogue_Test;

}  // namespace

TEST(Gk03, Bolted_Resistance_By_Hand) {
    // b_eff,t,wc = l_eff = 150: omega_1 = 1/(1 + 1.3 (150 8/3174)²)^1/2
    // = 0.918313; F_t,wc,Rd = 0.918313 150 8 235 = 258.96 kN (6.15).
    Gk03_Record r = Column_Web();
    r.bolted = 1;
    r.b_eff_t = 150.0;
    Print_Capture out;
    EXPECT_EQ(Gk03_Compute(&r, out.file(), 2), 0);
    EXPECT_EQ(r.b_eff_t_wc, 150.0);
    EXPECT_NEAR(r.F_t_wc_Rd, 258964.217, 0.001);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "b╬\\eff,t╬r = 150.0 mm  (l╬\\eff╬r aus Gk 4)"));
    EXPECT_TRUE(Has(text, "= 259.0 kN,  f╬\\y,wc╬r = 235.0 N/mm²"));
}

TEST(Gk03, Welded_Width_Near_The_Column_End) {
    // t_fb + 2 sqrt2 a + 5 m with a = a_b, m = t_fc + s_c = 37, reduced for
    // a flange at e from the column end (sqrt2 a_b = 9.8995).
    const double reach = 1.4142135623730951 * 7.0;
    const struct {
        double e;
        double b_eff;
    } cases[] = {
        {0.0, 10.0 + 2.0 * reach + 185.0},                 // no column end near
        {3.5, 10.0 + reach + 92.5},                        // e = 0.5 a_b: a_b/2, m/2
        {20.0, 10.0 + 2.0 * reach + 92.5},                 // m/2
        {reach + 2.5 * 13.0, 10.0 + 2.0 * reach + 125.0},  // m = t_fc + s_c/2
        {reach + 2.5 * 37.0, 10.0 + 2.0 * reach + 185.0},  // far enough
    };
    for (const auto& c : cases) {
        Gk03_Record r = Column_Web();
        r.e = c.e;
        Print_Capture out;
        EXPECT_EQ(Gk03_Compute(&r, out.file(), 1), 0) << c.e;
        EXPECT_NEAR(r.b_eff_t_wc, c.b_eff, 1e-9) << c.e;
        EXPECT_EQ(Has(out.Text(), "(Stützenende)"), c.e > 0.1) << c.e;
    }
}

TEST(Gk03, Web_Plates_Effective_Thickness) {
    // With beta outside 0..2 (omega = 1): F = f_y b_eff t_w,eff, so F gives
    // t_w,eff.  EN 1993-1-8 6.2.6.3(8) with t_s = t_wc = 8: butt welds
    // 1.5 t_wc (one plate) and 2.0 t_wc (two); fillet welds a_s >= t_s/sqrt2
    // 1.4 t_wc for S235 to S355 and 1.3 t_wc for S420 to S460.
    const struct {
        int n;
        double a_s;
        int grade;
        int user_defined;
        double t_w;
        const char* line;
    } cases[] = {
        {1, 8.0, 0, 0, 12.0, "Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = 8.0 mm"},
        {2, 8.0, 0, 0, 16.0, "t╬\\wc╬r+0.5╬/.╬rn╬\\s╬r╬/.╬rt╬\\s╬r = 16.0 mm"},
        {2, 7.9995, 0, 0, 16.0, "Stumpfnaht"},
        {1, 7.998, 2, 0, 11.2, "t╬\\wc╬r+0.4╬/.╬rt╬\\s╬r = 11.2 mm  für S355"},
        {2, 6.0, 2, 0, 11.2, "Kehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = 5.7 mm"},
        {1, 6.0, 7, 0, 10.4, "t╬\\wc╬r+0.3╬/.╬rt╬\\s╬r = 10.4 mm  für S460 N/NL"},
        {1, 6.0, 0, 1, 8.0, "für benutzerdefinierten Stahl  (Verstärkung nicht wirksam)"},
        {1, 4.0, 0, 0, 8.0, "a╬\\s╬r < t╬\\s╬r/2╬/1/2╬r  ê  Verstärkung nicht wirksam)"},
    };
    for (const auto& c : cases) {
        Gk03_Record r = Column_Web();
        r.beta = 3.0;
        r.web_plates = c.n;
        r.web_plate.t = 8.0;
        r.web_plate.b = 150.0;
        r.web_plate.material.grade = c.grade;
        r.web_plate.material.user_defined = c.user_defined;
        r.a_s = c.a_s;
        Print_Capture out;
        EXPECT_EQ(Gk03_Compute(&r, out.file(), 2), 0);
        EXPECT_NEAR(r.F_t_wc_Rd / (235.0 * r.b_eff_t_wc), c.t_w, 1e-9) << c.n << " " << c.a_s;
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.n << " " << c.a_s << " " << c.grade;
    }
}

TEST(Gk03, Stiffeners_Carry_A_Welded_Flange_Only) {
    // Welded: F = (2 100 + 8) 10 235 = 488.8 kN, no effective width; a
    // bolted connection ignores the stiffeners.
    Gk03_Record welded = Column_Web();
    welded.stiffeners = 1;
    Material_Init_Default(&welded.stiffener.material);
    welded.stiffener.b = 100.0;
    welded.stiffener.t = 10.0;
    Gk03_Record bolted = welded;
    bolted.bolted = 1;
    bolted.b_eff_t = 150.0;
    Print_Capture out;
    EXPECT_EQ(Gk03_Compute(&welded, out.file(), 1), 0);
    EXPECT_NEAR(welded.F_t_wc_Rd, 488800.0, 1e-6);
    EXPECT_EQ(welded.b_eff_t_wc, 0.0);
    EXPECT_TRUE(Has(out.Text(), "A╬\\st╬r = (2╬/.╬rb╬\\st╬r+t╬\\wc╬r)╬/.╬rt╬\\st╬r = 20.80 cm²"));
    EXPECT_EQ(Gk03_Compute(&bolted, nullptr, 1), 0);
    EXPECT_NEAR(bolted.F_t_wc_Rd, 258964.217, 0.001);
}

TEST_F(Gk03_Catalogue, Defaults_Round_Trip_And_Copy) {
    Gk03_Record r;
    Gk03_Set_Defaults(&r);
    EXPECT_EQ(r.bolted, 1);
    EXPECT_EQ(r.b_eff_t, 100.0);
    EXPECT_NEAR(r.t_fc, 13.0, 1e-5);
    EXPECT_EQ(Gk03_Check_Input(&r, nullptr, 0, 0), 0);
    r.b_eff_t = 0.0;  // bolted without a length of component 4
    EXPECT_EQ(Gk03_Check_Input(&r, nullptr, 0, 0), 1);

    r.b_eff_t = 135.5;
    r.standard = 0;
    r.gamma_M0 = 1.05;
    r.stiffeners = 1;
    Material_Init_Default(&r.stiffener.material);
    r.stiffener.t = 12.0;
    r.stiffener.b = 90.0;
    r.web_plates = 1;
    r.web_plate.t = 6.0;
    r.web_plate.b = 140.0;
    r.a_s = 4.0;
    r.b_eff_c = 210.0;
    r.e = 30.0;
    r.F_t_wc_Rd = 9.0;
    const std::string text = Record_Text(r, Gk03_Write);
    EXPECT_EQ(text.rfind(" 5\n", 0), 0u);

    Gk03_Record back;
    Gk03_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk03_Read), 0);
    EXPECT_EQ(Record_Text(back, Gk03_Write), text);
    EXPECT_EQ(back.stiffeners, 1);
    EXPECT_EQ(back.e, 0.0);  // not in the text
    EXPECT_EQ(back.F_t_wc_Rd, 0.0);

    Gk03_Record copy;
    Gk03_Copy(&r, &copy);
    EXPECT_EQ(Record_Text(copy, Gk03_Write), text);
    EXPECT_EQ(copy.e, 0.0);

    // A version-1 text has no dropped int after a_s.
    Gk03_Record old;
    Gk03_Init(&old);
    const std::string v1 = " 1\n 1 2 3 4 5 6 0 7\n 1 9 10 11 12 13\n" +
                           Record_Text(r.column_material, Material_Write) +
                           Record_Text(r.web_plate, Plate_Write);
    EXPECT_EQ(Record_From_Text(v1, &old, Gk03_Read), 0);
    EXPECT_EQ(old.bolted, 1);
    EXPECT_EQ(old.b_eff_t, 13.0);
    // Cut short, it keeps nothing.
    Gk03_Record cut;
    Gk03_Init(&cut);
    EXPECT_EQ(Record_From_Text(v1.substr(0, v1.size() / 2), &cut, Gk03_Read), 1);
    EXPECT_EQ(cut.bolted, 0);

    Print_Capture out;
    Gk03_Print_Input(&r, out.file(), 0, 0);
    const std::string printed = out.Text();
    EXPECT_TRUE(Has(printed, "geschraubte Verbindung"));
    EXPECT_TRUE(Has(printed, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.05  (benutzerdefiniert)"));
}
