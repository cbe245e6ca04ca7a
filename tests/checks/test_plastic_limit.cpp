// Plastic limit of thin-walled sections under shear, normal force and
// bending, checked against hand calculations on a plate (f_y = 23.5 kN/cm²),
// and its print-list report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "checks/section_plastic_link.h"
#include "platform/cp850.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_model.h"
#include "sections/composite/xmasque_strain.h"
#include "sections/plastic/plo.h"
#include "sections/request/dwqb_composite.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// Checks the load factors, flags and per-line rows from PLO_Calc against closed-form values, and
// the printed report against expected text. Most tests build a section in the global DWQB model,
// run DWQB_Calc, and then call the fixture's Calc, which fills result and rows. Report tests print
// into a temporary file and compare its text, one of them from a result filled by hand. Since the
// model and the outline option are global, the fixture resets both around each test.
constexpr double kFy = 23.5;
constexpr double kSqrt3 = 1.7320508075688772;

// Owns the rows that PLO_Calc hands back through their address. One test may call Calc several
// times, and result and rows then describe the latest call.
class Plastic_Limit : public ::testing::Test {
  protected:
    void SetUp() override {
        Register_Section_Plastic_Limit();
        DWQB_Init_Model();
        DWQB_Outline_Option = 1;
    }
    void TearDown() override {
        // The pointer is still null here in a test that never calls Calc or whose calculation
        // fails.
        PLO_Free_Rows(rows);
        DWQB_Outline_Option = 0;
        DWQB_Init_Model();
    }
    // Plate 20 cm high (along z) and 1 cm thick: A = 20 cm², N_pl = 470 kN,
    // W_pl = 100 cm³.
    static void Plate() {
        DWQB_Add_Node(1, 0, -10);
        DWQB_Add_Node(2, 0, 10);
        DWQB_Add_Line_Const(1, 1, 2, 1);
        // A fatal assertion leaves only this helper, so the calling test still runs on after a
        // failed section calculation.
        ASSERT_EQ(DWQB_Calc(), 0);
    }
    // Returns 1 on success and 0 on failure. With s null, PLO_Calc gets no settings and uses its
    // own.
    int Calc(const Section_Force_Vector& F, const PLO_Settings* s = nullptr) {
        return PLO_Calc(&F, &material, s, &result, &rows);
    }
    PLO_Material material{0, {kFy, 21000, 0, 0, 0}, 1.0};
    PLO_Result result{};
    PLO_Rows* rows = nullptr;
};

// Consumes the stream: it is closed here, so a caller needs a new temporary file for the next
// report. The rewind is needed because printing leaves the position at the end.
std::string Written(FILE* f) {
    std::string text;
    std::rewind(f);
    // c must be an int, so that EOF stays distinct from the code page bytes above 127.
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
}

}  // namespace

