#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/basic/gk15_separation_layer.h"
#include "components/record_text.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

constexpr double kPi = 3.141592653589793;

// The default splice: layer 320 x 130 x 10, two rows of two M20 10.9 at
// -105 / +105 about the system axis (which halves the layer), preload
// 80 kN per bolt, N = 20 kN, M = -30 kNm, gamma_M0 1.0, gamma_M2 1.25.
Gk15_Record Default_Splice() {
    Gk15_Record r;
    Gk15_Set_Defaults(&r);
    r.standard = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    return r;
}

// Permissible mean stress of the bearing from its shape factor.
double Sigma_Zul(double h_m, double b_e, double t_e, int n_d) {
    const double A_s = kPi * 22.0 * 22.0 / 4.0, U_s = kPi * 22.0;
    const double S = (h_m * b_e - n_d * A_s) / (t_e * (2.0 * (h_m + b_e) + n_d * U_s));
    return std::min((S * S + S + 1.0) / 0.7, 30.0);
}

}  // namespace

// Hand calculation of the default record:
//   N_t = 20 + 4 x 80 = 340 kN; sigma = -340000/(130 x 320) -/+ 6 x 30e6/(130 x 320²)
//   sigma_o = -21.695, sigma_u = +5.349 N/mm²; zero line z_0 = 96.711 mm
//   tension resultant beyond z_0: T = 22.003 kN, all in row 2 (y = 105)
//   h_m = 320 + 2 (-30e6 + 105 T)/(340000 + T) = 167.019 mm
//   sigma_m = N'/(b_e h_m) = 16.673 N/mm²; row 1 in the compressed zone, n_d = 2
//   S = 2.8613, sigma_m,zul = (S² + S + 1)/0.7 = 17.212 N/mm², U = 0.9687
//   s = 1.25 x 20 + 10/2 = 30, u_b = 320 + 150 - (160 + 300) = 10
//   b_eff = 10.7 + 30 + min(30, 10) = 50.7, A_eff = 6591 mm², F = 113.44 kN
TEST(Gk15, Default_Record_By_Hand) {
    Gk15_Record r = Default_Splice();
    ASSERT_EQ(Gk15_Check_Input(&r, nullptr, 0, 0), 0);
    Print_Capture out;
    EXPECT_EQ(Gk15_Compute(&r, out.file(), 2), 0);
    EXPECT_NEAR(r.f_e, 17.2117, 1e-4);
    EXPECT_NEAR(r.f_e, Sigma_Zul(167.01936, 130.0, 10.0, 2), 1e-5);
    EXPECT_NEAR(r.U_layer, 16.67254 / 17.21171, 1e-5);
    EXPECT_NEAR(r.A_eff, 6591.0, 1e-9);
    EXPECT_NEAR(r.F_c_e_Rd, 6591.0 * r.f_e, 1e-6);
    EXPECT_EQ(r.U_bolts, 0.0);  // no shear force: no bolt check
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, " = 167.0 mm")) << text;
    EXPECT_TRUE(Has(text, "▓F╬\\r,i╬r = 22.0 kN"_cp));
    EXPECT_TRUE(Has(text, "n╬\\d╬r = 2\n"_cp));
    EXPECT_TRUE(Has(text, "mittlere Druckspannung ╠╬\\m╬r"_cp));
    EXPECT_TRUE(Has(text, " = 16.67 N/mm²"_cp));
    EXPECT_TRUE(Has(text, " 0.969  <  1  "));
    EXPECT_TRUE(
        Has(text, "b╬\\eff╬r = t╬\\fb╬r + 1.25╬/.╬rt╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r = 50.7 mm"_cp));
    EXPECT_TRUE(Has(text, "= 113.4 kN"));
}

