/*
 * Checks the design resistance of a weld by the simplified and the directional method. Fillet
 * builds the common record, and the tests vary the number of sides, the length and the method
 * before computing. Both the stored values and the printed lines are compared, the latter after
 * conversion from code page 850 to UTF-8. The last test covers the text form and the
 * evaluation-only switch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/basic/gk19_weld.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// Fillet weld a = 4 between S235 plates 13 and 20 mm, gamma_M2 = 1.25.
Gk19_Record Fillet() {
    Gk19_Record r;
    Gk19_Set_Defaults(&r);
    r.standard = 0;
    r.gamma_M2 = 1.25;
    r.seam.kind = kWeld_Fillet;
    r.seam.a = 4.0;
    return r;
}

bool Has(const std::string& text, const char* part) {
    return cp850::To_Utf8(text).find(part) != std::string::npos;
}

// f_vw,d = 360/(sqrt3 0.8 1.25) = 207.85 N/mm² (EN 1993-1-8 4.5.3.3):
// F_w,Rd = f_vw,d a = 831.38 kN/m per weld.
const double kPer_Weld = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 4.0 * 1000.0;

}  // namespace

TEST(Gk19, Simplified_Method_Doubles_Two_Sided_Fillet_Welds) {
    // F is in N for a given length and in N per metre when l_w is 0. One weld of 200 mm gives
    // 831.38 x 0.2 = 166.28 kN; a weld on both sides without a length gives 2 x 831.38 = 1662.77
    // kN/m.
    const struct {
        int kind;
        int one_sided;
        double l_w;
        int level;
        double F;
        const char* line;
    } cases[] = {
        {kWeld_Fillet, 0, 0.0, 2, 2.0 * kPer_Weld, "2╬/.╬rF╬\\w,Rd╬r = 1662.77 kN/m"},
        {kWeld_Fillet, 1, 200.0, 2, kPer_Weld * 0.2, "Nahtlänge l╬\\eff╬r = 200.0 mm"},
        {kWeld_Fillet, 1, 200.0, 1, kPer_Weld * 0.2, "Gesamt F╬\\w,Rd╬r = 166.3 kN"},
    };
    for (const auto& c : cases) {
        Gk19_Record r = Fillet();
        r.seam.kind = c.kind;
        r.one_sided = c.one_sided;
        r.seam.l_w = c.l_w;
        EXPECT_EQ(Gk19_Check_Input(&r, nullptr, 0, 0), 0);
        Print_Capture out;
        EXPECT_EQ(Gk19_Compute(&r, out.file(), c.level), 0) << c.one_sided << " " << c.l_w;
        EXPECT_NEAR(r.F_w_Rd, c.F, 1e-3) << c.one_sided << " " << c.l_w;
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.line;
    }
}

TEST(Gk19, Directional_Method_Keeps_The_Design_Strengths) {
    // f_1w,d = f_u/(beta_w gamma_M2) = 360 N/mm² and f_2w,d = 0.9 f_u/gamma_M2
    // = 259.2 N/mm² (4.5.3.2(6)) are strengths: a second weld doubles the
    // throat area, not the strengths.
    for (int one_sided : {1, 0}) {
        Gk19_Record r = Fillet();
        r.directional = 1;
        r.one_sided = one_sided;
        Print_Capture out;
        EXPECT_EQ(Gk19_Compute(&r, out.file(), 2), 0);
        EXPECT_NEAR(r.f_1w_d, 360.0, 1e-9) << one_sided;
        EXPECT_NEAR(r.f_2w_d, 259.2, 1e-9) << one_sided;
        // The factor 2 belongs to the printed throat area, so it must appear for the two-sided
        // weld and be absent for the one-sided one.
        EXPECT_EQ(Has(out.Text(), "Nahtfläche 2"), one_sided == 0);
    }
}

TEST(Gk19, Round_Trip_And_Evaluation_Only) {
    Gk19_Record r = Fillet();
    r.packing = 1;
    r.t_p = 5.0;
    r.directional = 1;
    const std::string text = Record_Text(r, Gk19_Write);
    // A search with rfind from position 0 can match at the very start only, so this tests the
    // first line of the text.
    EXPECT_EQ(text.rfind(" 3\n", 0), 0u);
    Gk19_Record back;
    Gk19_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk19_Read), 0);
    EXPECT_EQ(Record_Text(back, Gk19_Write), text);

    r.evaluation_only = 1;
    // A leftover value shows that the calculation resets the resistance to 0 in this mode instead
    // of leaving the old number in place.
    r.F_w_Rd = 5.0;
    Gk19_Compute(&r, nullptr, 0);
    EXPECT_EQ(r.F_w_Rd, 0.0);
    Print_Capture out;
    Gk19_Print_Input(&r, out.file(), 0, 0);
    // The record still has the directional method set, yet the input printout must not name a
    // method in this mode.
    EXPECT_FALSE(Has(out.Text(), "Verfahren"));
}
