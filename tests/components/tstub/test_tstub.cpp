/*
 * Checks the equivalent T-stub in tension: resistance by failure mode, effective lengths and
 * geometric premises. A Stub fixture sets up flange, bolts, distances and given lengths; a test
 * changes single fields, runs TStub_Resistance and reads the results back from the same record.
 * Inputs are mostly chosen backwards, so that each mode comes out at a round force and the
 * governing one is known. Printed blocks are captured and searched for code page 850 text. Loads
 * are optional, and without them the resistance alone is determined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "components/tstub/tstub.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A T-stub with given lengths on an S235 flange and M20 8.8 bolts (not
// preloaded): F_t,Rd = 0.9 800 245 / 1.25 = 141.12 kN.  m = 40, e_min = 50.
struct Stub {
    Safety_Factors sf{};
    TStub t{};
    // Lengths and distances are in mm; n_sr is the number of bolts in a row.
    Stub(double t_f, double l_1, double l_2, int n_sr = 2) {
        sf.gamma_M0 = 1.0;
        sf.gamma_M2 = 1.25;
        sf.gamma_M7 = 1.1;
        TStub_Init(&t);
        // The T-stub points to the fixture's own factors, so a test may still change s.sf after
        // construction and the next calculation sees it. A copied Stub would go on pointing to the
        // factors of the original.
        t.safety_factors = &sf;
        Material_Init_Default(&t.flange.material);
        t.flange.t = t_f;
        Bolt_Init(&t.bolt);
        t.bolt.size = 6;   // M20
        t.bolt.grade = 5;  // 8.8
        // Derives the bolt's values from size and grade, so it has to follow both and must be
        // repeated when a test changes the bolt.
        Bolt_Check(&t.bolt, nullptr, 0);
        t.n_sr = n_sr;
        // The two sums of effective lengths are taken as given here, which lets a test set the
        // plastic moments directly.
        t.lengths_given = 1;
        t.sum_l_eff_1 = l_1;
        t.sum_l_eff_2 = l_2;
        t.e = t.e_min = 50.0;
        t.m = t.m_R = 40.0;
    }
    // M_pl,Rd = 0.25 l t_f² f_y / gamma_M0.
    double M(double l) const { return 0.25 * l * t.flange.t * t.flange.t * 235.0; }
    // Sets up a single load. The record holds the force per bolt, so the total is divided by n_sr:
    // 60 kN on two bolts is stored as 30 kN.
    void Load(double F_T_Ed) {
        t.loads = 1;
        t.summary = 1;
        t.F_t_Ed[0] = F_T_Ed / t.n_sr;
    }
};

constexpr double kF_t_Rd = 141120.0;

TEST(TStub_Resistance, No_Prying_Above_The_Limit_Elongation) {
    // The bolts are not preloaded and the limit elongation length decides against prying forces,
    // so modes 1 and 2 merge into a single one with 2 M_pl / m = 470 kN. The bolts govern with
    // 282.24 kN.
    Stub s(20.0, 400.0, 400.0);
    Print_Capture out;
    EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 2, 0), 0);
    // L_b* = 8.8 m³ A_s n_b / (Σl_eff,1 t_f³) = 8.8 64000 245 / (400 8000)
    const double L_b_star = 8.8 * 64000.0 * 245.0 / (400.0 * 8000.0);
    // The limit comes to 43.1 mm; it is formatted as in the printout, so that rounding cannot
    // cause a mismatch.
    char line[64];
    std::snprintf(line, sizeof line, " = %.1lf mm", L_b_star);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Grenzdehnlänge L╬\\b╬r╬/*╬r = (8.8"_cp));
    EXPECT_TRUE(Has(text, line)) << line;
    EXPECT_TRUE(Has(text, "keine Abstützkräfte !"_cp));
    EXPECT_FALSE(Has(text, "Modus 2:"));
    EXPECT_FALSE(Has(text, "Verfahren\n"));
    // min(2 M_pl,1,Rd / m, ΣF_t,Rd)
    EXPECT_DOUBLE_EQ(s.t.F_T_Rd, std::min(2.0 * s.M(400.0) / 40.0, 2.0 * kF_t_Rd));
    EXPECT_DOUBLE_EQ(s.t.l_eff_R, 400.0);
}

TEST(TStub_Resistance, Preloaded_Bolts_Always_Take_The_Three_Modes) {
    Stub s(20.0, 400.0, 400.0);
    s.t.bolt.large_wrench = 1;  // HV set, 8.8: preloaded
    // Checked again because the preload is derived from the wrench size set just before.
    Bolt_Check(&s.t.bolt, nullptr, 0);
    ASSERT_TRUE(s.t.bolt.preloaded);
    Print_Capture out;
    EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 2, 0), 0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Abstützkräfte treten bei vorgespannten Schrauben immer auf !"_cp));
    EXPECT_TRUE(Has(text, "Berechnung mit dem Standard-Verfahren"));
    // n = min(e_min, 1.25 m) = 50; modes 1, 2, 3 of Table 6.2.
    const double M = s.M(400.0), F_t = s.t.bolt.A_s * 800.0 * 0.9 / 1.25;
    // With A_s = 245 mm² the modes give 940 kN, (18.8 + 14.112) kNm / 90 mm = 365.7 kN and 282.24
    // kN, so the bolts govern here too.
    const double F_1 = 4.0 * M / 40.0, F_2 = (2.0 * M + 50.0 * 2.0 * F_t) / 90.0;
    EXPECT_DOUBLE_EQ(s.t.F_T_Rd, std::min({F_1, F_2, 2.0 * F_t}));
}

// Alternative method of Table 6.2 with preloaded M20 bolts: e_w = d_w/4 =
// 37/4 = 9.25, n = min(50, 1.25 40) = 50, M_pl,1,Rd = 0.25 400 20² 235 =
// 9.40 kNm and a 10 mm backing plate M_bp,Rd = 0.25 400 10² 235 = 2.35 kNm:
// F_T,1,Rd = ((8 50 - 2 9.25) 9.40e6 + 4 50 2.35e6) / (2 40 50 - 9.25 90)
// = 4056.1e6 / 3167.5 = 1280.54 kN on a column flange; without the backing
// plate 3586.1e6 / 3167.5 = 1132.15 kN.  Σl_eff,2 within 0.1 mm
// of Σl_eff,1 gives one plastic-moment line for both modes.
TEST(TStub_Resistance, Alternative_Method_Backing_Plate_And_Moment_Lines) {
    // 400.05 is within 0.1 mm of the first length and gives one moment line, 400.2 gives two. The
    // backing plate changes the formula as well as the value of mode 1.
    const struct {
        int backing;
        double l_2;
        const char* F_1;
        bool one_line;
    } cases[] = {
        {1, 400.05,
         "F╬\\T,1,Rd╬r = ((8╬/.╬rn-2╬/.╬re╬\\w╬r)╬/.╬rM╬\\pl,1,Rd╬r+4╬/.╬rn╬/.╬rM╬\\bp,Rd╬r) / "
         "(2╬/.╬rm╬/.╬rn-e╬\\w╬r╬/.╬r(m+n)) = 1280.54 kN\n"_cp,
         true},
        {1, 400.2, " = 1280.54 kN\n", false},
        {0, 400.05,
         "F╬\\T,1,Rd╬r = ((8╬/.╬rn-2╬/.╬re╬\\w╬r)╬/.╬rM╬\\pl,1,Rd╬r) / "
         "(2╬/.╬rm╬/.╬rn-e╬\\w╬r╬/.╬r(m+n)) = 1132.15 kN\n"_cp,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.F_1);
        Stub s(20.0, 400.0, c.l_2);
        s.t.bolt.large_wrench = 1;  // HV set, 8.8: preloaded, the modes always
        Bolt_Check(&s.t.bolt, nullptr, 0);
        // The expected forces rest on e_w = 37 / 4, so another diameter would make the checks
        // below meaningless.
        ASSERT_DOUBLE_EQ(s.t.bolt.d_p, 37.0);
        s.t.method = 1;
        s.t.backing = c.backing;
        s.t.t_bp = 10.0;
        Print_Capture out;
        EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 2, 0), 0);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Berechnung mit dem alternativen Verfahren"));
        // 9.25 is printed as 9.2, since the tie is rounded to the even digit; the forces are
        // calculated with the unrounded value.
        EXPECT_TRUE(Has(text, "d╬\\w╬r = d╬\\p╬r = 37.00 mm  ê  e╬\\w╬r = d╬\\w╬r/4 = 9.2 mm"_cp));
        EXPECT_TRUE(Has(text, c.F_1)) << text;
        EXPECT_EQ(Has(text, "für Modus 1+2:  M╬\\pl,Rd╬r"_cp), c.one_line) << text;
        EXPECT_EQ(Has(text, "für Modus 1:  M╬\\pl,1,Rd╬r"_cp), !c.one_line) << text;
        EXPECT_EQ(Has(text, "für Modus 2:  M╬\\pl,2,Rd╬r"_cp), !c.one_line) << text;
        EXPECT_EQ(Has(text, "Flanschverstärkung:  M╬\\bp,Rd╬r"_cp), c.backing == 1);
    }
}

TEST(TStub_Resistance, L_Stub_Halves_The_Resistance_And_Welds_Do_Not_Govern) {
    // gamma_M2 3.92: F_t,Rd = 45 kN, F_T,3,Rd = 90 kN; t_f 10: Σl_eff,1 for
    // F_T,1,Rd = 4 M_pl,1,Rd / m = 100 kN, Σl_eff,2 for F_T,2,Rd = 80 kN.
    const double l_1 = 1.0e6 / 5875.0, l_2 = 1.35e6 / 5875.0;
    // 5875 is the plastic moment per mm of length, 0.25 x 10² x 235. The second length gives mode
    // 2 = (2 x 1.35 kNm + 50 mm x 90 kN) / 90 mm = 80 kN, the smallest of the three modes.
    Stub s(10.0, l_1, l_2);
    s.sf.gamma_M2 = 3.92;
    s.t.l_stub = 1;
    // Throat for F_T,w,Rd = 2 f_vw,d a l_eff = 45 kN.
    s.t.stiffener_plate = s.t.flange;
    Plate_Check(&s.t.flange, nullptr, 0, kPlate_Material | kPlate_Thickness, "");
    const double f_vw = Weld_Shear_Strength(&s.t.flange, &s.t.flange, 3.92, nullptr, 0);
    // The throat is solved from the weld formula so that the weld carries exactly 45 kN, between
    // the halved 40 kN and the unhalved 80 kN. This shows that the weld is compared with the
    // halved resistance.
    s.t.a_st = 45000.0 / (2.0 * f_vw * l_1);
    Print_Capture out;
    EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 1, 0), 0);
    // Half of min(100, 80, 90) kN.
    EXPECT_NEAR(s.t.F_T_Rd, 40000.0, 1e-6);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert"_cp));
    EXPECT_TRUE(
        Has(text, "F╬\\T,Rd╬r = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = 40.00 kN"_cp));
    EXPECT_TRUE(Has(text, " = 45.00 kN  (‗ 40.00 kN, nicht maßgebend)"_cp));
}

TEST(TStub_Resistance, One_Bolt_In_The_Extended_Part) {
    // Kind 2 with F_T,Rd = F_T,1,Rd = 4 M_pl,1,Rd / m = 100 kN.
    Stub s(10.0, 1.0e6 / 5875.0, 300.0);
    s.t.lengths_given = 0;
    s.t.kind = kTStub_Extended_Part;
    s.t.e_1 = 50.0;
    s.t.m_1 = 40.0;
    s.t.flange.l = 200.0;
    s.t.one_bolt = 1;
    // Stored as 30 kN for each of the two bolts, the force that the check for a single bolt
    // prints.
    s.Load(60000.0);
    Print_Capture out;
    EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 1, 0), 0);
    EXPECT_NEAR(s.t.F_T_Rd, 100000.0, 1e-6);
    // 60 / 100 for the whole stub and 30 / 50 for the single bolt give the same 0.6, so both
    // checks agree.
    EXPECT_NEAR(s.t.U_max, 0.6, 1e-12);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "╬HNachweis für nur eine Schraube im Überstand"_cp));
    EXPECT_TRUE(Has(text, "1╬/.╬rF╬\\t,Ed╬r = 30.0 kN"_cp));
    EXPECT_TRUE(Has(text, "F╬\\T,Rd╬r/2 = 50.00 kN  ê  Ausnutzung U = 0.600"_cp));
    EXPECT_TRUE(Has(text, "Nachweis erbracht"));
}

// The verdict has a small tolerance: 282.38 kN against 282.24 kN still passes and is printed as
// 1.000, while 282.52 kN fails with 1.001.
TEST(TStub_Resistance, Utilisation_Just_Above_One_Counts_As_One) {
    // Bolts govern: F_T,Rd = 2 F_t,Rd = 282.24 kN.
    const struct {
        double U;
        int result;
        const char* printed;
    } cases[] = {{1.0005, 0, "U = 1.000"}, {1.001, 1, "U = 1.001"}};
    for (const auto& c : cases) {
        Stub s(20.0, 400.0, 400.0);
        // A first run without load fills in F_T_Rd, from which the load is then set as an exact
        // multiple.
        TStub_Resistance(&s.t, nullptr, 0, 0);
        s.Load(c.U * s.t.F_T_Rd);
        Print_Capture out;
        EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 1, 0), c.result) << c.U;
        EXPECT_DOUBLE_EQ(s.t.F_T_Rd, 2.0 * kF_t_Rd);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, c.printed)) << c.U;
        EXPECT_EQ(Has(text, "nicht ok"), c.result == 1) << c.U;
        EXPECT_EQ(Has(text, "Nachweis erbracht"), c.result == 0) << c.U;
    }
}

TEST(TStub_Resistance, Zero_Resistance_Under_Load_Fails) {
    Stub s(20.0, 400.0, 400.0);
    // Takes effect through the pointer in the T-stub although the bolt has already been checked.
    s.sf.gamma_M2 = 0.0;  // no bolt resistance
    s.Load(10000.0);
    Print_Capture out;
    EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 1, 0), 1);
    EXPECT_EQ(s.t.F_T_Rd, 0.0);
    // The lowest bit of the flags marks the failure, and a U_max of -1 stands for a utilisation
    // that could not be formed.
    EXPECT_EQ(s.t.result_flags & 1, 1);
    EXPECT_EQ(s.t.U_max, -1.0);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Nachweis wird nicht geführt"_cp));
    EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet"_cp));
}

TEST(TStub_Resistance, Missing_Flange_Is_A_Failure) {
    // As part of a component the missing flange is reported through the return value alone; the
    // flag stays clear and U_max stays 0. As a calculation of its own, the record carries both
    // marks as well.
    for (int component : {0, 1}) {
        Stub s(0.0, 400.0, 400.0);
        EXPECT_EQ(TStub_Resistance(&s.t, nullptr, 1, component), 1);
        EXPECT_EQ(s.t.result_flags & 1, component ? 0 : 1);
        EXPECT_EQ(s.t.U_max, component ? 0.0 : -1.0);
    }
}

TEST(TStub_Resistance, Block_At_Each_Detail_Level) {
    // Level 0 prints nothing inside a component but still gives the result line in a stand-alone
    // calculation. Level 1 adds the short heading and the minimum, level 2 the moments.
    const struct {
        int level, component;
        bool heading, detailed_heading, moments, result_line, min_text;
    } cases[] = {
        {0, 1, false, false, false, false, false},
        {0, 0, false, false, false, true, false},
        {1, 1, true, false, false, true, true},
        {2, 1, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        Stub s(20.0, 400.0, 400.0);
        Print_Capture out;
        EXPECT_EQ(TStub_Resistance(&s.t, out.file(), c.level, c.component), 0);
        const std::string text = out.Text();
        SCOPED_TRACE(c.level);
        // The short heading ends in a colon and the detailed one does not, so the two searches
        // cannot hit the same line. At level 2 the detailed heading replaces the short one.
        EXPECT_EQ(Has(text, "Grenzzugkraft des T-Stummelflanschs:"),
                  c.heading && !c.detailed_heading);
        EXPECT_EQ(Has(text, "╬HGrenzzugkraft des T-Stummelflanschs\n"_cp), c.detailed_heading);
        EXPECT_EQ(Has(text, "aufnehmbare plastische Momente:"), c.moments);
        EXPECT_EQ(Has(text, "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r"_cp),
                  c.result_line);
        EXPECT_EQ(Has(text, "= min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) = 282.24 kN"_cp), c.min_text);
    }
}

// Four bolts per row after Wagenknecht, between the flanges: n_1 = w = 50,
// n_2 = min(e_min, 1.25 m + n_1) = 50; 0.9 ΣF_t,Rd = 200 kN (gamma_M2 so
// that F_t,Rd = 55.56 kN) and F_T,4,Rd = 3.6 M_pl,1,Rd / (1.8 m + 0.8 n_1).
TEST(TStub_Resistance, Four_Bolts_Additional_Condition_Of_Mode_3) {
    // The additional condition governs in the first case (180 against 200 kN) and not in the
    // second (220 against 200 kN), yet its line must be printed in both.
    const struct {
        double F_4, expected;
        bool condition;
    } cases[] = {{180000.0, 180000.0, true}, {220000.0, 200000.0, true}};
    for (const auto& c : cases) {
        // The formula for F_T,4,Rd solved for the moment: 180 kN x 112 mm / 3.6 = 5.6 kNm, which
        // needs a length of 5.6e6 / 5875 = 953 mm.
        const double M_1 = c.F_4 * (1.8 * 40.0 + 0.8 * 50.0) / 3.6;
        Stub s(10.0, M_1 / 5875.0, 1200.0, 4);
        // 176400 N is 0.9 x 800 x 245, the bolt force before the partial factor; the factor
        // becomes 3.175.
        s.sf.gamma_M2 = 176400.0 / (200000.0 / 0.9 / 4.0);
        s.t.w = 50.0;
        Print_Capture out;
        EXPECT_EQ(TStub_Resistance(&s.t, out.file(), 2, 0), 0);
        EXPECT_NEAR(s.t.F_T_Rd, c.expected, 1e-6) << c.F_4;
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "F╬\\T,3,Rd╬r = 0.9╬/.╬r▓F╬\\t,Rd╬r = 200.00 kN"_cp));
        EXPECT_EQ(Has(text, "Zusatzbedingung (Modus 3 maßgebend)"_cp), c.condition);
    }
}

TEST(TStub_Resistance, Four_Bolts_Schmidt_Weighting_Factor) {
    Stub s(10.0, 300.0, 300.0, 4);
    s.t.four_bolt_method = 1;
    s.t.inner = s.t.stiffener = 1;
    // m_2 is set equal to m, so the same 40 mm stands in the weighting formula whichever distance
    // it reads.
    s.t.m_2 = 40.0;
    s.t.w = 30.0;
    EXPECT_EQ(TStub_Resistance(&s.t, nullptr, 0, 1), 0);
    // eta_F = 2 / (3 + (m / (m + w))³) with m_2 = m.
    EXPECT_NEAR(s.t.eta_F, 2.0 / (3.0 + std::pow(40.0 / 70.0, 3.0)), 1e-12);
    EXPECT_GT(s.t.F_T_Rd, 0.0);
}

// Rows of a group, m 40, e 50, p 60, no free end: end row πm+p and
// 2m+0.625e+0.5p, inner row 2p and p.
TEST(TStub_Effective_Lengths, Groups_Count_Every_Row) {
    const double pi = 3.141592653589793;
    const double cp_a = pi * 40.0 + 60.0, nc_a = 80.0 + 31.25 + 30.0;
    // Three rows split differently by kind: a column flange has one end row and two inner rows, an
    // end plate two end rows and one inner row. In numbers cp is 425.7 and 491.3, nc is 261.3 and
    // 342.5.
    const struct {
        int kind;
        double cp, nc;
    } cases[] = {
        {kTStub_Column_Flange, cp_a + 2 * 120.0, nc_a + 2 * 60.0},  // a + 2 i
        {kTStub_End_Plate, 2 * cp_a + 120.0, 2 * nc_a + 60.0},      // 2 a + i
    };
    for (const auto& c : cases) {
        TStub t;
        TStub_Init(&t);
        t.n_sr = 2;
        t.n_b = 3;
        t.m = 40.0;
        t.e = 50.0;
        t.p = 60.0;
        Print_Capture out;
        TStub_Effective_Lengths(&t, c.kind, 37.0, out.file(), 2, 0);
        // nc is the smaller in both cases, so both sums come out equal and cp leaves no trace in
        // the record. That is why cp is looked for in the printed text below.
        EXPECT_NEAR(t.sum_l_eff_1, std::min(c.cp, c.nc), 1e-9) << c.kind;
        EXPECT_NEAR(t.sum_l_eff_2, c.nc, 1e-9) << c.kind;
        char line[96];
        std::snprintf(line, sizeof line, " = %.1lf mm\n", c.cp);
        EXPECT_TRUE(Has(out.Text(), line)) << c.kind;
    }
}

TEST(TStub_Geometry, Distances_And_Premises) {
    // The narrower second width takes (220 - 200) / 2 = 10 mm off the edge distance of 60. A
    // second width of 0 in the next call counts as not given and leaves the 60.
    EXPECT_DOUBLE_EQ(TStub_Distance_Emin(0, 220.0, 200.0, 60.0, 0.0, nullptr, 0), 50.0);
    EXPECT_DOUBLE_EQ(TStub_Distance_Emin(0, 220.0, 0.0, 60.0, 0.0, nullptr, 0), 60.0);
    // m given below 0.001 is computed: 0.5 (300 - 10) - (8 + 60).
    EXPECT_DOUBLE_EQ(TStub_Distance_M(0, 300.0, 10.0, 8.0, 60.0, 0.0, 0.0005, nullptr, 0), 77.0);
    // With 2 as the first argument the distance is not computed from the widths; the 35 passed in
    // comes back.
    EXPECT_DOUBLE_EQ(TStub_Distance_M(2, 300.0, 10.0, 8.0, 60.0, 35.0, 0.0, nullptr, 0), 35.0);

    TStub t;
    TStub_Init(&t);
    t.n_sr = 4;
    t.e = t.m = 10.0;  // below d_p/2
    // 10 mm is below half of 37 mm, so the check fails. It also writes to the record: n_sr goes in
    // as 4 and comes out as 2.
    EXPECT_EQ(TStub_Check_Leff(&t, kTStub_Column_Flange, 37.0, nullptr, 0), 1);
    EXPECT_EQ(t.n_sr, 2);
    // In this mode the same distance is reported in the text, but the result is no failure.
    t.check_mode = 2;
    Print_Capture out;
    EXPECT_EQ(TStub_Check_Leff(&t, kTStub_Column_Flange, 37.0, out.file(), 0), 0);
    EXPECT_TRUE(Has(out.Text(),
                    "Äquivalenter T-Stummel: Abstand der Schraubenachse zum freien "
                    "Rand e = 10.0 mm"_cp));
    // Lengths are now declared as given, but just the first of the two sums is set, and the check
    // returns 1.
    t.check_mode = 1;
    t.lengths_given = 1;
    t.sum_l_eff_1 = 100.0;
    EXPECT_EQ(TStub_Check_Leff(&t, kTStub_Column_Flange, 0.0, nullptr, 0), 1);
}

}  // namespace
