// Welded connection: input check, file section (versions 0 to 6) and the
// resistance to EN 1993-1-8 4.5.3 with its print levels.
#include <cmath>
#include <cstring>
#include <iterator>

#include "foundation/memo_scope.h"
#include "parts/weld_test.h"
#include "printlist/text_utils.h"

namespace {

constexpr double kF_vw_S235 = 360.0 / 1.7320508075688772 / (0.8 * 1.25);  // 207.85 N/mm²

class Weld_Connection_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        OLI_Reset_Stream();
        EC3_Condition_Hint_Pending = 0;
    }
    void TearDown() override { EC3_Condition_Hint_Pending = 0; }

    Annex_Rules rules_{0};
    Safety_Factors sf_ = Factors_With_Gamma_M2(1.25);
    Message_Capture messages_;
};

bool Has(const std::string& text, const char* utf8) {
    return Contains(text, *cp850::From_Utf8(utf8));
}

// ---- Resistance ------------------------------------------------------------------

TEST_F(Weld_Connection_Test, FilletWeldSimplifiedMethodWorkedExample) {
    // a = 5 mm, l_eff = 200 mm, both sides, N_Ed = 100 kN, S235, gamma_M2 1.25:
    // per weld F_N = 50 kN / 200 mm = 250 kN/m at theta 45°, F_w,Ed = 250 kN/m;
    // F_w,Rd = f_vw,d a = 207.85 N/mm² · 5 mm = 1039.2 kN/m; U = 0.241.
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    Print_File out;
    EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 2, 0, ""), 0);
    EXPECT_NEAR(c.l_eff, 200.0, 1e-9);
    EXPECT_NEAR(c.F_sigma_perp, 250e3 * std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(c.F_tau_perp, 250e3 * std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(c.F_w_Ed_result, 250e3, 1e-6);
    EXPECT_NEAR(c.f_vw_d, kF_vw_S235, 1e-9);
    EXPECT_NEAR(c.F_w_Rd, kF_vw_S235 * 5.0 * 1000.0, 1e-6);
    EXPECT_NEAR(c.U_max, 250e3 / (kF_vw_S235 * 5000.0), 1e-12);
    EXPECT_EQ(c.failure, 0);

    const std::string text = out.Text();
    for (const char* line : {
             "Tragfähigkeit einer Kehlnaht\n",
             "je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n",
             "Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n",
             "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 250.00 kN/m\n",
             "Kräfte (║ = 45.00°):\n",
             "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) = 176.78 kN/m\n",
             "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(║) = 176.78 kN/m\n",
             "F╬\\Ed╬r(Í╬\\p╬r) = 0\n",
             "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\s╬r)² + F╬\\Ed╬r(Í╬\\s╬r)² + F╬\\Ed╬r(Í╬\\p╬r)²)╬/1/2╬r = "
             "250.00 kN/m\n",
             "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.85 "
             "N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n",
             "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1039.23 kN/m\n",
             "F╬\\w,Ed╬r = 250.00 kN/m  <  F╬\\w,Rd╬r = 1039.23 kN/m  ê  U╬\\╬r = 0.241  <  1  ",
             "maximale Ausnutzung U╬\\max╬r╬H = 0.241  <  1  ",
             "Nachweis erbracht",
         })
        EXPECT_TRUE(Has(text, line)) << line;

    // Mode 1: one-line summaries.
    Print_File brief;
    Weld_Connection_Compute(&c, brief.f, 1, 0, "w");
    EXPECT_TRUE(Has(brief.Text(),
                    "Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(╠╬\\s╬r) = 176.78 "
                    "kN/m, F╬\\Ed╬r(Í╬\\s╬r) = 176.78 kN/m\n"));
    EXPECT_TRUE(Has(brief.Text(), "resultierende Nahtkraft: F╬\\w,Ed╬r"));
    EXPECT_TRUE(Has(brief.Text(), "U╬\\w╬r = 0.241"));
    EXPECT_FALSE(Has(brief.Text(), "je Naht"));
}

TEST_F(Weld_Connection_Test, UtilisationJustAboveOneCountsAsOne) {
    const double F_w_Rd = kF_vw_S235 * 5.0 * 1000.0;
    struct Case {
        double U;
        double U_max;
        const char* line;
        const char* verdict;
    } cases[] = {
        {0.5, 0.5, "U╬\\╬r = 0.500  <  1", "Nachweis erbracht"},
        {1.0005, 1.0, "U╬\\╬r = 1.000  ¾  1", "Nachweis erbracht"},
        {1.002, 1.002, "U╬\\╬r = 1.002  >  1", "Tragfähigkeit nicht gewährleistet !!"},
    };
    for (const Case& k : cases) {
        Weld_Connection c = Fillet_Connection(&sf_, 0.0);
        c.input_mode = 1;
        c.F_w_Ed = k.U * F_w_Rd;
        Print_File out;
        EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 0, 0, ""), 0) << k.U;
        EXPECT_NEAR(c.U_max, k.U_max, 1e-9) << k.U;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, k.line)) << k.U << text;
        EXPECT_TRUE(Has(text, k.verdict)) << k.U;
        EXPECT_EQ(Has(text, "nicht ok !!"), k.U > 1.001) << k.U;
    }
}

