// Plastic cross-section resistance in closed form (EN 1993-1-1 6.2), the
// c/t limits of plate parts and the c/t classification on the thin-walled
// model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "checks/ct_limits.h"
#include "checks/section_class_ct.h"
#include "checks/section_plastic.h"
#include "jd_test_paths.h"
#include "parts/composed_section.h"
#include "parts/profile_file.h"
#include "parts/profile_fixture.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/print_file.h"

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

struct Plastic_Results {
    int code = -1;
    double U = -1, U_res = -1, U_ct = -1;
    std::string text;
};

// Forces in kN and kNm: N, M_y, M_z, V_y, V_z, T_t, T_w, B.
Plastic_Results Plastic(const Steel_Profile& p, std::initializer_list<double> forces,
                        int detail = 2) {
    double f[8] = {};
    int i = 0;
    for (double v : forces) f[i++] = v;
    const double k[8] = {1e3, 1e6, 1e6, 1e3, 1e3, 1e6, 1e6, 1e9};
    for (int j = 0; j < 8; ++j) f[j] *= k[j];
    Plastic_Results r;
    Print_File pf;
    r.code = Check_Section_Plastic(&p, 1.0, 0, 0, 1, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7],
                                   &r.U, &r.U_res, &r.U_ct, pf.f, detail);
    r.text = pf.Text();
    return r;
}

class SectionPlastic : public ::testing::Test {
  protected:
    profile_test::Services_Scope services{true, true};
    void SetUp() override { setenv("DATA", JD_DATA_DIR, 1); }
    void TearDown() override { unsetenv("DATA"); }

    // HE 280 A in S235 with its section values and plastic moduli.
    static Steel_Profile HE280A(Steel_Profile* values = nullptr) {
        Steel_Profile p;
        Set_Default_Profile_HE280A(&p);
        p.material.f_y = 235;
        if (values) {
            *values = p;
            Set_Plastic_Moduli_Flag(1);
            Compute_Profile_Values(values, nullptr, 0, "");
            Set_Plastic_Moduli_Flag(0);
        }
        return p;
    }
    static Steel_Profile Welded(int type, double h, double t_w, double b_o, double t_o, double b_u,
                                double t_u) {
        Steel_Profile p;
        Init_Profile(&p);
        p.source = kProfile_Parametrised;
        p.type = type;
        p.d1 = h, p.d2 = t_w, p.d3 = b_o, p.d4 = t_o, p.d5 = b_u, p.d6 = t_u;
        Material_Init_Default(&p.material);
        p.material.f_y = 235;
        Compute_Profile_Values(&p, nullptr, 0, "");
        return p;
    }
};

TEST_F(SectionPlastic, NormalForceAlone) {
    Steel_Profile v;
    const Steel_Profile p = HE280A(&v);
    ASSERT_NEAR(v.A, 9726, 40);  // 97.3 cm²
    const Plastic_Results r = Plastic(p, {500});
    EXPECT_EQ(r.code, kPlastic_Checked);
    EXPECT_NEAR(r.U_res, 500e3 / (v.A * 235), 1e-9);  // 0.219
    EXPECT_NEAR(r.U, r.U_res, 1e-12);
    EXPECT_TRUE(Contains(r.text, "plastischer Spannungsnachweis für  N╬\\Ed╬r = 500.00 kN"_cp));
    EXPECT_TRUE(Contains(r.text, "╬_Normalkraft"_cp));
    EXPECT_TRUE(Contains(r.text, "Nachweis: |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.219"_cp));
}

TEST_F(SectionPlastic, BendingWithShearReducesTheWebModulus) {
    // EN 1993-1-1 6.2.8(5): V_z = 350 kN > 0.5 V_pl,z,Rd gives rho, and
    // W_V,y = W_pl,y - rho W_pl,w with W_pl,w = W_pl,y - b t_f (h - t_f).
    Steel_Profile v;
    const Steel_Profile p = HE280A(&v);
    const double V_pl = v.A_vz * 235 / std::sqrt(3.0);
    const double rho = std::pow(350e3 / (0.5 * V_pl) - 1, 2);
    const double W_w = v.W_pl_y - 280 * 13 * (270 - 13);
    const double M_V = (v.W_pl_y - rho * W_w) * 235;
    ASSERT_GT(rho, 0.2);
    const Plastic_Results r = Plastic(p, {0, 230, 0, 0, 350});
    EXPECT_EQ(r.code, kPlastic_Checked);
    // I sections bend with the exponent alpha = 2 of 6.2.9.1(6).
    EXPECT_NEAR(r.U_res, std::pow(230e6 / M_V, 2), 1e-3);
    EXPECT_TRUE(Contains(r.text, "╬_Biegung und Querkraft"_cp));
    EXPECT_TRUE(Contains(r.text, "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,V,y,Rd╬r"_cp));
    EXPECT_TRUE(Contains(r.text, "Steg:  0.5"_cp));
    EXPECT_TRUE(Contains(r.text, ":  ╦╬\\z╬r = (|V╬\\z,Ed╬r|/(0.5"_cp));
    // About the weak axis V_y = 600 kN > 0.5 V_pl,y,Rd reduces the flanges.
    const Plastic_Results y = Plastic(p, {0, 0, 50, 600});
    EXPECT_TRUE(Contains(y.text, "Flansche:  0.5"_cp));
    EXPECT_TRUE(Contains(y.text, ":  ╦╬\\y╬r = (|V╬\\y,Ed╬r|/(0.5"_cp));
    EXPECT_TRUE(Contains(y.text, "|V╬\\y,Ed╬r| = 600.00 kN"_cp));
}

