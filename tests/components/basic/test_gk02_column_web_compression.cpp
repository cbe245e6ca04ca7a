#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "components/basic/gk02_column_web_compression.h"
#include "components/catalogue_fixture.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// HE 280 A by plain dimensions, S235, gamma_M0 = gamma_M1 = 1.0, end plate
// t_fb = 10, a_p = 7, s_p = 40.
Gk02_Record Column_Web() {
    Gk02_Record r;
    Gk02_Init(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M1 = 1.0;
    r.d_wc = 196.0;
    r.t_wc = 8.0;
    r.t_fc = 13.0;
    r.s_c = 24.0;
    r.A_vc = 3174.0;
    r.beta = 1.0;
    Material_Init_Default(&r.column_material);
    r.connection = kGk02_End_Plate;
    r.t_fb = 10.0;
    r.a = 7.0;
    r.s_p = 40.0;
    return r;
}

// The print list's code page 850 text holds the UTF-8 part.
bool Has(const std::string& text, const char* part) {
    return cp850::To_Utf8(text).find(part) != std::string::npos;
}

using Gk02_Catalogue = Catalogue_Test;

}  // namespace

TEST(Gk02, End_Plate_Resistance_By_Hand) {
    // b_eff,c,wc = 10 + 2 sqrt2 7 + 5 (13 + 24) + 40 = 254.80 mm;
    // omega_1 = 1/(1 + 1.3 (254.8 8/3174)²)^1/2 = 0.80683;
    // lambda_p = 0.932 (254.8 196 235/(210000 64))^1/2 = 0.8709, rho = 0.8845;
    // F_c,wc,Rd = omega rho b_eff t_wc f_y = 341.86 kN (F1 = 386.49 kN).
    Gk02_Record r = Column_Web();
    Print_Capture out;
    EXPECT_EQ(Gk02_Compute(&r, out.file(), 1), 0);
    EXPECT_NEAR(r.b_eff_c_wc, 254.79899, 1e-5);
    EXPECT_NEAR(r.F_c_wc_Rd, 341861.76, 0.01);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "= 386.49 kN\n"));
    EXPECT_TRUE(Has(text, "= 341.86 kN (maßgebend)\n"));
    Gk02_Record quiet = Column_Web();
    EXPECT_EQ(Gk02_Compute(&quiet, nullptr, 1), 0);
    EXPECT_EQ(quiet.F_c_wc_Rd, r.F_c_wc_Rd);
}

TEST(Gk02, Effective_Width_By_Connection_Kind) {
    const struct {
        int kind;
        double a;
        double b_eff;
        const char* form;
    } cases[] = {
        {kGk02_Welded_Flange, 7.0, 214.79899, "a╬\\b╬r"},  // 10 + 2 sqrt2 7 + 185
        {kGk02_Welded_Flange, 0.0, 195.0, "s╬\\s╬r"},      // haunch web form
        {kGk02_Flange_Cleats, 12.0, 212.2, "r╬\\a╬r"},     // 2 10 + 0.6 12 + 185
        {7, 7.0, 0.0, ""},                                 // unknown kind: status 1
    };
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.connection = c.kind;
        r.a = c.a;
        Print_Capture out;
        const int status = Gk02_Compute(&r, out.file(), 1);
        EXPECT_NEAR(r.b_eff_c_wc, c.b_eff, 1e-5) << c.kind << " " << c.a;
        EXPECT_EQ(status, c.b_eff > 0.0 ? 0 : 1);
        if (*c.form) {
            EXPECT_TRUE(Has(out.Text(), c.form)) << c.a;
        }
    }
}

TEST(Gk02, Longitudinal_Stress_Reduction) {
    const struct {
        double sigma_by_fy;
        double k_wc;
        const char* line;
        int status;
    } cases[] = {
        {0.7, 1.0, "k╬\\w╬r = 1.0  für ╠╬\\com,Ed╬r = 164.5 N/mm² ¾ 0.7", 0},
        {0.0, 1.0, "(╠╬\\com,Ed╬r = 0)", 0},
        {0.8, 0.9, "1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = 0.900\n", 0},
        {2.0, 0.0, "1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = -0.300 < 0  ê  k╬\\w╬r = 0", 1},
    };
    Gk02_Record base = Column_Web();
    ASSERT_EQ(Gk02_Compute(&base, nullptr, 0), 0);
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.sigma_com_Ed = c.sigma_by_fy * 235.0;
        Print_Capture out;
        EXPECT_EQ(Gk02_Compute(&r, out.file(), 1), c.status) << c.sigma_by_fy;
        EXPECT_NEAR(r.F_c_wc_Rd, c.k_wc * base.F_c_wc_Rd, 1e-6) << c.sigma_by_fy;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, c.line)) << c.sigma_by_fy;
        if (c.status) {
            EXPECT_TRUE(Has(text, "Widerstand = 0"));
        }
    }
}

