// Cross-section resistance after EN 1993-1-1 6.2: closed-form bars, the
// routing of methods and profiles, and the thin-walled route.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "checks/section_resistance.h"
#include "jd_test_paths.h"
#include "parts/profile_file.h"
#include "parts/profile_fixture.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/print_file.h"

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

Steel_Profile Flat_Bar(double h, double t) {
    Steel_Profile p;
    Init_Profile(&p);
    p.source = kProfile_Parametrised;
    p.type = 1;
    p.d1 = h, p.d2 = t;
    p.A = h * t;
    p.I_y = t * h * h * h / 12;
    p.I_z = h * t * t * t / 12;
    Material_Init_Default(&p.material);
    p.material.f_y = 235;
    return p;
}

Steel_Profile Round_Bar(double d) {
    Steel_Profile p = Flat_Bar(d, 0);
    p.type = 2;
    p.A = std::numbers::pi * d * d / 4;
    p.I_y = p.I_z = std::numbers::pi * std::pow(d / 2, 4) / 4;
    return p;
}

struct Results {
    double U = -1, U_proof = -1, U_ct = -1, s_max = -1, s_min = -1, tau = -1, s_v = -1, M = -1;
};

// Check without the c/t result, forces N, M_y, M_z, V_y, V_z, T_t, T_w, B.
int Check(const Steel_Profile& p, int method, std::initializer_list<double> forces, Results& r,
          FILE* file = nullptr, int detail = 2, int checks = 1) {
    double f[8] = {};
    int i = 0;
    for (double v : forces) f[i++] = v;
    return Check_Section_Resistance(&p, 1.0, 0, 0, checks, method, f[0], f[1], f[2], f[3], f[4],
                                    f[5], f[6], f[7], &r.U, &r.U_proof, nullptr, &r.s_max, &r.s_min,
                                    &r.tau, &r.s_v, &r.M, file, detail);
}

TEST(SectionResistance, FlatBarUnderNormalForceAndBending) {
    // 100 x 10, S235: sigma_N = 100, sigma_M = 10e6 * 50 / 833333 = 600 N/mm².
    Steel_Profile p = Flat_Bar(100, 10);
    Results r;
    Print_File pf;
    EXPECT_EQ(Check(p, 0, {100, 10}, r, pf.f), 0x100);
    EXPECT_NEAR(r.s_max, 700, 1e-6);
    EXPECT_NEAR(r.s_min, -500, 1e-6);
    EXPECT_NEAR(r.s_v, 700, 1e-6);
    EXPECT_NEAR(r.U, 700.0 / 235, 1e-9);  // 2.979
    // The same through the named forces and results.
    Cross_Section_Forces f;
    f.N = 100, f.M_y = 10;
    Section_Resistance_Result named;
    EXPECT_EQ(Check_Section_Resistance(&p, {1.0, 0, 0, 1, 0}, f, &named, nullptr, 2), 0x100);
    EXPECT_EQ(named.sigma_max, r.s_max);
    EXPECT_EQ(named.sigma_min, r.s_min);
    EXPECT_EQ(named.U, r.U);
    EXPECT_NEAR(r.U_proof, 2.979, 5e-4);
    EXPECT_EQ(r.M, 0.0);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "N╬\\Ed╬r = 100.00 kN, M╬\\y,Ed╬r = 10.00 kNm"_cp));
    EXPECT_TRUE(Contains(t, "U╬\\╠v╬r = 2.979"_cp));
    EXPECT_TRUE(Contains(t, "nicht ok"));
}

TEST(SectionResistance, BarStressesCombineByVonMises) {
    // Flat bar 100 x 10: tau = 1.5 V / A = 150, sigma = 100 N/mm²; von Mises
    // sqrt(100² + 3 150²) = 278.39 (not max(sqrt3 tau, sigma) = 259.81).
    Results r;
    EXPECT_EQ(Check(Flat_Bar(100, 10), 0, {100, 0, 0, 0, 100}, r), 0x100);
    EXPECT_NEAR(r.tau, 150, 1e-9);
    EXPECT_NEAR(r.s_v, std::sqrt(100.0 * 100 + 3 * 150.0 * 150), 1e-9);

    // Round bar d = 40 under M_y = M_z = 1 kNm: the resultant 1.414 kNm gives
    // 1.414e6 * 20 / (pi 20^4 / 4) = 225.1 N/mm²; the force line shows the
    // resultant without an axis letter and no M_z.
    Print_File pf;
    EXPECT_EQ(Check(Round_Bar(40), 0, {0, 1, 1}, r, pf.f, 1), 0x100);
    EXPECT_NEAR(r.s_max, 225.08, 0.01);
    EXPECT_NEAR(r.s_min, -225.08, 0.01);
    const std::string t = pf.Text();
    EXPECT_TRUE(Contains(t, "M╬\\,Ed╬r = 1.41 kNm"_cp));
    EXPECT_FALSE(Contains(t, "M╬\\z"_cp));
}

