#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/basic/gk07_beam_flange_compression.h"
#include "components/catalogue_fixture.h"
#include "components/effective_section.h"
#include "components/record_text.h"
#include "foundation/memo_scope.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// HE 280 A by its values: W_pl,y = 1112 cm³, A_vz = 31.74 cm², S235,
// gamma_M0 = 1.0, class 1.
Gk07_Record Beam() {
    Gk07_Record r;
    Gk07_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.cls = 1;
    r.h = 270.0;
    r.t_f = 13.0;
    r.W = 1112.0e3;
    r.A_v = 3174.0;
    Material_Init_Default(&r.material);
    return r;
}

// A double-T of plates (no fillets): h, t_w, both flanges b x t_f.
Steel_Profile Plates(double h, double t_w, double b, double t_f) {
    Steel_Profile p;
    Init_Profile(&p);
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.rolled = 1;
    p.d1 = h;
    p.d2 = t_w;
    p.d3 = p.d5 = b;
    p.d4 = p.d6 = t_f;
    Material_Init_Default(&p.material);
    Compute_Profile_Values(&p, nullptr, 0, "");
    return p;
}

bool Has(const std::string& text, const char* part) {
    return cp850::To_Utf8(text).find(part) != std::string::npos;
}

}  // namespace

TEST(Gk07, Shear_Reduces_The_Yield_Strength) {
    // F_c,fb,Rd = W_pl f_y/(h - t_f) = 1112e3 235/257 = 1016.81 kN;
    // V_pl,Rd = 3174 235/sqrt3 = 430.64 kN; f = 2 V_Ed/V_pl,Rd:
    // 1.0005 no reduction, 1.5 rho = 0.25, 2.0 nothing left of f_y.
    const double F = 1112.0e3 * 235.0 / 257.0, V_pl = 3174.0 * 235.0 / std::sqrt(3.0);
    const struct {
        double f;
        double factor;
        int status;
        const char* line;
    } cases[] = {
        {0.0, 1.0, 0, ""},
        {1.0005, 1.0, 0, "kein Einfluss"},
        {1.5, 0.75, 0, "f╬\\y╬r* = (1-╦)╬/.╬rf╬\\y╬r = 176.2 N/mm²  mit  ╦ = 0.250"},
        {2.0, 0.0, 1, "¾ 0"},
    };
    for (const auto& c : cases) {
        Gk07_Record r = Beam();
        r.V_Ed = -c.f * V_pl / 2.0;  // the sign does not count
        Print_Capture out;
        EXPECT_EQ(Gk07_Compute(&r, out.file(), 1), c.status) << c.f;
        EXPECT_NEAR(r.F_c_fb_Rd, c.factor * F, 1e-6) << c.f;
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.f;
    }
}

TEST(Gk07, Deep_Members_Count_A_Fifth_Of_The_Web) {
    // W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)²/4 with flanges 300 x 20:
    // h = 600 with t_w = 10: 4264.0 cm³; h = 700 with 0.2 t_w = 2: 4297.8 cm³.
    const struct {
        double h;
        double W;
        bool note;
    } cases[] = {{600.0, 4264.0e3, false}, {700.0, 4297.8e3, true}};
    for (const auto& c : cases) {
        Gk07_Record r;
        Gk07_Init(&r);
        r.standard = 0;
        r.gamma_M0 = 1.0;
        r.cls = 1;
        r.profile_source = 1;
        r.profile = Plates(c.h, 10.0, 300.0, 20.0);
        Print_Capture out;
        EXPECT_EQ(Gk07_Check_Input(&r, out.file(), 1, 0), 0) << c.h;
        EXPECT_NEAR(r.W, c.W, 1e-3 * c.W) << c.h;  // thin-walled model
        EXPECT_NEAR(r.profile.d2, 10.0, 1e-12);    // the profile keeps its web
        EXPECT_EQ(Has(out.Text(), "0.2╬/.╬rt╬\\w,v╬r = 2.00 mm"), c.note) << c.h;
    }
}