// A weld checked as a part of a larger check (print_verdict 2, a
// stiffener's welds) gives "Nachweis erbracht" no line of its own; a weld
// that fails still says "Tragfähigkeit nicht gewährleistet".
TEST_F(Weld_Connection_Test, VerdictInsideALargerCheckOnlyWhereItFails) {
    const double F_w_Rd = kF_vw_S235 * 5.0 * 1000.0;
    for (const double U : {0.5, 1.0005, 1.002}) {
        Weld_Connection c = Fillet_Connection(&sf_, 0.0);
        c.input_mode = 1;
        c.print_verdict = 2;
        c.F_w_Ed = U * F_w_Rd;
        Print_File out;
        Weld_Connection_Compute(&c, out.f, 0, 0, "");
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "F╬\\w,Ed╬r = ")) << U << text;
        EXPECT_FALSE(Has(text, "Nachweis erbracht")) << U << text;
        EXPECT_EQ(Has(text, "Tragfähigkeit nicht gewährleistet !!"), U > 1.001) << U << text;
    }
}

TEST_F(Weld_Connection_Test, DirectionalMethodConditions) {
    // Same weld: sigma_perp = tau_perp = 176.78 / 5 = 35.36 N/mm²;
    // condition 1: sqrt(sigma² + 3 tau²) = 70.71 <= 360 / (0.8 1.25) = 360;
    // condition 2: 35.36 <= 0.9 360 / 1.25 = 259.2.
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.flags |= kWeld_Directional;
    Print_File out;
    EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 2, 0, ""), 0);
    const double s = 250.0 * std::cos(M_PI / 4) / 5.0;
    EXPECT_NEAR(c.sigma_perp, s, 1e-9);
    EXPECT_NEAR(c.tau_perp, s, 1e-9);
    EXPECT_NEAR(c.sigma_1_w_Ed, 2.0 * s, 1e-9);
    EXPECT_NEAR(c.sigma_2_w_Ed, s, 1e-9);
    EXPECT_NEAR(c.f_1w_d, 360.0, 1e-9);
    EXPECT_NEAR(c.f_2w_d, 259.2, 1e-9);
    EXPECT_NEAR(c.U_max, 2.0 * s / 360.0, 1e-12);
    const std::string text = out.Text();
    EXPECT_TRUE(
        Has(text, "╠╬\\1,w,Ed╬r = 70.71 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U╬\\╬r = 0.196"));
    EXPECT_TRUE(
        Has(text, "╠╬\\2,w,Ed╬r = 35.36 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U╬\\╬r = 0.136"));
}

