/*
 * Checks the compression resistance of a beam with a haunch, at the column face and at the haunch
 * toe. The fixture points DATA to the profile catalogue before each test, so the defaults can be
 * set inside the test body. The toe is verified by running the column web component separately on
 * the beam profile and comparing both results. The second test covers input limits, a haunch
 * without slope, the text form and copying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "annex/nad.h"
#include "components/basic/gk02_column_web_compression.h"
#include "components/basic/gk20_haunched_beam_compression.h"
#include "components/catalogue_fixture.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

using Gk20_Catalogue = Catalogue_Test;

bool Has(const std::string& text, const char* part) {
    return cp850::To_Utf8(text).find(part) != std::string::npos;
}

}  // namespace

TEST_F(Gk20_Catalogue, Default_Haunch) {
    // HE 280 A with a haunch 280 x 15 / 8 at 20 degrees over 1200 mm:
    // h = 270 + 1200 tan20 = 706.8 mm > 600, so the column face counts the
    // web with 0.2 t_w; the toe is component 2 on the beam web with
    // s_s = 15/sin20 = 43.86 mm.
    Gk20_Record r;
    Gk20_Set_Defaults(&r);
    EXPECT_NEAR(r.h_b, 270.0, 1e-4);
    EXPECT_NEAR(r.s_b, 24.0, 1e-5);
    ASSERT_EQ(Gk20_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    ASSERT_EQ(Gk20_Compute(&r, out.file(), 2), 0);
    const std::string text = out.Text();
    // The reduced web thickness 0.2 x 8 = 1.60 mm is expected for annex variant 0 only, so other
    // variants skip this line.
    if (NAD_Get_Variant() == 0) {
        EXPECT_TRUE(Has(text, "0.2╬/.╬rt╬\\w,v╬r = 1.60 mm"));
    }

    const double a = 20.0 * 3.141592653589793 / 180.0;
    Gk02_Record toe;
    Gk02_Init(&toe);
    toe.standard = 0;
    toe.gamma_M0 = r.gamma_M0;
    toe.gamma_M1 = r.gamma_M1;
    toe.beta = 1.0;
    toe.connection = kGk02_Welded_Flange;
    toe.t_fb = 15.0 / std::sin(a);
    // The beam takes the place of the column here, because the haunch flange presses on the beam
    // web at the toe.
    toe.profile_source = 1;
    toe.column_profile = r.profile;
    ASSERT_EQ(Gk02_Check_Input(&toe, nullptr, 0, 0), 0);
    ASSERT_EQ(Gk02_Compute(&toe, nullptr, 0), 0);
    // 37 mm is the beam's flange thickness plus root radius, 13 + 24, so b_eff = 43.86 + 5 x 37 =
    // 228.86 mm.
    EXPECT_NEAR(toe.b_eff_c_wc, 15.0 / std::sin(a) + 5.0 * 37.0, 1e-3);
    EXPECT_NEAR(r.F_c_w_Rd, toe.F_c_wc_Rd, 1e-9);
    // The toe force acts across the beam; dividing by tan 20° = 0.364 turns it into the force
    // along the beam, which can then be compared with the flange resistance.
    EXPECT_NEAR(r.F_c_v_Rd, std::min(r.F_c_f_Rd_cos, toe.F_c_wc_Rd / std::tan(a)), 1e-9);
    EXPECT_GT(r.F_c_f_Rd_cos, 0.0);
}

TEST_F(Gk20_Catalogue, Checks_And_Round_Trip) {
    Gk20_Record r;
    Gk20_Set_Defaults(&r);
    // The angle limit 45 degrees; a haunch web thinner than the beam's.
    const struct {
        double alpha, t_w_v;
        int fault;
        const char* line;
    } cases[] = {
        {45.0, 8.0, 0, ""}, {45.01, 8.0, 1, "45°"}, {20.0, 6.0, 1, "Stegblechdicke der Voute"}};
    for (const auto& c : cases) {
        Gk20_Record s = r;
        s.alpha_v = c.alpha;
        s.t_w_v = c.t_w_v;
        Print_Capture out;
        EXPECT_EQ(Gk20_Check_Input(&s, out.file(), 0, 0), c.fault) << c.alpha;
        if (*c.line) {
            EXPECT_TRUE(Has(out.Text(), c.line)) << c.alpha;
        }
    }

    // Without a slope the toe carries nothing.
    Gk20_Record flat = r;
    // With tan 0 = 0 the toe term has no finite value, so the flange resistance alone must remain.
    flat.alpha_v = 0.0;
    ASSERT_EQ(Gk20_Compute(&flat, nullptr, 0), 0);
    EXPECT_NEAR(flat.F_c_v_Rd, flat.F_c_f_Rd_cos, 1e-9);

    r.c_st = 12.0;
    r.V_Ed_v = 1000.0;
    Material_Init_Default(&r.stiffener.material);
    const std::string text = Record_Text(r, Gk20_Write);
    EXPECT_EQ(text.rfind(" 6\n", 0), 0u);
    Gk20_Record back;
    Gk20_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk20_Read), 0);
    EXPECT_EQ(Record_Text(back, Gk20_Write), text);
    Gk20_Record copy;
    Gk20_Copy(&r, &copy);
    // The copy is compared through its written text, so this covers the fields that the writer
    // puts out.
    EXPECT_EQ(Record_Text(copy, Gk20_Write), text);
}