TEST(SectionResistance, ZeroForcesAndUtilisationTolerance) {
    Steel_Profile p = Flat_Bar(100, 10);
    Results r;
    Print_File pf;
    // 0.005 kN counts as no force: no check needed, results untouched.
    EXPECT_EQ(Check(p, 0, {0.005}, r, pf.f, 1), 0);
    EXPECT_TRUE(Contains(pf.Text(), "Schnittgrößen = 0: Nachweis nicht erforderlich"_cp));
    EXPECT_EQ(r.U, -1);
    // Without checks wanted the stresses are computed.
    EXPECT_EQ(Check(p, 0, {0.005}, r, nullptr, 1, 0), 0x100);

    // U = 1.0005 counts as 1 and passes; U = 1.001 stays and fails.
    Print_File ok, bad;
    Check(p, 0, {235 * 1.0005}, r, ok.f, 0);
    EXPECT_EQ(r.U, 1.0);
    EXPECT_TRUE(Contains(ok.Text(), "U = 1.000"));
    EXPECT_FALSE(Contains(ok.Text(), "nicht ok"));
    Check(p, 0, {235 * 1.001}, r, bad.f, 0);
    EXPECT_NEAR(r.U, 1.001, 1e-9);
    EXPECT_TRUE(Contains(bad.Text(), "nicht ok"));
}

TEST(SectionResistance, RoutingRefusesWhatTheMethodDoesNotAdmit) {
    const char* plastic = "plastischer Nachweis für dieses Profil nicht möglich"_cp;
    const char* imported = "X7-SILOX-Profil: Nachweis nicht möglich"_cp;
    struct Case {
        int type, source, method;
        const char* text;
    } cases[] = {
        {9, kProfile_Parametrised, 1, plastic},  // tube
        {8, kProfile_Parametrised, 1, plastic},  // rectangular hollow section
        {2, kProfile_Parametrised, 1, plastic},  // round bar
        {2, kProfile_Parametrised, 2, plastic}, {2, kProfile_Parametrised, 3, plastic},
        {1, kProfile_Parametrised, 1, plastic},  // flat bar
        {1, kProfile_Parametrised, 2, plastic}, {4, kProfile_Imported, 1, imported},
    };
    for (const Case& c : cases) {
        Steel_Profile p = Flat_Bar(100, 10);
        p.type = c.type, p.source = c.source;
        Results r;
        Print_File pf;
        EXPECT_EQ(Check(p, c.method, {10, 5}, r, pf.f, 1), 0) << c.type << " " << c.method;
        EXPECT_TRUE(Contains(pf.Text(), c.text)) << c.type << " " << c.method;
        EXPECT_EQ(r.U, -1);
    }
}

TEST(SectionResistance, WarpingOfBarsIsNeglected) {
    Results with, without;
    Print_File pf;
    EXPECT_EQ(Check(Flat_Bar(100, 10), 0, {100, 10, 0, 0, 0, 0, 0.5}, with, pf.f, 1), 0x100);
    EXPECT_TRUE(
        Contains(pf.Text(), "Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7)"_cp));
    Check(Flat_Bar(100, 10), 0, {100, 10}, without);
    EXPECT_EQ(with.s_v, without.s_v);
}

TEST(SectionResistance, SuffixText) {
    Set_Suffix_Number(7);
    EXPECT_STREQ(Suffix_Text(), "_7");
}

// The thin-walled route with the section library's own solver and catalogue.
class ThinWalled : public ::testing::Test {
  protected:
    profile_test::Services_Scope services{true, true};
    void SetUp() override { setenv("DATA", JD_DATA_DIR, 1); }
    void TearDown() override { unsetenv("DATA"); }
};