TEST_F(Weld_Connection_Test, SilentDirectionalCheckAsThePrintedOne) {
    // Given throat stresses (the point checks of a weld group) or forces per
    // length (F = sigma a = 5 sigma N/mm, the stiffener welds) on a one-sided
    // fillet weld a = 5 mm, S235, gamma_M2 = 1.25: f_1w,d = 360 / (0.8 1.25)
    // = 360, f_2w,d = 0.9 360 / 1.25 = 259.2 N/mm².  Without a print list
    // the check takes a short way; it must leave every result as the
    // printed one.
    struct Case {
        const char* name;
        int input_mode, input_checked;
        double a, sigma_perp, tau_perp, tau_par, gamma_M2;
        int result;
        double U;
    } cases[] = {
        // sqrt(100² + 3 (50² + 30²)) = 142.13 / 360 = 0.3948 > 100 / 259.2
        {"condition 1 governs", 2, 1, 5.0, 100.0, 50.0, 30.0, 1.25, 0, std::sqrt(20200.0) / 360.0},
        {"forces per length", 1, 0, 5.0, 100.0, 50.0, 30.0, 1.25, 0, std::sqrt(20200.0) / 360.0},
        // 200 / 360 = 0.556 < 200 / 259.2 = 0.772
        {"condition 2 governs", 2, 1, 5.0, 200.0, 0.0, 0.0, 1.25, 0, 200.0 / 259.2},
        {"condition 2, forces", 1, 1, 5.0, 200.0, 0.0, 0.0, 1.25, 0, 200.0 / 259.2},
        // sqrt(3) 120 / 360 = 0.577; no sigma_perp: no condition 2
        {"shear along alone", 2, 1, 5.0, 0.0, 0.0, 120.0, 1.25, 0, std::sqrt(3.0) * 120.0 / 360.0},
        // sqrt(3) 207.96 = 360.2: U = 1.0006 counts as 1
        {"just above one", 2, 1, 5.0, 0.0, 0.0, 360.2 / std::sqrt(3.0), 1.25, 0, 1.0},
        // sqrt(3) 240 / 360 = 1.155
        {"overloaded", 1, 0, 5.0, 0.0, 0.0, 240.0, 1.25, 0, std::sqrt(3.0) * 240.0 / 360.0},
        {"gamma_M2 0", 2, 1, 5.0, 100.0, 0.0, 0.0, 0.0, 1, -1.0},
        {"no throat for the forces", 1, 1, 0.0, 100.0, 0.0, 0.0, 1.25, 1, -1.0},
        {"faulty input", 1, 0, 0.0, 100.0, 0.0, 0.0, 1.25, 1, -1.0},
    };
    for (const Case& k : cases) {
        Safety_Factors sf = Factors_With_Gamma_M2(k.gamma_M2);
        Weld_Connection c = Fillet_Connection(&sf, 0.0);
        c.sides = 1;
        c.flags = kWeld_Directional;
        if (k.input_checked) c.flags |= kWeld_No_Geometry_Check;
        c.input_mode = k.input_mode;
        c.input_checked = k.input_checked;
        c.print_verdict = 0;
        c.seam.a = k.a;
        if (k.input_mode == 2) {
            c.sigma_perp = k.sigma_perp, c.tau_perp = k.tau_perp, c.tau_par = k.tau_par;
        } else {
            c.F_sigma_perp = 5000.0 * k.sigma_perp, c.F_tau_perp = 5000.0 * k.tau_perp;
            c.F_tau_par = 5000.0 * k.tau_par;
        }
        Weld_Connection printed = c;
        Print_File out;
        const int silent_result = Weld_Connection_Compute(&c, nullptr, 0, 0, "w");
        EXPECT_EQ(Weld_Connection_Compute(&printed, out.f, 0, 0, "w"), silent_result) << k.name;
        EXPECT_EQ(silent_result, k.result) << k.name;
        EXPECT_NEAR(c.U_max, k.U, 1e-12) << k.name;
        for (auto field :
             {&Weld_Connection::sigma_perp, &Weld_Connection::tau_perp, &Weld_Connection::tau_par,
              &Weld_Connection::sigma_1_w_Ed, &Weld_Connection::sigma_2_w_Ed,
              &Weld_Connection::f_1w_d, &Weld_Connection::f_2w_d, &Weld_Connection::F_w_Ed_result,
              &Weld_Connection::F_w_Rd, &Weld_Connection::f_vw_d, &Weld_Connection::A_w,
              &Weld_Connection::U_max, &Weld_Connection::l_eff})
            EXPECT_EQ(c.*field, printed.*field) << k.name;
        EXPECT_EQ(c.failure, printed.failure) << k.name;
        EXPECT_EQ(c.seam.e, printed.seam.e) << k.name;
    }
}