TEST(Gk02, Web_Plates_Thicken_The_Web) {
    // beta outside 0..2 (omega = 1), no compression stress and a short web
    // (rho = 1): F = b_eff t_w f_y, so F gives t_w = t_wc + 0.5 n t_s.
    const struct {
        int n;
        double t_s;
        double t_w;
    } cases[] = {{0, 0.0, 8.0}, {1, 8.0, 12.0}, {2, 8.0, 16.0}, {1, 12.0, 12.0}, {2, 0.0, 16.0}};
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.d_wc = 20.0;
        r.beta = 3.0;
        r.web_plates = c.n;
        r.web_plate.t = c.t_s;
        r.web_plate.b = 150.0;
        Print_Capture out;
        EXPECT_EQ(Gk02_Compute(&r, out.file(), 1), 0);
        EXPECT_NEAR(r.F_c_wc_Rd / (r.b_eff_c_wc * 235.0), c.t_w, 1e-9) << c.n << " " << c.t_s;
        EXPECT_TRUE(Has(out.Text(), "wird nicht berücksichtigt, d.h. ð = 1."));
    }
}

TEST(Gk02, Beta_Limits_Of_Table_6_3) {
    // beta = 2.0005 still takes omega_2; 2.002 takes omega = 1.
    Gk02_Record at = Column_Web();
    at.d_wc = 20.0;
    at.beta = 2.0005;
    Gk02_Record beyond = at;
    beyond.beta = 2.002;
    EXPECT_EQ(Gk02_Compute(&at, nullptr, 0), 0);
    EXPECT_EQ(Gk02_Compute(&beyond, nullptr, 0), 0);
    const double b = at.b_eff_c_wc, x = b * 8.0 / 3174.0;
    EXPECT_NEAR(at.F_c_wc_Rd, b * 8.0 * 235.0 / std::sqrt(1.0 + 5.2 * x * x), 1e-6);
    EXPECT_NEAR(beyond.F_c_wc_Rd, b * 8.0 * 235.0, 1e-6);
}

TEST(Gk02, Web_Stiffeners_Act_Up_To_Lambda_F_Of_0_5) {
    // h_w = 196 + 2 24 = 244, d_st = 400: k_F = 6 + 2 (244/400)², l_y = b_eff.
    // E of the web is chosen so that lambda_F = (l_y t_w f_y/F_cr)^1/2 takes
    // the value of the case.  Acting stiffeners drop rho (F = F1); a
    // stiffener of 150 mm is shorter than 0.5 F/(t_w tau_Rd) + c = 221.7 mm.
    const double h = 244.0, b = 254.79898987322332;
    const double k_F = 6.0 + 2.0 * (h / 400.0) * (h / 400.0);
    const struct {
        double lambda_F;
        double l_st;
        bool act;
        int status;
    } cases[] = {
        {0.3, 240.0, true, 0}, {0.5005, 240.0, true, 0},         {0.502, 240.0, false, 0},
        {0.3, 150.0, true, 1}, {0.502, h / 2.0 - 0.1, false, 0},  // too short to act at all
    };
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.beta = 3.0;
        r.column_material.E = b * 8.0 * 235.0 * h / (0.9 * k_F * 512.0 * c.lambda_F * c.lambda_F);
        r.stiffeners = 1;
        Material_Init_Default(&r.stiffener.material);
        r.stiffener.t = 10.0;
        r.stiffener.b = 80.0;
        r.stiffener.l = c.l_st;
        r.d_st = 400.0;
        r.c_st = 1.0;
        Print_Capture out;
        EXPECT_EQ(Gk02_Compute(&r, out.file(), 1), c.status) << c.lambda_F << " " << c.l_st;
        const double F1 = b * 8.0 * 235.0;
        if (c.act) {
            EXPECT_NEAR(r.F_c_wc_Rd, F1, 1e-6) << c.lambda_F;
        } else {
            EXPECT_LT(r.F_c_wc_Rd, F1 - 1.0) << c.lambda_F;
        }
        const std::string text = out.Text();
        EXPECT_EQ(Has(text, "Stegbeulen nicht relevant"), c.act) << c.lambda_F;
        if (c.status) {
            EXPECT_TRUE(Has(text, "nicht ok"));
        }
    }
}