TEST_F(ThinWalled, RolledIElasticAndPlastic) {
    Steel_Profile p;
    Set_Default_Profile_HE280A(&p);
    p.material.f_y = 235;
    // Elastic: M_y = 100 kNm on W_el,y = 1010 cm³ gives 99 N/mm².
    Results r;
    Print_File pf;
    const int word = Check(p, 0, {0, 100}, r, pf.f, 2);
    EXPECT_TRUE(word & 0x100) << std::hex << word;
    EXPECT_NEAR(r.s_max, 99.0, 2.0);
    EXPECT_NEAR(r.s_min, -99.0, 2.0);
    EXPECT_NEAR(r.s_v, 99.0, 2.0);
    EXPECT_NEAR(r.U_proof, r.s_v / 235, 1e-6);
    EXPECT_TRUE(Contains(pf.Text(), "elastischer Spannungsnachweis"));
    // With the c/t result: the outstands of the flanges govern, their
    // class-3 limit raised for sigma below f_yd (EN 1993-1-1 5.5.2(9)).
    double ct = -1;
    Print_File pc;
    Check_Section_Resistance(&p, 1.0, 0, 0, 1, 0, 0, 100, 0, 0, 0, 0, 0, 0, nullptr, nullptr, &ct,
                             nullptr, nullptr, nullptr, nullptr, nullptr, pc.f, 2);
    EXPECT_GT(ct, 0.3);
    EXPECT_LT(ct, 0.7);
    EXPECT_TRUE(Contains(pc.Text(), "einseitig gestützt: Ausnutzung U╬\\c/t╬r"_cp));

    // Elastic-plastic: the partial-internal-forces method on three plates,
    // M_pl = 28 1.3 25.7 23.5 + 25.7² 0.8 23.5 / 4 = 250.9 kNm.
    Results q;
    const int plastic = Check(p, 1, {0, 100}, q);
    EXPECT_TRUE(plastic & 0x100) << std::hex << plastic;
    EXPECT_TRUE(plastic & 0x4000);
    EXPECT_FALSE(plastic & 0x8000);
    EXPECT_NEAR(q.U_proof, 100 / 250.87, 0.01);
    EXPECT_NEAR(q.M, 250.87, 2.5);

    // With shear on the web: tau = 150 / (25.7 0.8) = 72.96 N/mm²,
    // U = 72.96 sqrt3 / 235 = 0.538; the load search raises the governing
    // utilisation above that of the moment alone.
    Print_File pq;
    Results v;
    Check(p, 1, {-200, 100, 0, 0, 150}, v, pq.f, 2);
    const std::string t = pq.Text();
    EXPECT_TRUE(Contains(t, "Schubspg. Í╬\\S╬r = 72.96 N/mm²  ê  U╬\\Í,S╬r = 0.538"_cp));
    EXPECT_TRUE(Contains(t, "Gesamt (ggf. aus Laststeigerung): max U = "));
    EXPECT_GT(v.U_proof, q.U_proof);
}

TEST_F(ThinWalled, GradeYieldStrengthMustMatchTheMaterial) {
    Steel_Profile p;
    Set_Default_Profile_HE280A(&p);
    p.material.f_y = 300;
    Results r;
    EXPECT_EQ(Check(p, 0, {0, 100}, r), 0x80000);
    EXPECT_EQ(r.U, -1);
}

TEST_F(ThinWalled, PlasticMethodFallsBackToTheElasticProof) {
    // A plate-built box: the partial-internal-forces method does not take it
    // about its strong axis, so the elastic result stands in and is marked
    // usable for the plastic method.
    Steel_Profile p = Flat_Bar(300, 10);
    p.type = 16;
    p.d3 = 200, p.d4 = 15, p.d5 = 200, p.d6 = 15, p.d7 = 0, p.d8 = 0;
    p.rolled = 0;
    Results r;
    Print_File pf;
    const int word = Check(p, 1, {0, 50}, r, pf.f, 1);
    EXPECT_EQ(word & 0x4100, 0x4100) << std::hex << word;
    EXPECT_TRUE(Contains(pf.Text(), "Der Querschnitt kann plastisch nicht nachgewiesen werden"));
    EXPECT_TRUE(Contains(pf.Text(), "Nachweis: ╬t╠╬\\v╬r = "_cp));
    EXPECT_NEAR(r.U_proof, r.s_v / 235, 1e-6);
}

TEST_F(ThinWalled, FlatBarUnderMethod3GoesToTheModel) {
    Results r;
    Print_File pf;
    const int word = Check(Flat_Bar(100, 10), 3, {10, 1}, r, pf.f, 1);
    EXPECT_FALSE(Contains(pf.Text(), "nicht möglich"_cp));
    EXPECT_TRUE(word & 0x100) << std::hex << word;
}

}  // namespace