TEST_F(Weld_Connection_Test, SilentDirectionalCheckTakesTheGoverningPlate) {
    // The plate of the lower f_u governs (the first on a tie), thin or thick:
    // S235 10 mm f_u 360, beta_w 0.8; S355 10 mm 490, 0.9; S355 50 mm 470
    // (40 < t <= 80), under NA-DE 490.  gamma_M2 = 1.25:
    // f_1w,d = f_u / (beta_w 1.25), f_2w,d = 0.9 f_u / 1.25.
    const Plate s235 = Steel_Plate(0, 10.0), s355 = Steel_Plate(2, 10.0);
    const Plate thick = Steel_Plate(2, 50.0);
    Plate odd = s235;  // a tie on f_u with another beta_w
    odd.material.beta_w = 0.85;
    struct Case {
        const char* name;
        const Plate *p1, *p2;
        int variant;
        double f_u, beta_w;
    } cases[] = {
        {"S355, S235", &s355, &s235, 0, 360.0, 0.8},
        {"S235, S355", &s235, &s355, 0, 360.0, 0.8},
        {"S355, S355", &s355, &s355, 0, 490.0, 0.9},
        {"thick, S235", &thick, &s235, 1, 360.0, 0.8},
        {"thick", &thick, &thick, 0, 470.0, 0.9},
        {"thick, NA-DE", &thick, &thick, 1, 490.0, 0.9},
        {"S355, thick", &s355, &thick, 0, 470.0, 0.9},
        {"tie: S235, beta_w 0.85", &s235, &odd, 0, 360.0, 0.8},
        {"tie: beta_w 0.85, S235", &odd, &s235, 0, 360.0, 0.85},
    };
    for (const Case& k : cases) {
        Annex_Rules rules(k.variant);
        Weld_Connection c = Fillet_Connection(&sf_, 0.0);
        c.plate1 = *k.p1;
        c.plate2 = *k.p2;
        c.sides = 1;
        c.flags = kWeld_Directional | kWeld_No_Geometry_Check;
        c.input_mode = 2;
        c.input_checked = 1;
        c.print_verdict = 0;
        c.sigma_perp = 100.0;
        EXPECT_EQ(Weld_Connection_Compute(&c, nullptr, 0, 0, "w"), 0) << k.name;
        EXPECT_NEAR(c.f_1w_d, k.f_u / (k.beta_w * 1.25), 1e-9) << k.name;
        EXPECT_NEAR(c.f_2w_d, 0.9 * k.f_u / 1.25, 1e-9) << k.name;
    }
}

TEST_F(Weld_Connection_Test, OneSidedWeldTakesTheLoadEccentricity) {
    // sides 1, t2 = 10 mm, a = 5 mm, N_Ed = 100 kN: dM = t2 N/2 - M_p.
    struct Case {
        double M_p;     // N·m
        double F_w_Ed;  // N/m
        const char* line;
    } cases[] = {
        // dM = 0.5 kNm > 0: F' = N + dM/a = 200 kN, F_N = 1000 kN/m.
        {0.0, 1000e3,
         "Moment aus Lastexzentrizität úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - "
         "M╬\\p,Ed╬r = 0.50 kNm\n"},
        // dM = 0.5 - 1.0 kNm < 0: no tension at the root, F' = N.
        {1000.0, 500e3, "braucht nicht berücksichtigt zu werden (kein Zug in der Nahtwurzel)"},
    };
    for (const Case& k : cases) {
        Weld_Connection c = Fillet_Connection(&sf_, 100e3);
        c.sides = 1;
        c.M_p_Ed = k.M_p;
        Print_File out;
        EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 2, 0, ""), 0);
        EXPECT_NEAR(c.F_w_Ed_result, k.F_w_Ed, 1e-6) << k.M_p;
        EXPECT_TRUE(Has(out.Text(), k.line)) << k.M_p;
    }
}

TEST_F(Weld_Connection_Test, ObliqueFilletWeldsAreCheckedAtBothAngles) {
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.seam.angle = 60.0;
    Print_File out;
    EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 2, 0, ""), 0);
    EXPECT_EQ(c.seam.angle, 60.0);
    const std::string text = out.Text();
    const size_t first = text.find(*cp850::From_Utf8("Schweißnahtwinkel ┌ = 60.0°:"));
    const size_t second = text.find(*cp850::From_Utf8("Schweißnahtwinkel ┌ = 120.0°:"));
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // theta = 30° then 60°: F_sigma = 250 sin 30° and 250 sin 60°.
    EXPECT_TRUE(Has(text, "= 125.00 kN/m\n"));
    EXPECT_TRUE(Has(text, "= 216.51 kN/m\n"));
}