TEST(Gk15, Layer_Analysis_Cases) {
    // Preload only: uniform compression, h_m = l_e, every row compressed
    // (n_d = 4), sigma_m = 320000/(130 x 320).
    Gk15_Record pre = Default_Splice();
    pre.N = pre.M = 0.0;
    EXPECT_NEAR(Gk15_Layer_Analysis(&pre, nullptr, 0), 320.0, 1e-9);
    EXPECT_NEAR(pre.f_e, Sigma_Zul(320.0, 130.0, 10.0, 4), 1e-9);
    EXPECT_NEAR(pre.U_layer, 320000.0 / (130.0 * 320.0) / pre.f_e, 1e-9);

    // Utilisation just above 1: up to 1.001 it counts as 1 and passes.
    for (const double U : {1.0005, 1.002}) {
        Gk15_Record edge = pre;
        edge.F_pC = U * Sigma_Zul(320.0, 130.0, 10.0, 4) * 130.0 * 320.0 / 4.0;
        Print_Capture out;
        const double h_m = Gk15_Layer_Analysis(&edge, out.file(), 0);
        if (U < 1.001) {
            EXPECT_EQ(h_m, 320.0);
            EXPECT_EQ(edge.U_layer, 1.0);
            EXPECT_TRUE(Has(out.Text(), " 1.000  ")) << out.Text();
        } else {
            EXPECT_EQ(h_m, -1.0);
            EXPECT_TRUE(Has(out.Text(), " 1.002  >  1  ")) << out.Text();
        }
    }

    // A thin layer has a large shape factor: sigma_m,zul is capped at 30.
    Gk15_Record thin = pre;
    thin.layer.t = 2.0;
    Print_Capture capped;
    EXPECT_NEAR(Gk15_Layer_Analysis(&thin, capped.file(), 2), 320.0, 1e-9);
    EXPECT_EQ(thin.f_e, 30.0);
    EXPECT_TRUE(Has(capped.Text(), "  >  30 N/mm²  ê  ╠╬\\m,zul╬r = 30.00 N/mm²"_cp));

    // Given bolt forces: row 2 (in the tension zone) takes its 22 kN, the
    // same as the uniform distribution gives here.
    Gk15_Record given = Default_Splice();
    given.uniform = 0;
    given.F_r[1] = 22002.7778;
    EXPECT_NEAR(Gk15_Layer_Analysis(&given, nullptr, 0), 167.01936, 1e-4);

    // Tension only: the layer is not loaded, F_c,e,Rd infinite, result 0.
    Gk15_Record pull = Default_Splice();
    pull.F_pC = 0.0;
    pull.N = -100000.0;
    pull.M = 0.0;
    Print_Capture free;
    EXPECT_EQ(Gk15_Layer_Analysis(&pull, nullptr, 1), 0.0);
    EXPECT_EQ(Gk15_Compute(&pull, free.file(), 1), 0);
    EXPECT_EQ(pull.F_c_e_Rd, 0.0);
    EXPECT_TRUE(Has(free.Text(), " nur Zugspannungen vorhanden  ê "_cp));
    EXPECT_TRUE(Has(free.Text(), "Trennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý"_cp));

    // Overloaded layer: U > 1.001 fails the analysis and the component.
    Gk15_Record over = Default_Splice();
    over.M = -120e6;
    Print_Capture failed;
    EXPECT_EQ(Gk15_Compute(&over, failed.file(), 0), 1);
    EXPECT_GT(over.U_layer, 1.001);
    EXPECT_TRUE(Has(failed.Text(), "nicht ok"));
}

