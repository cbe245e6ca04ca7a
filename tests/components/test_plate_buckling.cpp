/*
 * Checks the plate buckling functions from the elastic critical stress up to complete
 * verifications. The first tests fix the building blocks (buckling factors, reduction factors,
 * shear lag) against closed formulas. The later ones run the effective width, shear resistance and
 * reduced stress checks and compare them with results put together from those blocks. The factor
 * eta lives in the annex parameters that NAD_Get_EC3 hands out, so a test that changes it has to
 * put it back. Print tests capture the output and search it for code page 850 text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad.h"
#include "components/plate_buckling.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

// A panel of thickness t, width b and length a in mm. The material values are written directly and
// no grade is looked up, so f_y stays 235 for every thickness and the expected values can be
// worked out by hand.
Plate Panel(double t, double b, double a) {
    Plate p;
    Plate_Init(&p);
    p.material.E = 210000.0;
    p.material.nu = 0.3;
    p.material.f_y = 235.0;
    p.t = t, p.b = b, p.l = a;
    return p;
}

}  // namespace

TEST(Plate_Buckling, K_Sigma_Of_Internal_And_Outstand_Panels) {
    const Plate p = Panel(10.0, 500.0, 1000.0);
    // The reference stress for k = 1. 0.91 is 1 - 0.3², and the panel gives about 75.9 N/mm².
    const double sigma_e = Buckling_Sigma_E(&p);
    EXPECT_NEAR(sigma_e, M_PI * M_PI * 210000.0 * 100.0 / (12.0 * 0.91 * 250000.0), 1e-9);
    double psi = 0;
    // The function returns the critical stress k sigma_E, so the quotient leaves the bare factor
    // k. The second argument is 1 for an internal panel and 0 for an outstand.
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 1, &psi, 100.0, 100.0, nullptr, 0) / sigma_e, 4.0,
                1e-12);
    EXPECT_DOUBLE_EQ(psi, 1.0);
    // Pure bending: 23.92 = 5.98 (1 - psi)² with psi = -1. The polynomial for smaller stress
    // gradients would give 7.81 + 6.29 + 9.78 = 23.88, so the test also fixes which branch owns
    // the boundary.
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 1, &psi, 100.0, -100.0, nullptr, 0) / sigma_e, 23.92,
                1e-12);
    EXPECT_DOUBLE_EQ(psi, -1.0);
    // Equal edge stresses take 0.578 / (psi + 0.34) = 0.431.
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 0, &psi, 100.0, 100.0, nullptr, 0) / sigma_e,
                0.578 / 1.34, 1e-12);
    // With the second edge stressed very slightly more, the other outstand formula applies and
    // gives 0.57 - 0.21 + 0.07 = 0.43. The tolerance is wider because psi is not exactly 1.
    EXPECT_NEAR(Buckling_Factor_K_Sigma(&p, 0, &psi, 99.9999, 100.0, nullptr, 0) / sigma_e, 0.43,
                1e-5);
}

TEST(Plate_Buckling, Rho_Limits) {
    // 0.673 and 0.748 are the slendernesses up to which internal and outstand panels stay
    // unreduced; both boundary values must still give exactly 1.
    EXPECT_DOUBLE_EQ(Buckling_Rho(1, nullptr, 0, 0.673, 1.0), 1.0);
    EXPECT_NEAR(Buckling_Rho(1, nullptr, 0, 0.8, 1.0), (0.8 - 0.22) / 0.64, 1e-12);
    EXPECT_DOUBLE_EQ(Buckling_Rho(0, nullptr, 0, 0.748, 1.0), 1.0);
    // An outstand loses 0.188 whatever psi is: (1 - 0.188) / 1² = 0.812.
    EXPECT_NEAR(Buckling_Rho(0, nullptr, 0, 1.0, 1.0), 0.812, 1e-12);
    Print_Capture out;
    Buckling_Rho(1, out.file(), 1, 0.8, 1.0);
    // The printed value belongs to the same case as above: 0.58 / 0.64 = 0.906.
    EXPECT_NE(out.Text().find("(┼╬\\p╬r-0.055╬/.╬r(3+©))/┼╬\\p╬r² = 0.906 ¾ 1"_cp),
              std::string::npos);
}

TEST(Plate_Buckling, Shear_Buckling) {
    const Plate square = Panel(10.0, 500.0, 500.0);
    // k_tau = 5.34 + 4 (b/a)²: the square panel gives 9.34 and the one twice as long 5.34 + 1 =
    // 6.34.
    EXPECT_NEAR(Buckling_K_Tau(&square, nullptr, 0) / Buckling_Sigma_E(&square), 9.34, 1e-12);
    const Plate longer = Panel(10.0, 500.0, 1000.0);
    EXPECT_NEAR(Buckling_K_Tau(&longer, nullptr, 0) / Buckling_Sigma_E(&longer), 6.34, 1e-12);
    EXPECT_EQ(Buckling_Lambda_W(&square, 0, nullptr, 0, 0.0005), 0.0);

    EC3_Params* ec3 = NAD_Get_EC3();
    // These parameters are shared with the other tests, so the old eta is kept and written back at
    // the end. A failing EXPECT does not leave the function, so the last line is still reached.
    const double kept = ec3->ec3_8.eta;
    ec3->ec3_8.eta = 1.2;
    // The plateau ends at 0.83 / eta = 0.692. A slenderness of 0.69 is just below it and gives eta
    // itself, which may exceed 1.
    EXPECT_DOUBLE_EQ(Buckling_Chi_W(0, nullptr, 0, 0.69), 1.2);
    EXPECT_NEAR(Buckling_Chi_W(0, nullptr, 0, 0.9), 0.83 / 0.9, 1e-12);
    // The first argument selects the end post. At 1.3 a rigid one gives 1.37 / (0.7 + 1.3) =
    // 0.685, a non-rigid one 0.83 / 1.3 = 0.638.
    EXPECT_NEAR(Buckling_Chi_W(1, nullptr, 0, 1.3), 1.37 / 2.0, 1e-12);
    EXPECT_NEAR(Buckling_Chi_W(0, nullptr, 0, 1.3), 0.83 / 1.3, 1e-12);
    ec3->ec3_8.eta = kept;
}

TEST(Plate_Buckling, Shear_Lag_Factors_Of_EN_1993_1_5_Table_3_1) {
    double kappa = 0;
    // kappa = 10 / 1000 = 0.01 is small enough for shear lag to be neglected, so the factor is 1.
    EXPECT_DOUBLE_EQ(Buckling_Panel_Factor(1, &kappa, 0.0, 10.0, 10.0, 1000.0), 1.0);
    EXPECT_DOUBLE_EQ(kappa, 0.01);
    // kappa = 0.5 lies in the middle range: 1 + 6.4 x 0.25 = 2.6 in the denominator for kind 1.
    EXPECT_NEAR(Buckling_Panel_Factor(1, &kappa, 0.0, 500.0, 10.0, 1000.0), 1.0 / 2.6, 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(2, nullptr, 0.0, 500.0, 10.0, 1000.0),
                1.0 / (1.0 + 6.0 * (0.5 - 1.0 / 1250.0) + 1.6 * 0.25), 1e-12);
    // Kind 0 multiplies the factor of kind 1 by 0.55 + 0.025 / kappa, here 0.55 + 0.05 = 0.6.
    EXPECT_NEAR(Buckling_Panel_Factor(0, nullptr, 0.0, 500.0, 10.0, 1000.0), 0.6 / 2.6, 1e-12);
    // At kappa = 1 the formulas for wide flanges apply, 1 / (5.9 kappa) for kind 1 and 1 / (8.6
    // kappa) for kind 2.
    EXPECT_NEAR(Buckling_Panel_Factor(1, nullptr, 0.0, 1000.0, 10.0, 1000.0), 1.0 / 5.9, 1e-12);
    EXPECT_NEAR(Buckling_Panel_Factor(2, nullptr, 0.0, 1000.0, 10.0, 1000.0), 1.0 / 8.6, 1e-12);
    // The third argument scales the width: 2 x 250 / 1000 gives kappa = 0.5 again. A 0 there, as
    // in the other calls, leaves the width unscaled.
    EXPECT_NEAR(Buckling_Panel_Factor(1, nullptr, 2.0, 250.0, 10.0, 1000.0), 1.0 / 2.6, 1e-12);
    // A zero length and an unknown kind both return 0, a value that no valid case above gives.
    EXPECT_EQ(Buckling_Panel_Factor(1, nullptr, 0.0, 500.0, 10.0, 0.0), 0.0);
    EXPECT_EQ(Buckling_Panel_Factor(3, nullptr, 0.0, 500.0, 10.0, 1000.0), 0.0);
}

namespace {

// Keeps the annex's eta and sets it for one test.
class Eta_Scope {
  public:
    // The old value is read in the member initialiser, before the body overwrites it; in the
    // opposite order the new eta would be kept and restored.
    explicit Eta_Scope(double eta) : kept_(NAD_Get_EC3()->ec3_8.eta) {
        NAD_Get_EC3()->ec3_8.eta = eta;
    }
    // Runs on each way out of the test, so a later test finds the former eta.
    ~Eta_Scope() { NAD_Get_EC3()->ec3_8.eta = kept_; }

  private:
    double kept_;
};

// lambda_p and rho of the 10 x 500 mm S235 panel in pure compression.
double Rho_Of_Panel(const Plate& p) {
    // Takes k = 4 and the formula for internal panels without a cap at 1, so it holds for slender
    // panels only. Here lambda is about 0.880 and rho about 0.852.
    const double lambda = std::sqrt(235.0 / (4.0 * Buckling_Sigma_E(&p)));
    return (lambda - 0.22) / (lambda * lambda);
}

}  // namespace

TEST(Plate_Buckling_Checks, Effective_Width) {
    const Plate p = Panel(10.0, 500.0, 1000.0);
    // The start values of -1 cannot be results, so they show whether the outputs were written.
    double b_e1 = -1, b_t = -1;
    // Tension only: the full width, nothing of it in compression.
    EXPECT_DOUBLE_EQ(Buckling_Effective_Width_Check(&p, 2, 0.0, 1, -50.0, -20.0, 0, 1.0, &b_e1,
                                                    &b_t, nullptr, 0),
                     500.0);
    EXPECT_DOUBLE_EQ(b_t, 0.0);
    // Uniform compression: rho b, half of it at each edge.
    const double b_c = Buckling_Effective_Width_Check(&p, 2, 0.0, 1, 100.0, 100.0, 0, 1.0, &b_e1,
                                                      &b_t, nullptr, 0);
    // About 0.852 x 500 = 426 mm, with 213 mm at each edge.
    EXPECT_NEAR(b_c, Rho_Of_Panel(p) * 500.0, 1e-9);
    EXPECT_NEAR(b_e1, b_c / 2.0, 1e-9);
    // The column-like step changes nothing for a long panel (sigma_cr,c below 1 N/mm²)
    // nor for a short one whose sigma_cr,p is at least twice sigma_cr,c.
    const Plate slender = Panel(10.0, 500.0, 5000.0);
    const Plate stocky = Panel(10.0, 500.0, 600.0);
    // For 5000 mm sigma_cr,c is 75.9 / 100 = 0.76 N/mm²; for 600 mm it is 52.7, while sigma_cr,p
    // is 303.7, a ratio of 5.76. Both panels must therefore give the plate value b_c although the
    // column-like step is switched on.
    for (const Plate* q : {&slender, &stocky})
        EXPECT_NEAR(Buckling_Effective_Width_Check(q, 2, 0.0, 1, 100.0, 100.0, 1, 1.0, nullptr,
                                                   nullptr, nullptr, 0),
                    b_c, 1e-9);
    // Bending: psi = -1, b_c = rho b / 2, b_t = b / 2.
    Buckling_Effective_Width_Check(&p, 2, 0.0, 1, 100.0, -100.0, 0, 1.0, &b_e1, &b_t, nullptr, 0);
    EXPECT_DOUBLE_EQ(b_t, 250.0);
}

TEST(Plate_Buckling_Checks, Shear_Resistance_Of_A_Web_With_Flanges) {
    Eta_Scope eta(1.0);
    const Plate web = Panel(8.0, 500.0, 1000.0);
    // One flange carries 200 x 15 x 235 = 705 kN, both together 1410 kN, which the axial force of
    // 3000 kN further down exceeds.
    const Plate flange = Panel(15.0, 200.0, 1000.0);
    const double V_pl = 235.0 * 500.0 * 8.0 / std::sqrt(3.0);
    // The returned value is used as the reduction factor of the web, the one that V_bw is compared
    // with.
    const double chi = Buckling_Lambda_W(&web, 0, nullptr, 0, 1.0);
    double V_bw = 0;
    // The flanges are used up by the moment: web only.
    const double M_f = 200.0 * 15.0 * 235.0 * 515.0;
    // The moment equals the flanges' own capacity, 705 kN x 515 mm = 363 kNm, so the term 1 - (M /
    // M_f)² vanishes and the web is left alone.
    EXPECT_NEAR(
        Buckling_Shear_Resistance(&web, &flange, &flange, 0, 0.0, M_f, 1.0, 1.1, &V_bw, nullptr, 0),
        std::min(chi, 1.0) * V_pl / 1.1, 1e-6);
    EXPECT_NEAR(V_bw, chi * V_pl / 1.1, 1e-6);
    // An axial force beyond the flanges' capacity leaves no flange moment.
    EXPECT_NEAR(Buckling_Shear_Resistance(&web, &flange, &flange, 0, 3.0e6, 0.0, 1.0, 1.1, &V_bw,
                                          nullptr, 0),
                std::min(chi, 1.0) * V_pl / 1.1, 1e-6);
    // Without moment the flanges add V_bf,Rd up to eta V_pl / gamma_M1.
    const Plate thin = Panel(5.0, 800.0, 2400.0);
    // This web is slender enough (chi_w about 0.47) to stay well below the plastic limit. That
    // leaves room for the flange share, which the strict comparison below needs.
    const double with_flanges = Buckling_Shear_Resistance(&thin, &flange, &flange, 0, 0.0, 0.0, 1.0,
                                                          1.1, &V_bw, nullptr, 0);
    EXPECT_GT(with_flanges, V_bw);
    EXPECT_LE(with_flanges, 235.0 * 800.0 * 5.0 / std::sqrt(3.0) / 1.1 + 1e-6);
}

TEST(Plate_Buckling_Checks, Reduced_Stress_Method) {
    Eta_Scope eta(1.0);
    Plate p = Panel(10.0, 500.0, 1000.0);
    // Tension at both edges and no shear: there is nothing to buckle, and the utilisation is
    // exactly 0.
    EXPECT_EQ(Buckling_Reduced_Stress_Check(&p, 500.0, 1, -10.0, -10.0, 0.0, 0, 1.1, nullptr, 0),
              0.0);
    // Compression only: sigma_Ed / (rho f_y / gamma_M1).
    EXPECT_NEAR(Buckling_Reduced_Stress_Check(&p, 500.0, 1, 100.0, 100.0, 0.0, 0, 1.1, nullptr, 0),
                100.0 * 1.1 / (Rho_Of_Panel(p) * 235.0), 1e-9);
    // Shear only, chi_w = eta: sqrt(3) tau_Ed / (f_y / gamma_M1).
    Print_Capture out;
    // Without normal stress and with chi_w at its plateau the result is 1.732 x 50 x 1.1 / 235 =
    // 0.405.
    const double U =
        Buckling_Reduced_Stress_Check(&p, 500.0, 1, 0.0, 0.0, 50.0, 0, 1.1, out.file(), 1);
    EXPECT_NEAR(U, std::sqrt(3.0) * 50.0 * 1.1 / 235.0, 1e-9);
    // The check gets the plate by pointer and the width separately; the caller's plate must keep
    // its own width.
    EXPECT_DOUBLE_EQ(p.b, 500.0);
    EXPECT_NE(out.Text().find("╬_Schubbeulen"_cp), std::string::npos);
}

TEST(Plate_Buckling_Checks, Shear_Resistance_Print_Shows_Both_Contributions) {
    Eta_Scope eta(1.2);
    const Plate web = Panel(5.0, 800.0, 2400.0);
    const Plate flange = Panel(15.0, 200.0, 2400.0);
    Print_Capture out;
    double V_bw = 0;
    const double V_b = Buckling_Shear_Resistance(&web, &flange, &flange, 0, 0.0, 0.0, 1.0, 1.1,
                                                 &V_bw, out.file(), 2);
    const std::string text = out.Text();
    EXPECT_NE(text.find("Beitrag des Stegs:"), std::string::npos);
    EXPECT_NE(text.find("Flansch 2: t╬\\f╬r = 15.0 mm"_cp), std::string::npos);
    char line[80];
    std::snprintf(line, sizeof line, "└╬\\M1╬r) = %.2lf kN", V_bw * 0.001);
    // The line is formatted in UTF-8 with the value turned from N into kN, then converted, because
    // the captured text is in code page 850.
    EXPECT_NE(text.find(cp850::From_Utf8(line).value()), std::string::npos);
    EXPECT_GT(V_b, V_bw);
}

TEST(Plate_Buckling_Checks, Column_Like_Slenderness_Line_Shows_The_Formula_Of_Its_Value) {
    // lambda = a / (i lambda_1), i = t / 12^0.5, lambda_1 = pi (E / f_y)^0.5 = 93.91
    // (EN 1993-1-5 4.5.3(3), the plate without stiffeners), whatever the
    // class: at sigma = f_y, t = 10 mm: c/t = 50 > 42 eps (class 4),
    // lambda = 3.689; t = 20 mm: c/t = 25 (class 1), lambda = 1.844.
    struct Case {
        double t;
        const char* form;
        const char* value;
    };
    const Case cases[] = {
        {10.0, "Schlankheitsgrad ┼ = L╬\\cr╬r / (i╬/.╬r┼╬\\1╬r)", " = 3.689"},
        {20.0, "Schlankheitsgrad ┼ = L╬\\cr╬r / (i╬/.╬r┼╬\\1╬r)", " = 1.844"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Plate p = Panel(c.t, 500.0, 1000.0);
        Print_Capture out;
        // The edge stress equals f_y, and the 1 after it switches on the column-like step whose
        // line is examined.
        Buckling_Effective_Width_Check(&p, 2, 0.0, 1, 235.0, 235.0, 1, 1.0, nullptr, nullptr,
                                       out.file(), 2);
        const std::string text = out.Text();
        const std::string line = cp850::From_Utf8(std::string(c.form) + c.value).value();
        EXPECT_NE(text.find(line), std::string::npos) << text;
        // The form with the area ratio must not appear for either thickness, whatever class the
        // panel falls into.
        EXPECT_EQ(text.find("A╬\\eff╬r/A╬\\p╬r"_cp), std::string::npos) << text;
    }
}

TEST(Plate_Buckling_Checks, Reduced_Stress_Level_2_Shows_The_Load_Factor_Formulas) {
    Eta_Scope eta(1.0);
    struct Case {
        double sigma, tau;
        const char* alpha_ult;
    };
    // A stress of zero drops out of the printed formula together with its term. With 100 and 50
    // N/mm² the root is sqrt(100² + 3 x 50²) / 235 = 0.563, a load factor of 1.776.
    const Case cases[] = {
        {100.0, 50.0, " = 1 / ((╠╬\\Ed╬r/f╬\\y╬r)²+3╬/.╬r(Í╬\\Ed╬r/f╬\\y╬r)²)╬/1/2╬r = "},
        {0.0, 50.0, " = 1 / (3╬/.╬r(Í╬\\Ed╬r/f╬\\y╬r)²)╬/1/2╬r = "},
        {100.0, 0.0, " = 1 / ((╠╬\\Ed╬r/f╬\\y╬r)²)╬/1/2╬r = "},
    };
    // This formula is expected in full in all three cases, also where one of the stresses is zero.
    const std::string alpha_cr =
        cp850::From_Utf8(
            "║╬\\cr╬r = 1 / ((1+©)/(4╬/.╬r║╬\\cr,x╬r)+(((1+©)/(4╬/.╬r║╬\\cr,x╬r))²+(1-©)/"
            "(2╬/.╬r║╬\\cr,x╬r²)+1/║╬\\cr,Í╬r²)╬/1/2╬r = ")
            .value();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha_ult);
        Plate p = Panel(10.0, 500.0, 1000.0);
        Print_Capture out;
        Buckling_Reduced_Stress_Check(&p, 500.0, 1, c.sigma, c.sigma, c.tau, 0, 1.1, out.file(), 2);
        const std::string text = out.Text();
        EXPECT_NE(text.find("║╬\\ult╬r"_cp + cp850::From_Utf8(c.alpha_ult).value()),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(alpha_cr), std::string::npos) << text;
    }
}