TEST_F(SectionPlastic, BendingWithNormalForceAfter6291_5) {
    // n = 0.3 above N_c,lim = 0.5 h_w t_w f_y: M_N,y,Rd = M_pl,y,Rd (1 - n) /
    // (1 - 0.5 a), a = (A - 2 b t_f) / A; alpha = 2 with the moment alone.
    Steel_Profile v;
    const Steel_Profile p = HE280A(&v);
    const double N = 0.3 * v.A * 235;
    const double a = (v.A - 2 * 280 * 13) / v.A;
    const double M_N = v.W_pl_y * 235 * 0.7 / (1 - 0.5 * a);
    const Plastic_Results r = Plastic(p, {N * 1e-3, 150});
    EXPECT_EQ(r.code, kPlastic_Checked);
    EXPECT_NEAR(r.U_res, std::pow(150e6 / M_N, 2), 1e-3);
    EXPECT_TRUE(Contains(r.text, "N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5"_cp));
    EXPECT_TRUE(Contains(r.text, "M╬\\pl,N,y,Rd╬r = M╬\\pl,y,Rd╬r"_cp));
}

TEST_F(SectionPlastic, NormalForceAboveTheShearReducedResistanceEndsAboveOne) {
    // V_z = 400 kN: rho_z = 0.73; N between N_V,Rd and N_pl,Rd.
    Steel_Profile v;
    const Steel_Profile p = HE280A(&v);
    const double V_pl = v.A_vz * 235 / std::sqrt(3.0);
    const double rho = std::pow(400e3 / (0.5 * V_pl) - 1, 2);
    const double N_V = (v.A - rho * (270 - 26) * 8) * 235;
    const double N = 0.5 * (N_V + v.A * 235);
    const Plastic_Results r = Plastic(p, {N * 1e-3, 0, 0, 0, 400});
    EXPECT_EQ(r.code, kPlastic_Checked);
    EXPECT_NEAR(r.U_res, N / N_V, 1e-6);
    EXPECT_GT(r.U_res, 1.0);
    EXPECT_EQ(r.U, r.U_res);
    EXPECT_TRUE(Contains(r.text, "|N╬\\Ed╬r|/N╬\\pl,V,Rd╬r"_cp));
}

TEST_F(SectionPlastic, Refusals) {
    const Steel_Profile he = HE280A();
    Plastic_Results r = Plastic(he, {0, 10, 0, 0, 0, 0, 1});  // T_w = 1 kNm
    EXPECT_EQ(r.code, kPlastic_Not_Possible);
    EXPECT_TRUE(Contains(r.text, "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich"_cp));

    // A tube neglects the warping torsion and goes on.
    const Steel_Profile tube = Welded(kType_Tube, 200, 10, 0, 0, 0, 0);
    r = Plastic(tube, {0, 10, 0, 0, 0, 0, 1});
    EXPECT_EQ(r.code, kPlastic_Checked);
    EXPECT_TRUE(Contains(r.text, "Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7)"_cp));
    EXPECT_GT(r.U_res, 0.0);

    // A bottom flange 15 % narrower.
    r = Plastic(Welded(kType_I, 300, 8, 200, 12, 170, 12), {0, 10});
    EXPECT_EQ(r.code, kPlastic_Not_Possible);
    EXPECT_TRUE(Contains(r.text, "I-Profil mit ungleichen Flanschen"));

    // Round bars and angles are not covered.
    r = Plastic(Welded(kType_Angle, 100, 10, 100, 10, 0, 0), {10});
    EXPECT_EQ(r.code, kPlastic_Not_Possible);
    EXPECT_TRUE(
        Contains(r.text, "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich"_cp));
}