TEST(Gk15, Bolts_In_The_Compressed_Zone) {
    // V_Ed = 50 kN on the n_d = 2 bolts of row 1: F_Ed = 25 kN, M_Ed = 25 x 10
    // = 0.25 kNm; a bolt of stress-area diameter d = 2 (245/pi)^1/2.
    Gk15_Record r = Default_Splice();
    r.V_Ed = 50000.0;
    Print_Capture out;
    EXPECT_GT(Gk15_Layer_Analysis(&r, out.file(), 2), 0.0);
    // Bending governs: M_Rd = 0.9 f_yb W_el / gamma_M0 (10.9 bolt, elastic
    // modulus) = 0.9 x 900 x pi d³/32 = 0.4381 kNm, U = 0.25/0.4381; shear
    // 25/98 and the interaction (0.571² + 0.255²) stay below it.
    const double d = 2.0 * std::sqrt(245.0 / kPi);
    EXPECT_NEAR(r.U_bolts, 0.25e6 / (0.9 * 900.0 * kPi * d * d * d / 32.0), 1e-9);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 25.0 kN"_cp)) << text;
    EXPECT_TRUE(Has(text, "= 0.25 kNm, t╬\\e╬r = 10.0 mm, n╬\\d╬r = 2"_cp));
    EXPECT_TRUE(Has(text, "(A╬\\s╬r/╔)╬/1/2╬r = 17.66 mm"_cp));
    EXPECT_TRUE(Has(text, "Vorspannkraft wird analog EC 3-1-8"));
    EXPECT_TRUE(Has(text, "Nachweis für Schrauben mit dem Gewinde in der Scherfuge"_cp));

    // No row in the compressed zone (M = -10 kNm, no preload, rows at -40
    // and +105: h_m = 108.5, compressed y < -51.5): the check is made for
    // one bolt.
    Gk15_Record none = r;
    none.F_pC = 0.0;
    none.M = -10e6;
    none.z_r[0] = -40.0;
    Print_Capture one;
    Gk15_Layer_Analysis(&none, one.file(), 1);
    EXPECT_TRUE(Has(one.Text(), "keine Schraube im Druckbereich der Trennschicht"));
    EXPECT_TRUE(Has(one.Text(), "F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 50.0 kN"_cp));
}

TEST(Gk15, Effective_Width_Below_The_Flange) {
    // s = sqrt2 a_p + 1.25 t_p + 0.5 t_e; b_eff = t_fb + s + min(s, u_b).
    const struct {
        double a_p, l_e, z_se;
        double b_eff;
    } cases[] = {
        {0.0, 320.0, 160.0, 10.7 + 30.0 + 10.0},                          // u_b = 10 < s
        {0.0, 310.0, 160.0, 10.7 + 30.0},                                 // flush: u_b = 0
        {5.0, 400.0, 160.0, 10.7 + 2.0 * (std::sqrt(2.0) * 5.0 + 30.0)},  // u_b = 90 > s
    };
    for (const auto& c : cases) {
        Gk15_Record r = Default_Splice();
        r.a_p = c.a_p;
        r.layer.l = c.l_e;
        r.z_se = c.z_se;
        r.z_r[0] = -105.0;
        EXPECT_EQ(Gk15_Compute(&r, nullptr, 0), 0);
        EXPECT_NEAR(r.A_eff, 130.0 * c.b_eff, 1e-9) << c.l_e;
    }
}

TEST(Gk15, Input_Check) {
    Gk15_Record r = Default_Splice();
    r.u_e = 12.0;
    EXPECT_EQ(Gk15_Check_Input(&r, nullptr, 0, 0), 0);
    EXPECT_EQ(r.u_e, 10.0);
    r.u_e = 5.0;
    Print_Capture note;
    Gk15_Compute(&r, note.file(), 1);
    EXPECT_TRUE(Has(note.Text(), "empfiehlt, einen allseitigen Randabstand"));

    const struct {
        void (*change)(Gk15_Record&);
        const char* line;
    } faults[] = {
        {[](Gk15_Record& x) { x.N = x.M = x.F_pC = 0.0; }, "keine Belastung vorhanden"},
        {[](Gk15_Record& x) { x.layer.t = 25.0; }, "Trennschichtdicke ist größer"_cp},
        {[](Gk15_Record& x) { x.z_se = 130.0; }, "deckt nicht die gesamte Trägerhöhe"_cp},
        {[](Gk15_Record& x) { x.layer.l = 250.0; }, "deckt nicht die gesamte Trägerhöhe"_cp},
        {[](Gk15_Record& x) { x.F_pC = 180000.0; }, "zul F╬\\p,C╬r = 171.5 kN"_cp},
        {[](Gk15_Record& x) { x.n_sr = 3; }, nullptr},
        {[](Gk15_Record& x) { x.gamma_Me = 0.0; }, nullptr},
    };
    for (const auto& f : faults) {
        Gk15_Record bad = Default_Splice();
        f.change(bad);
        Print_Capture out;
        EXPECT_EQ(Gk15_Check_Input(&bad, out.file(), 0, 0), 1) << (f.line ? f.line : "silent");
        if (f.line) {
            EXPECT_TRUE(Has(out.Text(), f.line)) << f.line;
        }
    }
}