TEST_F(Plastic_Limit, PlateAgainstHandCalculations) {
    Plate();
    const double A = 20, N_pl = A * kFy, M_pl = 100 * kFy;
    struct Case {
        const char* what;
        Section_Force_Vector F;
        double f_tau, f_sigma;
    };
    // N with V in the plate's plane: fixed point lambda = a / sqrt(1 + a² u²)
    // with a = N_pl / N and u = sqrt(3) V / (A f_y).
    const double a = N_pl / 200, u = kSqrt3 * 100 / (A * kFy);
    // At factor lambda the shear leaves N_pl sqrt(1 - (lambda u)²) for the normal force; setting
    // this equal to lambda N gives the formula. Here a = 2.35, u = 0.3685 and a u = 0.866, so
    // lambda = 2.35 / sqrt(1.75) = 1.776.
    const double lambda = a / std::sqrt(1 + a * a * u * u);
    const Case cases[] = {
        {"pure N", {-100, 0, 0, 0, 0, 0, 0, 0}, 100000, N_pl / 100},
        {"pure M_y", {0, 0, 0, 0, 1000, 0, 0, 0}, 100000, M_pl / 1000},
        {"N with V_z", {-200, 0, 100, 0, 0, 0, 0, 0}, lambda, lambda},
    };
    // The combined case must stay last, because the checks after the loop read its result and
    // rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Calc(c.F), 1);
        EXPECT_TRUE(result.flags & PLO_VALID);
        EXPECT_TRUE(result.flags & PLO_PRINT_FACTORS);
        EXPECT_TRUE(result.flags & PLO_NO_WARPING);  // a plate does not warp
        EXPECT_NEAR(result.f_tau, c.f_tau, 0.002 * c.f_tau);
        EXPECT_NEAR(result.f_sigma, c.f_sigma, 0.002 * c.f_sigma);
        // The smaller factor governs: pure M_y gives 1 / 2.35 = 0.426.
        EXPECT_NEAR(result.U, 1 / std::fmin(c.f_tau, c.f_sigma), 0.002);
    }
    // The limit forces of the last case: lambda times the given ones.
    EXPECT_NEAR(result.N, -200 * result.f_sigma, 0.5);
    // V_z is the given force times f_tau up to rounding, whereas N is allowed 0.5 kN on about 355
    // kN.
    EXPECT_NEAR(result.V_z, 100 * result.f_tau, 1e-9);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count, 1);
    EXPECT_EQ(rows->rows[0].number, 1);
    EXPECT_NEAR(rows->rows[0].area, A, 1e-9);
    // The row holds the utilisation under the given forces, 0.3685, not the one at the limit load.
    EXPECT_NEAR(rows->rows[0].stress.U_tau, u, 1e-9);
}

TEST_F(Plastic_Limit, ShearOnlyAndNoShear) {
    Plate();
    const double u = kSqrt3 * 100 / (20 * kFy);
    // No normal forces but shear: one evaluation, zero-force result.
    ASSERT_EQ(Calc({0, 0, 100, 0, 0, 0, 0, 0}), 1);
    // Compares the whole flag word, so one additional bit set by the calculation fails the test.
    EXPECT_EQ(result.flags, 0x1011011);
    EXPECT_NEAR(result.f_tau, 1 / u, 1e-9);
    EXPECT_NEAR(result.U, u, 1e-9);
    EXPECT_NEAR(result.V_z, 100 / u, 1e-6);
    // No shear: f_tau = 100 / tol, limit shear forces stay 0.
    ASSERT_EQ(Calc({100, 0, 0, 0, 0, 0, 0, 0}), 1);
    EXPECT_TRUE(result.flags & PLO_NO_SHEAR);
    EXPECT_EQ(result.f_tau, 100000);
    EXPECT_EQ(result.V_y, 0);
    EXPECT_EQ(result.V_z, 0);
    EXPECT_EQ(result.T, 0);
}

TEST_F(Plastic_Limit, NoIterationEvaluatesOnceAtTheReducedFactor) {
    Plate();
    // u_tau = 0.25: lambda = 1 / 0.25 = 4, reduced to 1 + (2 - 1) / 2 = 1.5.
    const double V = 0.25 * 20 * kFy / kSqrt3;
    PLO_Settings s{};
    s.flags = PLO_SET_NO_ITERATION;
    s.tolerance = 0.001;
    s.L = 100;
    // The counter keeps running across calculations, so only the difference counts.
    const int32_t before = PLO_Evaluation_Count();
    ASSERT_EQ(Calc({-100, 0, V, 0, 0, 0, 0, 0}, &s), 1);
    EXPECT_EQ(PLO_Evaluation_Count() - before, 1);
    // Iterating would reach 4.7 / sqrt(1 + (4.7 * 0.25)²) = 3.05; staying at 1.5 shows that the
    // single evaluation was kept.
    EXPECT_NEAR(result.f_tau, 1.5, 1e-9);
    EXPECT_TRUE(result.flags & PLO_NO_ITERATION);
    // f_sigma = N_pl sqrt(1 - (1.5 * 0.25)²) / N.
    EXPECT_NEAR(result.f_sigma, 4.7 * std::sqrt(1 - 0.375 * 0.375), 0.01);
}