TEST(Gk02, Transverse_Stiffener_Stiffness_Switches_At_Root_2) {
    // I_st,min = 1.5 h³ t_w³/a² for a/h < sqrt2, else 0.75 h t_w³
    // (EN 1993-1-5 9.3.3(3)); h = 244, t_w = 8: 0.75 h t_w³ = 9.37 cm⁴.
    const double h = 244.0, r2 = 1.4142135623730951;
    const struct {
        double a;
        const char* line;
    } cases[] = {
        {h, "a/h╬\\wc╬r = 1.00 < 2╬/1/2╬r:  I╬\\st,min╬r = 18.74 cm╬/4╬r"},
        {h * (r2 - 0.002), "< 2╬/1/2╬r:  I╬\\st,min╬r = 9.40 cm╬/4╬r"},
        {h * (r2 - 0.0005), "‗ 2╬/1/2╬r:  I╬\\st,min╬r = 9.37 cm╬/4╬r"},
        {0.0, "a/h╬\\wc╬r = 1.41 ‗ 2╬/1/2╬r:  I╬\\st,min╬r = 9.37 cm╬/4╬r"},
    };
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.stiffeners = 1;
        Material_Init_Default(&r.stiffener.material);
        r.stiffener.t = 10.0;
        r.stiffener.b = 100.0;
        r.d_st = c.a;
        Print_Capture out;
        Gk02_Compute(&r, out.file(), 1);
        EXPECT_TRUE(Has(out.Text(), c.line)) << c.a;
    }
}

TEST(Gk02, Transverse_Stiffeners_Raise_To_The_Larger_Resistance) {
    // 2 x 100 x 10: A_st = (2 100 + 8) 10 = 2080 mm², i = 208/sqrt12 = 60.04,
    // lambda = 244/(60.04 93.91) = 0.043 <= 0.2: F = 2080 235 = 488.8 kN above
    // the web's 341.86 kN.  2 x 35 x 3 (a = 400): 55 kN, the web stands.
    const struct {
        double b, t, a, F;
        const char* note;
    } cases[] = {
        {100.0, 10.0, 200.0, 488800.0, "(Tragfähigkeit mit Quersteifen)"},
        {35.0, 3.0, 400.0, 341861.76, "(Tragfähigkeit ohne Quersteifen)"},
        {20.0, 4.0, 200.0, 341861.76, "Quersteifen nicht wirksam !"},  // too soft
    };
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.stiffeners = 1;
        Material_Init_Default(&r.stiffener.material);
        r.stiffener.b = c.b;
        r.stiffener.t = c.t;
        r.d_st = c.a;
        Print_Capture out;
        EXPECT_EQ(Gk02_Compute(&r, out.file(), 2), 0) << c.b;
        EXPECT_NEAR(r.F_c_wc_Rd, c.F, 0.01) << c.b;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, c.note)) << c.b;
        EXPECT_TRUE(Has(text, "Tragfähigkeit ohne Quersteifen\n")) << c.b;
    }
}