TEST(Gk15, Text_Round_Trip_And_Bounded_Rows) {
    Gk15_Record r = Default_Splice();
    r.uniform = 0;
    r.a_p = 4.0;
    r.V_Ed = 12000.0;
    r.analysis_only = 1;
    const std::string text = Record_Text(r, Gk15_Write);
    Gk15_Record back;
    Gk15_Init(&back);
    ASSERT_EQ(Record_From_Text(text, &back, Gk15_Read), 0);
    EXPECT_EQ(back.n_s, 2);
    EXPECT_EQ(back.z_r[1], 105.0);
    EXPECT_EQ(back.a_p, 4.0);
    EXPECT_EQ(back.uniform, 0);
    EXPECT_EQ(back.analysis_only, 0);  // not part of the file

    // A row count outside 0..20 is refused before it indexes the rows.
    std::string bad = text;
    const std::size_t at = bad.find(" 2 2 ");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 5, " 2 99 ");
    Gk15_Record refused;
    Gk15_Init(&refused);
    EXPECT_EQ(Record_From_Text(bad, &refused, Gk15_Read), 1);
    EXPECT_EQ(refused.n_s, 0);
    // A newer version is refused.
    EXPECT_EQ(Record_From_Text(" 2\n", &refused, Gk15_Read), 1);

    Gk15_Record copy;
    Gk15_Copy(&r, &copy);
    EXPECT_EQ(copy.analysis_only, 1);
    EXPECT_EQ(copy.F_r[1], 22000.0);
}

TEST(Gk15, Bolts_Bear_In_The_End_Plate) {
    // A layer of 2 mm under a 10 mm end plate: V_Ed = 50 kN on the n_d = 2
    // bolts of row 1 gives F_Ed = 25 kN and only M_Ed = 25 x 2 = 0.05 kNm, so
    // the bearing of the bolt in the end plate governs (EN 1993-1-8 Table
    // 3.10, the bolt checked as a pin): F_b,Rd = 1.5 t_p d f_y,min / gamma_M0
    // with the stress-area diameter d = 2 (245/pi)^1/2 = 17.662 mm and
    // f_y,min the end plate's f_y (the bolt's 900 is larger).
    //   S355: F_b,Rd = 1.5 x 10 x 17.662 x 355 = 94.05 kN, U = 0.2658
    //   (shear 25/98 = 0.2551 stays below it);
    //   steel not given: S235, F_b,Rd = 62.26 kN, U = 0.4016.
    const double d = 2.0 * std::sqrt(245.0 / kPi);
    struct Case {
        double f_y, f_u;
        double f_y_used;
    };
    const Case cases[] = {{355.0, 490.0, 355.0}, {0.0, 0.0, 235.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f_y);
        Gk15_Record r = Default_Splice();
        r.V_Ed = 50000.0;
        r.layer.t = 2.0;
        r.t_p = 10.0;
        r.f_y_p = c.f_y;
        r.f_u_p = c.f_u;
        Print_Capture out;
        EXPECT_GT(Gk15_Layer_Analysis(&r, out.file(), 2), 0.0);
        EXPECT_NEAR(r.U_bolts, 25000.0 / (1.5 * 10.0 * d * c.f_y_used), 1e-9);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, "Lochleibung")) << text;
        EXPECT_TRUE(Has(text, "Stirnblech und Schraube")) << text;
    }
    // A bearing the end plate cannot take fails the bolt check.
    Gk15_Record weak = Default_Splice();
    weak.V_Ed = 200000.0;  // F_Ed = 100 kN > 62.26 kN
    weak.layer.t = 2.0;
    weak.t_p = 10.0;
    EXPECT_EQ(Gk15_Layer_Analysis(&weak, nullptr, 0), -1.0);
    EXPECT_NEAR(weak.U_bolts, 100000.0 / (1.5 * 10.0 * d * 235.0), 1e-9);
}