TEST(Gk07, Silent_Checks_Take_The_Values_Of_The_Same_Profile_And_Class) {
    // Flanges 300 x 20, web 10 (as above): W_pl of h = 600 4264.0 cm³, its
    // W_el = I/(h/2) with I = (300 600³ - 290 560³)/12 = 115594.7 cm⁴:
    // 3853.2 cm³; h = 700 with 0.2 t_w: W_pl 4297.8 cm³.  Within one
    // computation (memo scope) every silent check gives the record a fresh
    // check gives, whichever came before.
    const struct {
        double h;
        int cls;
        double W;
    } cases[] = {{600.0, 1, 4264.0e3}, {600.0, 3, 3853.2e3}, {700.0, 1, 4297.8e3}};
    std::vector<Gk07_Record> given, fresh;
    for (const auto& c : cases) {
        Gk07_Record r;
        Gk07_Init(&r);
        r.standard = 0;
        r.gamma_M0 = 1.0;
        r.cls = c.cls;
        r.profile_source = 1;
        r.profile = Plates(c.h, 10.0, 300.0, 20.0);
        given.push_back(r);
        EXPECT_EQ(Gk07_Check_Input(&r, nullptr, 0, 0), 0) << c.h;
        EXPECT_NEAR(r.W, c.W, 1e-3 * c.W) << c.h << " " << c.cls;
        fresh.push_back(r);
    }
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < given.size(); ++i) {
            Gk07_Record r = given[i];
            EXPECT_EQ(Gk07_Check_Input(&r, nullptr, 0, 0), 0);
            EXPECT_EQ(std::memcmp(&r, &fresh[i], sizeof r), 0) << round << " " << i;
        }
    }
    Memo_Scope_End();
}

TEST(Gk07, Class_4_Takes_The_Effective_Section) {
    // Flanges 400 x 8, web 284 x 10 (h = 300): c/t = 195/8, lambda_p =
    // 24.375/(28.4 sqrt0.43) = 1.3089, rho = (1.3089 - 0.188)/1.3089² =
    // 0.6543 (EN 1993-1-5 4.4(2)); the compression flange loses 1078.6 mm²,
    // the centroid moves to 130.70 mm from the top, I_eff = 12950.8 cm⁴ and
    // W_eff,min = I_eff/169.30 = 764.98 cm³ (W_el = 1036.97 cm³); the web
    // stays fully effective.
    const Steel_Profile p = Plates(300.0, 10.0, 400.0, 8.0);
    EXPECT_NEAR(I_Section_Effective_Modulus(&p, 235.0, 1), 764982.7, 1.0);
    EXPECT_NEAR(I_Section_Effective_Modulus(&p, 235.0, 0), 764982.7, 1.0);  // symmetric
    Steel_Profile angle = p;
    angle.type = kType_Angle;
    EXPECT_EQ(I_Section_Effective_Modulus(&angle, 235.0, 1), 0.0);

    Gk07_Record r;
    Gk07_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.cls = 4;
    r.profile_source = 1;
    r.profile = p;
    Print_Capture out;
    EXPECT_EQ(Gk07_Check_Input(&r, out.file(), 1, 0), 0);
    EXPECT_NEAR(r.W, 764982.7, 1.0);
    r.profile.type = kType_T;  // no effective section: not applicable
    EXPECT_EQ(Gk07_Check_Input(&r, out.file(), 1, 0), 1);
    EXPECT_TRUE(Has(out.Text(), "Verfahren nicht anwendbar"));
}

using Gk07_Catalogue = Catalogue_Test;

TEST_F(Gk07_Catalogue, Welds_And_Round_Trip) {
    Gk07_Record defaults;
    Gk07_Set_Defaults(&defaults);
    EXPECT_NEAR(defaults.h, 270.0, 1e-4);
    EXPECT_EQ(defaults.cls, 1);
    EXPECT_GT(defaults.W, 1.0e6);  // W_pl of HE 280 A, about 1112 cm³

    // Flange welds a_f = 3 along b_f = 280: f_1w,d = 360/(0.8 1.25) = 360,
    // F_c,f,w,Rd = sqrt2 360 3 280 = 427.63 kN governs.
    Gk07_Record r = Beam();
    r.profile = defaults.profile;
    r.weld_check = 1;
    r.a_f = 3.0;
    r.b_f = 280.0;
    r.gamma_M2 = 1.25;
    Print_Capture out;
    EXPECT_EQ(Gk07_Compute(&r, out.file(), 1), 0);
    EXPECT_NEAR(r.F_c_fb_Rd, std::sqrt(2.0) * 360.0 * 3.0 * 280.0, 1e-6);
    EXPECT_TRUE(Has(out.Text(), "Gesamttragfähigkeit des Flanschs"));

    const std::string text = Record_Text(r, Gk07_Write);
    EXPECT_EQ(text.rfind(" 4\n", 0), 0u);
    Gk07_Record back;
    Gk07_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk07_Read), 0);
    EXPECT_EQ(Record_Text(back, Gk07_Write), text);
    EXPECT_EQ(back.F_c_fb_Rd, 0.0);
    Gk07_Record copy;
    Gk07_Copy(&r, &copy);
    EXPECT_EQ(Record_Text(copy, Gk07_Write), text);

    for (int cls : {0, 5}) {
        r.cls = cls;
        EXPECT_EQ(Gk07_Check_Input(&r, nullptr, 0, 0), 1) << cls;
    }
}