TEST(Gk02, Transverse_Stiffener_Torsional_Buckling_About_The_Fixed_Edge) {
    // EN 1993-1-5 9.2.1(8): I_T/I_p >= 5.3 f_y/E with I_p of the flat
    // stiffener about its edge fixed to the web, S235:
    //   5.3 235/210000 = 0.005931.
    // 2 x 135 x 10 (b/t 13.5, class 3 as an outstand, 14 eps):
    //   I_T = 135 10³/3 = 45000 mm⁴ = 4.50 cm⁴,
    //   I_p = 135 10³/3 + 10 135³/3 = 45000 + 8201250 = 8246250 mm⁴ = 824.62 cm⁴,
    //   I_T/I_p = 0.005457 < 0.005931: the stiffeners twist, not effective.
    //   (About the centroid, /12, the ratio would be 0.0218 and pass; a
    //   tolerance of 0.001 on the ratio would let it pass as well.)
    // 2 x 120 x 10: I_T = 120 10³/3 = 40000 mm⁴,
    //   I_p = 40000 + 10 120³/3 = 40000 + 5760000 = 5800000 mm⁴ = 580.00 cm⁴,
    //   I_T/I_p = 0.006897 >= 0.005931: effective.
    const struct {
        double b;
        const char* ratio;
        bool effective;
    } cases[] = {
        {135.0, "I╬\\T╬r / I╬\\p╬r ¸ 0.005 < 0.006 = 5.3", false},
        {120.0, "I╬\\T╬r / I╬\\p╬r ¸ 0.007 > 0.006 = 5.3", true},
    };
    for (const auto& c : cases) {
        Gk02_Record r = Column_Web();
        r.stiffeners = 1;
        Material_Init_Default(&r.stiffener.material);
        r.stiffener.t = 10.0;
        r.stiffener.b = c.b;
        r.d_st = 200.0;
        Print_Capture out;
        EXPECT_EQ(Gk02_Compute(&r, out.file(), 2), 0) << c.b;
        const std::string text = out.Text();
        EXPECT_TRUE(
            Has(text, "I╬\\p╬r = b╬\\st╬r╬/.╬rt╬\\st╬r· / 3 + t╬\\st╬r╬/.╬rb╬\\st╬r· / 3 = "))
            << c.b;
        EXPECT_TRUE(Has(text, c.b > 130 ? "= 824.62 cm╬/4╬r\n" : "= 580.00 cm╬/4╬r\n")) << c.b;
        EXPECT_TRUE(Has(text, c.ratio)) << c.b;
        EXPECT_EQ(Has(text, "Quersteifen nicht wirksam !"), !c.effective) << c.b;
        if (c.effective)
            EXPECT_GT(r.F_c_wc_Rd, 341861.76 + 1.0) << c.b;
        else
            EXPECT_NEAR(r.F_c_wc_Rd, 341861.76, 0.01) << c.b;
    }
}

TEST_F(Gk02_Catalogue, Defaults_Round_Trip_And_Copy) {
    Gk02_Record r;
    Gk02_Set_Defaults(&r);
    EXPECT_EQ(r.profile_source, 1);
    EXPECT_NEAR(r.d_wc, 196.0, 1e-4);
    EXPECT_NEAR(r.s_c, 24.0, 1e-5);
    EXPECT_NEAR(r.sigma_com_Ed, 0.8 * 235.0, 1e-9);
    EXPECT_EQ(r.connection, kGk02_End_Plate);
    EXPECT_EQ(Gk02_Check_Input(&r, nullptr, 0, 0), 0);

    r.standard = 0;
    r.gamma_M1 = 1.1;
    r.stiffeners = 1;
    Material_Init_Default(&r.stiffener.material);
    r.stiffener.t = 12.0;
    r.stiffener.b = 90.0;
    r.d_st = 310.5;
    r.c_st = 20.0;
    r.web_plates = 2;
    r.web_plate.t = 6.0;
    r.web_plate.b = 140.0;
    r.a_s = 4.0;
    r.b_eff_t_wc = 120.0;
    r.F_c_wc_Rd = 9.0;
    const std::string text = Record_Text(r, Gk02_Write);
    EXPECT_EQ(text.rfind(" 6\n", 0), 0u);
    EXPECT_TRUE(text.ends_with(" 20.000000\n"));  // c_st last

    Gk02_Record back;
    Gk02_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk02_Read), 0);
    EXPECT_EQ(Record_Text(back, Gk02_Write), text);
    EXPECT_EQ(back.F_c_wc_Rd, 0.0);

    Gk02_Record copy;
    Gk02_Copy(&r, &copy);
    EXPECT_EQ(Record_Text(copy, Gk02_Write), text);
    EXPECT_EQ(copy.F_c_wc_Rd, 0.0);

    // A newer text stores nothing; a plate count beyond the web's two faces
    // is refused.
    Gk02_Record probe;
    Gk02_Init(&probe);
    EXPECT_EQ(Record_From_Text(" 7\n 1 2 3 4 5 6 7 8\n", &probe, Gk02_Read), 1);
    EXPECT_EQ(probe.A_vc, 0.0);
    EXPECT_EQ(Record_From_Text(" 1\n 1 2 3 4 5 6 7 8\n 3 4.0\n", &probe, Gk02_Read), 1);
    EXPECT_EQ(probe.web_plates, 0);

    Print_Capture out;
    Gk02_Print_Input(&r, out.file(), 0);
    const std::string printed = out.Text();
    EXPECT_TRUE(Has(printed, "Sicherheitsbeiwerte:"));
    EXPECT_TRUE(Has(printed, "(benutzerdefiniert)"));
    EXPECT_TRUE(Has(printed, "Aussparung an den Steifen"));
}