TEST_F(Weld_Connection_Test, FullPenetrationButtWeldWithGivenForce) {
    // Both sides of a 12 mm plate: the input check takes a = t2/2 = 6 mm and
    // leaves the stored throat alone; the check takes the whole t2.
    Weld_Connection c = Fillet_Connection(&sf_, 0.0);
    c.seam.kind = kWeld_Butt;
    c.seam.full_penetration = 1;
    c.seam.a = 3.0;
    c.plate2 = Steel_Plate(0, 12.0);
    Print_File check;
    EXPECT_EQ(Weld_Connection_Check_Input(&c, check.f, 0, 1), 0);
    EXPECT_TRUE(Has(check.Text(), "wirksame Nahtdicke a = t╬\\2╬r = 6.0 mm\n"));
    EXPECT_EQ(c.seam.a, 3.0);

    // A force per length given directly is checked: F_w,Rd = f_vw,d 12 mm.
    c.input_mode = 1;
    c.F_w_Ed = 1000e3;
    Print_File out;
    EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 1, 0, ""), 0);
    EXPECT_NEAR(c.F_w_Rd, kF_vw_S235 * 12.0 * 1000.0, 1e-6);
    EXPECT_NEAR(c.U_max, 1000e3 / c.F_w_Rd, 1e-12);
    EXPECT_EQ(c.seam.a, 3.0);
    EXPECT_EQ(c.sides, 0);
}

TEST_F(Weld_Connection_Test, ZeroDivisorMakesTheMethodNotApplicable) {
    struct Case {
        const char* name;
        int kind;
        int flags;
        int aluminium;  // no correlation factor beta_w
        double gamma_M2;
    } cases[] = {
        {"simplified, aluminium", kWeld_Fillet, 0, 1, 1.25},
        {"simplified, gamma_M2 0", kWeld_Fillet, 0, 0, 0.0},
        {"directional, aluminium", kWeld_Fillet, kWeld_Directional, 1, 1.25},
        {"directional, gamma_M2 0", kWeld_Fillet, kWeld_Directional, 0, 0.0},
        {"butt, gamma_M2 0", kWeld_Butt, 0, 0, 0.0},
        {"plug, aluminium", kWeld_Plug, 0, 1, 1.25},
    };
    for (const Case& k : cases) {
        Safety_Factors sf = Factors_With_Gamma_M2(k.gamma_M2);
        Weld_Connection c = Fillet_Connection(&sf, 100e3);
        c.flags |= k.flags;
        c.seam.kind = k.kind;
        if (k.kind == kWeld_Butt) c.seam.full_penetration = 1;
        if (k.kind == kWeld_Plug) {
            c.seam.a = 10.0;
            c.seam.d = 20.0;
            c.N_Ed = 0.0;
            c.V_p_Ed = 50e3;
        }
        if (k.aluminium) c.plate1.material.kind = c.plate2.material.kind = 2;
        for (int mode : {0, 2}) {
            Print_File out;
            EXPECT_EQ(Weld_Connection_Compute(&c, out.f, mode, 0, ""), 1) << k.name;
            EXPECT_EQ(c.U_max, -1.0) << k.name;
            EXPECT_TRUE(c.failure & kWeld_Check_Failed) << k.name;
            const std::string text = out.Text();
            EXPECT_TRUE(Has(text, "Verfahren nicht anwendbar")) << k.name << mode;
            EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet !!")) << k.name;
            EXPECT_FALSE(Contains(text, "inf") || Contains(text, "nan")) << k.name;
        }
    }
}

TEST_F(Weld_Connection_Test, ThroatForcesThatCannotBeDetermined) {
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.l_eff = 0.0;
    Print_File out;
    EXPECT_EQ(Weld_Throat_Forces(&c, out.f, 0), 1);
    EXPECT_TRUE(Has(out.Text(), "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar"));

    // A moment about the weld axis needs the lever arm t2.
    c.l_eff = 200.0;
    c.plate2.t = 0.0;
    c.M_p_Ed = 1000.0;
    Print_File lever;
    EXPECT_EQ(Weld_Throat_Forces(&c, lever.f, 2), 1);
    EXPECT_TRUE(Has(lever.Text(), "Blechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar"));
    EXPECT_EQ(c.F_sigma_perp, 0.0);
    EXPECT_EQ(c.F_tau_perp, 0.0);
}