TEST_F(Plastic_Limit, WarpingCountsAboveTheLengthCriterion) {
    struct Case {
        const char* what;
        bool i_section;
        int32_t flags;
        bool warping;
    };
    const Case cases[] = {
        {"plate", false, 0, false},
        {"I section", true, 0, true},
        {"I section, never", true, PLO_SET_NO_WARPING, false},
        {"plate, always", false, PLO_SET_WARPING, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's nodes and lines from the global model.
        DWQB_Init_Model();
        if (c.i_section) {
            dwqb_test::I_Section(30, 30, 1, 2, 0);
        } else {
            DWQB_Add_Node(1, 0, -10);
            DWQB_Add_Node(2, 0, 10);
            DWQB_Add_Line_Const(1, 1, 2, 1);
        }
        ASSERT_EQ(DWQB_Calc(), 0);
        DWQB_Section_Values& v = DWQB_Global_Section.values;
        // Without a forcing flag, first makes sure that the section itself lies on the expected
        // side of the criterion. The 100 * 100 has to follow s.L below.
        if (!(c.flags & (PLO_SET_NO_WARPING | PLO_SET_WARPING))) {
            EXPECT_EQ(DWQB_Value(v, 30) > DWQB_Value(v, 9) * 100 * 100 / 2400000, c.warping);
        }
        PLO_Settings s{};
        s.flags = c.flags;
        // Angle and reference point come from the calculated section, so they can be read only
        // after DWQB_Calc.
        s.angle = v.alpha;
        s.y_r = v.y_s;
        s.z_r = v.z_s;
        s.tolerance = 0.001;
        s.L = 100;
        ASSERT_EQ(Calc({100, 0, 0, 0, 0, 0, 0, 0}, &s), 1);
        // The flag is inverted: a clear bit means that warping was counted.
        EXPECT_EQ((result.flags & PLO_NO_WARPING) == 0, c.warping);
    }
}

TEST_F(Plastic_Limit, FailureLeavesTheSettingsAsTheyWere) {
    Plate();
    Composite_Section_Model* model = DWQB_Mask_For_Law(material.law);
    ASSERT_NE(model, nullptr);
    const int32_t mode = XMasque_Set_Mode(0x10000) ? 0x10000 : XMasque_Get_Mode();
    // Sets a known mode, so that the check after the failed calculation can detect a change left
    // behind.
    XMasque_Set_Mode(0x10000);
    XMasque_Options before{};
    XMasque_Get_Options(model, &before);
    double factors[4];
    XMasque_Get_Law_Factors(factors);
    // A force that no strain state carries: the evaluation at 0 fails after
    // the warping settings were changed.
    const double nan = std::nan("");
    EXPECT_EQ(Calc({nan, 0, 0, 0, nan, 0, 0, 0}), 0);
    EXPECT_EQ(result.U, -1.0);
    // PLO_VALID is set even after a failure, so callers must go by the return value or U = -1.
    EXPECT_EQ(result.flags, PLO_VALID);
    EXPECT_EQ(rows, nullptr);
    EXPECT_EQ(XMasque_Get_Mode(), 0x10000);
    XMasque_Options after{};
    XMasque_Get_Options(model, &after);
    EXPECT_EQ(after.word, before.word);
    double now[4];
    XMasque_Get_Law_Factors(now);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(now[k], factors[k]);
    XMasque_Set_Mode(mode);
}

TEST_F(Plastic_Limit, ReportWithoutValidResultPrintsOnlyTheLoadFactors) {
    PLO_Result r{};
    r.flags = PLO_PRINT_FACTORS | PLO_NO_SHEAR;
    r.f_sigma = 2;
    r.U = 0.5;
    FILE* f = std::tmpfile();
    ASSERT_EQ(PLO_Print_Limit_Stresses(f, nullptr, "", nullptr, &r, nullptr), 1);
    EXPECT_EQ(Written(f),
              std::string("Keine Schubspannungen vorhanden.\n"
                          "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
                          "Ausnutzung:  U╬\\╠,pl╬r = 0.500\n"_cp));
    r.flags = PLO_NO_SHEAR;  // no report bit: nothing at all
    f = std::tmpfile();
    PLO_Print_Limit_Stresses(f, nullptr, "", nullptr, &r, nullptr);
    EXPECT_EQ(Written(f), "");
}

TEST_F(Plastic_Limit, ReportOfAnISection) {
    // I 30 x 30, web 1, flanges 2 (centre lines): the web outline holds
    // A_w = 27 cm², so V_z = 150 kN uses it up at
    // f_tau = A_w f_y / (sqrt(3) V_z) = 2.442 and U = 0.410, before the
    // flanges reach N and M_y (f_sigma about 2.79 by hand).
    dwqb_test::I_Section(30, 30, 1, 2, 0);
    ASSERT_EQ(DWQB_Calc(), 0);
    const Section_Force_Vector F{300, 0, 150, 0, 10000, 0, 0, 0};
    ASSERT_EQ(Calc(F), 1);
    const double f_tau = 27 * kFy / (kSqrt3 * 150);
    EXPECT_NEAR(result.f_tau, f_tau, 0.001 * f_tau);
    EXPECT_NEAR(result.f_sigma, 2.79, 0.01);
    ASSERT_NE(rows, nullptr);
    FILE* f = std::tmpfile();
    ASSERT_EQ(PLO_Print_Limit_Stresses(f, nullptr, "", &F, &result, rows), 1);
    const std::string text = Written(f);
    // Each line is searched for on its own, so neither the order nor the text in between is
    // checked. Stresses print in MN/m², ten times the kN/cm² value: 23.5 becomes 235.00.
    for (const char* line : {
             "Grenzvergleichsspannungen des Querschnitts (plast.):  ╠╬\\V,min╬r = 235.00 "
             "MN/m╬/2╬r, ╠╬\\V,max╬r = 235.00 MN/m╬/2╬r\n"_cp,
             "Grenzschubspannungen des Querschnitts (plast.):  Í╬\\min╬r = 15.30 MN/m╬/2╬r, "
             "Í╬\\max╬r = 135.66 MN/m╬/2╬r\n"_cp,
             "Lastfaktor der Schubspannungen (plast.): f╬\\Í,pl╬r = 2.442\n"_cp,
             "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.789\n"_cp,
             "\nAusnutzung:  U╬\\╠,pl╬r = 0.410\n"_cp,
             "  1:  ╠╬\\min╬r = -3.32,  ╠╬\\max╬r = 3.32,  Í = 135.66,  ╠╬\\V,min╬r = 235.00,  "
             "╠╬\\V,max╬r = 235.00\n"_cp,
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(Plastic_Limit, WeldRowPrintsItsShearValue) {
    Plate();
    ASSERT_EQ(Calc({0, 0, 100, 0, 0, 0, 0, 0}), 1);
    ASSERT_NE(rows, nullptr);
    // Turns the plate's row into a weld after the calculation, so only the printing sees the
    // changed kind.
    rows->rows[0].kind = 1;
    FILE* f = std::tmpfile();
    PLO_Print_Limit_Stresses(f, nullptr, "", nullptr, &result, rows);
    const std::string text = Written(f);
    char line[80];
    // The row's tau belongs to the given load; f_tau raises it to the limit and 10 converts the
    // unit. With 100 / 20 = 5 kN/cm² and f_tau = 2.7135 this prints 135.68, which is f_y /
    // sqrt(3).
    std::snprintf(line, sizeof line, "  1:  Schweissnaht:  %s = %.2f\n", "Í"_cp,
                  result.f_tau * 10 * rows->rows[0].stress.tau);
    EXPECT_NE(text.find(line), std::string::npos) << text;
}