TEST_F(SectionPlastic, HollowSectionExponentsAtHalfTheNormalResistance) {
    // 6.2.9.1(6): alpha = beta = 1.66 / (1 - 1.13 n²) = 2.31 at n = 0.5.
    const Steel_Profile p = Welded(kType_Rectangular_Hollow, 200, 8, 100, 8, 0, 0);
    const Plastic_Results r = Plastic(p, {0.5 * p.A * 235e-3, 5, 2});
    EXPECT_EQ(r.code, kPlastic_Checked);
    EXPECT_TRUE(Contains(r.text, "mit ║ = 2.31,  ╗ = 2.31"_cp)) << r.text;
}

TEST(CtLimits, InternalPartInCompressionAndBending) {
    // EN 1993-1-1 Table 5.2 with f_y = 355: eps = 0.8136.
    const double eps = std::sqrt(235.0 / 355);
    struct Case {
        double sigma_2;  // sigma_1 = -355 (compression)
        double k_sigma, l1, l2, l3;
    } cases[] = {
        {-355, 4.0, 33 * eps, 38 * eps, 42 * eps},    // psi = 1
        {355, 23.88, 72 * eps, 83 * eps, 124 * eps},  // psi = -1: 62 (1 - psi) sqrt(-psi)
    };
    for (const Case& c : cases) {
        Part_ct_Input in{1, 0, 2, 355, 1.0, -355, c.sigma_2, 1.0};
        Part_ct_Limits l;
        ASSERT_EQ(Plate_Buckling_Factor(&in, &l), 1);
        EXPECT_NEAR(l.eps, eps, 1e-9);
        EXPECT_NEAR(l.k_sigma, c.k_sigma, 1e-9);
        EXPECT_NEAR(l.limit[0], c.l1, 1e-9);
        EXPECT_NEAR(l.limit[1], c.l2, 1e-9);
        EXPECT_NEAR(l.limit[2], c.l3, 1e-9);
    }
    // No compression: psi -1000, alpha 0, no limits.
    Part_ct_Input tension{1, 0, 2, 355, 1.0, 100, 50, 1.0};
    Part_ct_Limits l;
    Plate_Buckling_Factor(&tension, &l);
    EXPECT_EQ(l.psi, -1000);
    EXPECT_EQ(l.alpha, 0);
    EXPECT_EQ(l.limit[0] + l.limit[1] + l.limit[2], 0);
    EXPECT_EQ(Plate_Buckling_Factor(nullptr, &l), 0);
    Parts_ct_Result r;
    EXPECT_EQ(Parts_Plate_Buckling(nullptr, &r), 0);
    EXPECT_EQ(r.value[6], 0);
}

TEST(CtClass, ClassFromTheUtilisations) {
    struct Case {
        double U1, U2, U3;
        int cls;
    } cases[] = {
        {0.8, 0.7, 0.5, 1}, {1.2, 0.9, 0.7, 2},    {1.6, 1.2, 0.95, 3},
        {2.0, 1.5, 1.1, 4}, {1.0005, 0.9, 0.8, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Section_Class_From_ct(c.U1, c.U2, c.U3), c.cls) << c.U1 << " " << c.U2;
}

TEST_F(SectionPlastic, ClassificationOnTheThinWalledModel) {
    const Steel_Profile p = HE280A();
    double U = -1;
    Print_File pf;
    // Compression only (switch 1: no raised epsilon): the flange outstands
    // govern, c/t about 8.6 against 21 eps sqrt(0.43) = 13.8.
    EXPECT_EQ(Check_Section_Class_ct(&p, 1.0, 1, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U, pf.f, 2),
              0);
    EXPECT_GT(U, 0.4);
    EXPECT_LT(U, 0.8);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "Querschnitt in Klasse 1")) << t;
    EXPECT_TRUE(Contains(t, "(bzgl. Querschnittsklasse 3)"));
    // Fire case with the factor not given: epsilon times 0.85; the limits
    // shrink, the utilisation grows by 1/0.85.
    double U_fire = -1;
    Print_File pfire;
    Check_Section_Class_ct(&p, 1.0, 1, 1, 0.0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &U_fire, pfire.f, 2);
    EXPECT_NEAR(U_fire, U / 0.85, 1e-9);
    EXPECT_TRUE(Contains(pfire.Text(), "Brandfall: 0.85"));
    // Tension only: nothing in compression, U stays 0 and nothing printed.
    Print_File pt;
    EXPECT_EQ(Check_Section_Class_ct(&p, 1.0, 1, 0, 0, 1, 500, 0, 0, 0, 0, 0, 0, 0, &U, pt.f, 2),
              0);
    EXPECT_EQ(U, 0);
    EXPECT_EQ(pt.Text(), "");
}

}  // namespace