TEST_F(Weld_Connection_Test, PackingPlateNeedsSeparateWelds) {
    // a = 4 mm, theta 90°, U_max 0.5: a_req = 2 mm raised to 3 mm, leg
    // a1 = 3 / cos 45° = 4.24 mm <= t_p = 10 mm: separate welds of 3 mm.
    Weld_Connection c = Fillet_Connection(&sf_, 0.0);
    c.seam.a = 4.0;
    c.packing = 1;
    c.t_p = 10.0;
    c.input_mode = 1;
    c.F_w_Ed = 0.5 * kF_vw_S235 * 4.0 * 1000.0;
    Print_File out;
    EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 2, 0, ""), 0);
    EXPECT_NEAR(c.U_max, 0.5, 1e-12);
    EXPECT_EQ(c.failure, 0);
    const std::string text = out.Text();
    for (const char* line : {
             "Schweißen mit Futterblechen\n",
             "erforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r╬/.╬ra = 2.0 mm,  U╬\\max╬r = "
             "0.500\n",
             "Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ê  a╬\\erf╬r = 3.0 mm\n",
             "a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = 4.2 mm,  cos(┌/2) = 0.707\n",
             "separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 3.0 mm.\n",
             "Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  ",
         })
        EXPECT_TRUE(Has(text, line)) << line;

    // A thin packing plate: the throat must bridge it, (a1 + t_p) cos 45°.
    c.t_p = 2.0;
    Print_File thin;
    Weld_Connection_Compute(&c, thin.f, 2, 0, "");
    EXPECT_TRUE(Has(thin.Text(), "(a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) = 4.4 mm\n"));
    EXPECT_EQ(c.failure, kWeld_Input_Error);
    EXPECT_TRUE(Has(thin.Text(), "Tragfähigkeit nicht gewährleistet !!"));
}

// ---- Input check -------------------------------------------------------------------

TEST_F(Weld_Connection_Test, SlotAndPlugHoleRules) {
    struct Case {
        int kind;
        double t, d, a;
        int result;
        const char* message;
        const char* line = nullptr;  // of the print list
    } cases[] = {
        // Slot width d >= 4t (EN 1993-1-8 4.3.5(4)).
        {kWeld_Slot, 10, 35, 5, 1, "Lochdurchmesser d = 35.0 mm < erf d = 40.0 mm"},
        {kWeld_Slot, 10, 40, 5, 0, nullptr},
        // Plug thickness: t <= 16 mm a = t, above at least 16 mm and t/2 (4.3.6(5)).
        {kWeld_Plug, 20, 30, 15.9, 1, "Dicke der Lochschweißung a = 15.9 mm < erf a = 16.0 mm",
         "Dicke der Lochschweißung für t > 16 mm:  a = 15.9 mm < 16.0 mm"},
        {kWeld_Plug, 20, 30, 16, 0, nullptr},
        {kWeld_Plug, 40, 50, 19.9, 1, "erf a = 20.0 mm",
         "Dicke der Lochschweißung für t > 32 mm:  a = 19.9 mm < t/2 = 20.0 mm"},
        {kWeld_Plug, 40, 50, 20, 0, nullptr},
        {kWeld_Plug, 12, 22, 12, 0, nullptr},
        {kWeld_Plug, 12, 22, 13, 1, "Dicke der Lochschweißung a = 13.0 mm != erf a = 12.0 mm"},
        {kWeld_Plug, 12, 22, 11, 1, "a = 11.0 mm != erf a = 12.0 mm"},
        // Plug diameter d >= t + 8 mm.
        {kWeld_Plug, 12, 19, 12, 1, "Lochdurchmesser d = 19.0 mm < erf d = 20.0 mm"},
    };
    for (const Case& k : cases) {
        Message_Capture messages;
        Weld_Connection c = Fillet_Connection(&sf_, 30e3);  // N_Ed: shear only
        c.seam.kind = k.kind;
        c.seam.a = k.a;
        c.seam.d = k.d;
        c.seam.l = 2 * k.d;
        c.plate1 = Steel_Plate(0, k.t);
        Print_File out;
        EXPECT_EQ(Weld_Connection_Check_Input(&c, out.f, 1, 0), k.result) << k.t << " " << k.a;
        EXPECT_EQ(c.sides, 1);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, k.kind == kWeld_Slot ? "Schlitznähte können nur Schubkräfte"
                                                   : "Eine Lochschweißung kann nur Schubkräfte"));
        if (k.line) {
            EXPECT_TRUE(Has(text, k.line)) << text;
        }
        EXPECT_EQ(Has(text, "Fehler in den Eingabedaten"), k.result == 1);
        if (k.message) {
            EXPECT_TRUE(Contains(messages.Text(), k.message)) << messages.Text();
        }
    }
}

TEST_F(Weld_Connection_Test, FaultyInputEndsTheComputation) {
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.plate1 = Steel_Plate(0, 3.0);  // below 4 mm
    Print_File out;
    EXPECT_EQ(Weld_Connection_Compute(&c, out.f, 0, 1, ""), 1);
    EXPECT_EQ(c.U_max, -1.0);
    EXPECT_EQ(c.failure, kWeld_Input_Error);
    EXPECT_TRUE(Has(out.Text(), "Tragfähigkeit nicht gewährleistet !!"));
    EXPECT_TRUE(Contains(messages_.Text(), "Blechdicke t1 = 3.0 mm < 4 mm"));
}

// ---- File section ----------------------------------------------------------------

// The section as a program of the given version wrote it.
std::string Section(const Weld_Connection& c, int version) {
    return Written_By([&](FILE* f) {
        std::fprintf(f, " %d\n", version);
        EXPECT_EQ(Weld_Seam_Write(f, &c.seam), 0);
        EXPECT_EQ(Plate_Write(f, &c.plate1), 0);
        EXPECT_EQ(Plate_Write(f, &c.plate2), 0);
        Plate packing;
        Plate_Init(&packing);
        packing.t = c.t_p;
        EXPECT_EQ(Plate_Write(f, &packing), 0);
        std::fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %lf", c.flags, c.input_mode, c.N_Ed,
                     c.V_p_Ed, c.M_s_Ed, version == 0 ? c.seam.l_w : c.V_s_Ed, c.F_sigma_perp,
                     c.F_tau_perp, c.F_tau_par);
        std::fprintf(f, " %lf %lf %lf %lf %lf", c.sigma_perp, c.tau_perp, c.tau_par, c.F_w_Ed,
                     c.sigma_w_Ed);
        if (version >= 2) std::fprintf(f, " %d", version < 6 ? (c.sides == 0 ? 1 : 0) : c.sides);
        if (version >= 3) std::fprintf(f, " %d", c.packing);
        if (version >= 4) std::fprintf(f, " %lf", c.M_p_Ed);
        std::fprintf(f, "\n");
    });
}

TEST_F(Weld_Connection_Test, SectionsOfVersions0To6) {
    Weld_Connection c = Fillet_Connection(&sf_, 10e3);
    c.flags = kWeld_Directional;
    c.input_mode = 1;
    c.seam.l_w = 150.0;
    c.packing = 1;
    c.t_p = 5.0;
    c.V_s_Ed = 3000.0;
    c.M_p_Ed = 2000.0;
    c.F_sigma_perp = 100.0;
    c.F_tau_perp = 200.0;
    c.F_tau_par = 300.0;
    c.F_w_Ed = 400.0;

    for (int version = 0; version <= 6; ++version) {
        Message_Capture messages;
        Weld_Connection r;
        Weld_Connection_Init(&r);
        Read_Stream in(Section(c, version));
        ASSERT_EQ(Weld_Connection_Read(in.f, &r), 0) << version;
        EXPECT_EQ(r.sides, 0) << version;
        EXPECT_EQ(r.packing, 1) << version;
        EXPECT_EQ(r.t_p, 5.0);
        EXPECT_EQ(r.seam.l_w, 150.0) << version;
        EXPECT_EQ(r.V_s_Ed, version == 0 ? 0.0 : 3000.0) << version;
        EXPECT_EQ(r.M_p_Ed, version >= 4 ? 2000.0 : 0.0) << version;
        EXPECT_EQ(r.flags, kWeld_Directional | kWeld_Load_Eccentricity);
        EXPECT_EQ(r.plate2.t, 10.0);
        // Root forces of a weld on both sides were stored per weld before 5.
        const double factor = version < 5 ? 2.0 : 1.0;
        EXPECT_EQ(r.F_sigma_perp, 100.0 * factor) << version;
        EXPECT_EQ(r.F_tau_par, 300.0 * factor) << version;
        EXPECT_EQ(r.F_w_Ed, 400.0 * factor) << version;
        EXPECT_EQ(Contains(messages.Text(), "Nahtlänge bezogen"), version < 5) << version;
    }

    // The same conversion in refresh mode (no window): silent, still converted.
    {
        static int refresh = 1;
        Register_Refresh_Mode(&refresh);
        Message_Capture messages;
        Weld_Connection r;
        Weld_Connection_Init(&r);
        Read_Stream in(Section(c, 4));
        ASSERT_EQ(Weld_Connection_Read(in.f, &r), 0);
        EXPECT_EQ(r.F_w_Ed, 800.0);
        EXPECT_EQ(messages.Text(), "");
        Register_Refresh_Mode(nullptr);
    }

    // One-sided weld: stored as 0 before version 6.
    c.sides = 2;
    for (int version : {2, 5, 6}) {
        Weld_Connection r;
        Weld_Connection_Init(&r);
        Read_Stream in(Section(c, version));
        ASSERT_EQ(Weld_Connection_Read(in.f, &r), 0);
        EXPECT_EQ(r.sides, version < 6 ? 1 : 2) << version;
        EXPECT_EQ(r.F_sigma_perp, 100.0) << version;
    }

    // The current section reads back to the same bytes; a newer one is refused.
    c.flags |= kWeld_Load_Eccentricity;
    const std::string text =
        Written_By([&](FILE* f) { EXPECT_EQ(Weld_Connection_Write(f, &c), 0); });
    EXPECT_EQ(text, Section(c, 6));
    Weld_Connection r;
    Weld_Connection_Init(&r);
    {
        Read_Stream in(text);
        ASSERT_EQ(Weld_Connection_Read(in.f, &r), 0);
        EXPECT_EQ(Written_By([&](FILE* f) { EXPECT_EQ(Weld_Connection_Write(f, &r), 0); }), text);
    }
    Read_Stream newer(" 7" + text.substr(2));
    EXPECT_EQ(Weld_Connection_Read(newer.f, &r), 1);
    Read_Stream shorter(text.substr(0, text.rfind(' ')));
    EXPECT_EQ(Weld_Connection_Read(shorter.f, &r), 1);
}

TEST_F(Weld_Connection_Test, InputPrint) {
    Weld_Connection c = Fillet_Connection(&sf_, 100e3);
    c.M_s_Ed = 1500.0;
    Print_File out;
    Weld_Connection_Print(&c, out.f, 0);
    const std::string text = out.Text();
    for (const char* line : {
             "Verbindungsmittel\n",
             "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm",
             "Anschlussbleche\n",
             "Blech 1 mit ",
             "Nachweise\n",
             "vereinfachtes Verfahren\n",
             "Bemessungsschnittgrößen im Anschlussblech 2\n",
             "Normalkraft  N╬\\Ed╬r = 100.00 kN\n",
             "Biegemoment senkrecht zur Nahtachse  M╬\\s,Ed╬r = 1.50 kNm\n",
         })
        EXPECT_TRUE(Has(text, line)) << line;
    EXPECT_FALSE(Has(text, "Querkraft"));
}

// ---- Input check kept within a joint computation ----------------------------------

TEST_F(Weld_Connection_Test, SilentInputCheckKeptOnlyForTheSameInput) {
    // Each case checked fresh (no computation open) and then twice within
    // one: the kept check leaves the record as the fresh one does, and a
    // changed input is checked anew.  Fillet a = 5 mm, l_w = 200 mm, full
    // size: l_eff = 200 mm; penetration e = 4 mm on both sides of a 10 mm
    // plate is cut to (t2 - 3 mm)/2 = 3.5 mm; a 0.5 mm plate fails the
    // thickness (t < 1 mm) before l_eff is reached.
    struct Case {
        const char* name;
        double l_w, e, t2;
        int result;
        double l_eff;  // -7: left as it was
    } cases[] = {
        {"l_w 200", 200.0, 0.0, 10.0, 0, 200.0},       {"l_w 120", 120.0, 0.0, 10.0, 0, 120.0},
        {"penetration", 200.0, 4.0, 10.0, 0, 200.0},   {"thin plate", 200.0, 0.0, 0.5, 1, -7.0},
        {"l_w 200 again", 200.0, 0.0, 10.0, 0, 200.0},
    };
    auto input = [&](const Case& k) {
        Weld_Connection c = Fillet_Connection(&sf_, 100e3);
        c.seam.l_w = k.l_w;
        c.seam.e = k.e;
        c.plate2.t = k.t2;
        c.l_eff = -7.0;
        return c;
    };
    // Fresh: no computation open, nothing kept.
    Weld_Connection fresh[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        fresh[i] = input(cases[i]);
        EXPECT_EQ(Weld_Connection_Check_Input(&fresh[i], nullptr, 0, 0), cases[i].result)
            << cases[i].name;
        EXPECT_EQ(fresh[i].l_eff, cases[i].l_eff) << cases[i].name;
    }
    EXPECT_DOUBLE_EQ(fresh[2].seam.e, 3.5);
    // Within one computation, every case twice (the second round served from
    // what the first kept, "l_w 200 again" already in the first).
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            Weld_Connection kept = input(cases[i]);
            EXPECT_EQ(Weld_Connection_Check_Input(&kept, nullptr, 0, 0), cases[i].result)
                << cases[i].name;
            EXPECT_EQ(std::memcmp(&kept, &fresh[i], sizeof kept), 0)
                << cases[i].name << ", round " << round;
        }
    }
    Memo_Scope_End();
}

}  // namespace
