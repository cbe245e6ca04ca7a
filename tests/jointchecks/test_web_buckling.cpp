#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annex/nad.h"
#include "components/joint_model/lever_arm.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/node_panel_checks.h"
#include "jointchecks/print_expect.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Keeps the annex's eta and sets it for one test.
class Eta_Scope {
  public:
    explicit Eta_Scope(double eta) : kept_(NAD_Get_EC3()->ec3_8.eta) {
        NAD_Get_EC3()->ec3_8.eta = eta;
    }
    ~Eta_Scope() { NAD_Get_EC3()->ec3_8.eta = kept_; }

  private:
    double kept_;
};

// Welded I 600 x 4 with flanges 200 x 12, welds a = 4 mm, S235: a slender
// web (c/t = 141) between compact flanges.  A = 7104 mm², I_y = 478.65e6 mm⁴,
// h_w = 600 - 24 - 2 sqrt(2) 4 = 564.69 mm.
Steel_Profile Slender_Section() {
    Steel_Profile p{};
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = 600.0, p.d2 = 4.0, p.d3 = 200.0, p.d4 = 12.0, p.d5 = 200.0, p.d6 = 12.0;
    p.a_o = p.a_u = 4.0;
    Material_Init_Default(&p.material);
    Compute_Profile_Values(&p, nullptr, 0, nullptr);
    return p;
}

struct Method_Case {
    const char* what;
    int n_s;
    double t_s;
    double V;
    double U;
    const char* lines[4];
};

}  // namespace

// Panel a = 1000 mm under N = 200 kN (compression), M = -300 kNm (top in
// compression), gamma_M0 = 1.0, gamma_M1 = 1.1, eta = 1.0; by hand:
//
// Unstiffened web (t_w = 4 mm): web-edge stresses sigma_1 = 205.11,
// sigma_2 = -148.81 N/mm², psi = -0.7255, k_sigma = 7.81 - 6.29 psi +
// 9.78 psi² = 17.521, lambda_p = 1.1867, rho = (lambda_p - 0.055 (3 +
// psi))/lambda_p² = 0.7538 (EN 1993-1-5 4.4); b_c,eff = rho h_w/(1 - psi) =
// 246.70 mm, b_e1 = 0.4 b_c,eff; the ineffective zone d_h = 80.57 mm starts
// t_f + sqrt(2) a + b_e1 below the top: A_eff = 6781.7 mm², z_eff = 306.81 mm,
// I_eff = 471.54e6 mm⁴ (parallel axes about the new centroid), N_Rd =
// 1593.71 kN, M_Rd = I_eff/z_eff f_y = 361.17 kNm, eta_1 = 0.125 + 0.831 =
// 0.956 (4.6).  Flange-induced buckling (8): h_w/t_w = 144 <= 0.55 E/f_y
// (A_w/A_fc)^0.5 = 481.56.  Shear (5.3, rigid end post): k_tau = 5.34 +
// 4 (576/1000)² = 6.667, lambda_w = 1.4914, chi_w = 1.37/(0.7 + lambda_w) =
// 0.6252, V_bw,Rd = 177.66 kN; M_Ed > M_f,Rd = 272.83 kNm, so V_bf,Rd = 0 and
// eta_3 = 150/177.66 = 0.844.  Interaction (7.1): M_pl,Rd = 409.60 kNm
// (N < N_c,lim = 270.72 kN), eta_1 = 0.7324, M_f,Rd/M_pl,Rd = 0.6661:
// 0.7324 + 0.3339 (2 0.844 - 1)² = 0.891.
//
// With a web plate of 4 mm the plate-buckling web is 4 + 4/2 = 6 mm thick
// (fully effective: lambda_p = 0.782, rho = 1) and the shear web 8 mm
// (lambda_w = 0.746 < 0.83: chi_w = eta): eta_1 = N/(A f_y) + M/(W f_y) =
// 200/1940.16 + 300/399.89 = 0.853; V_b,Rd = 568.36 kN, eta_3 = 0.704;
// interaction 0.6688 + 0.3918 (2 0.704 - 1)² = 0.734.
TEST(Web_Buckling_Effective_Area, Panels_By_Hand_To_EN_1993_1_5) {
    Eta_Scope eta(1.0);
    const Method_Case cases[] = {
        {"unstiffened web",
         0,
         0.0,
         150e3,
         0.9561316,
         {"(f╬\\y╬r╬/.╬rA╬\\eff╬r) / └╬\\M0╬r = 1593.71 kN"_cp,
          "(f╬\\y╬r╬/.╬rW╬\\eff╬r) / └╬\\M0╬r = 361.17 kNm"_cp, "= 0.125 + 0.831 = 0.956"_cp,
          "(2╬/.╬r┴╬\\3╬r-1)² = 0.891"_cp}},
        {"web plate",
         1,
         4.0,
         400e3,
         0.8532847,
         {"= 1940.16 kN"_cp, "= 399.89 kNm"_cp, "= 0.103 + 0.750 = 0.853"_cp,
          "(2╬/.╬r┴╬\\3╬r-1)² = 0.734"_cp}},
    };
    for (const auto& k : cases) {
        Steel_Profile p = Slender_Section();
        Print_Capture out;
        double U = -5.0;
        const int rc = Web_Buckling_Effective_Area(&p, k.n_s, 1, k.t_s, 1000.0, 200e3, -300e6, k.V,
                                                   1.0, 1.1, 1, &U, out.file(), 1, 0);
        EXPECT_EQ(rc, 0) << k.what;
        EXPECT_NEAR(U, k.U, 2e-6) << k.what;
        const std::string text = out.Text();
        for (const char* line : k.lines) EXPECT_TRUE(Has(text, line)) << k.what << ": " << line;
        EXPECT_TRUE(Has(text, "h╬\\w╬r/t╬\\w╬r = "_cp)) << k.what;
    }
}

// With the explanatory sketches the effective section of the unstiffened
// web stands beside the resistances (9 cm from the left): the same
// resistances, one to a line, then the graphic block with the section and
// the margins set back.  The centroid moved from 300 to 306.8 mm, so the
// zone is placed by two more dimension lines (three in all).
TEST(Web_Buckling_Effective_Area, Sketch_Of_The_Effective_Section) {
    Eta_Scope eta(1.0);
    Steel_Profile p = Slender_Section();
    Print_Capture out;
    double U = -5.0;
    Web_Buckling_Effective_Area(&p, 0, 1, 0.0, 1000.0, 200e3, -300e6, 150e3, 1.0, 1.1, 1, &U,
                                out.file(), 1, 1);
    EXPECT_NEAR(U, 0.9561316, 2e-6);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "= 1593.71 kN\n")) << text;
    EXPECT_TRUE(Has(text, "= 361.17 kNm\n")) << text;
    const size_t graphic = text.find("#SHOWGRAFIC");
    ASSERT_NE(graphic, std::string::npos) << text;
    const size_t left = text.find("#MARGINS_CM 0x1 9 0\n");
    const size_t back = text.find("#MARGINS_CM 0x1 0 0\n");
    EXPECT_LT(text.find("= 361.17 kNm"), left);
    EXPECT_LT(left, graphic);
    EXPECT_LT(graphic, back);
    const std::string block = text.substr(graphic, back - graphic);
    size_t dimensions = 0;
    // A dimension line opens with its pen and solid line and then its line.
    const std::string dimension = " 4 1\n 38 0   0\n 1 ";
    for (size_t at = block.find(dimension); at != std::string::npos;
         at = block.find(dimension, at + 1))
        ++dimensions;
    EXPECT_EQ(dimensions, 3u) << block;
    // Without the sketches no graphic.
    Steel_Profile plain = Slender_Section();
    Print_Capture none;
    Web_Buckling_Effective_Area(&plain, 0, 1, 0.0, 1000.0, 200e3, -300e6, 150e3, 1.0, 1.1, 1, &U,
                                none.file(), 1, 0);
    EXPECT_FALSE(Has(none.Text(), "#SHOWGRAFIC"));
    EXPECT_FALSE(Has(none.Text(), "#MARGINS_CM"));
}

// The caller's profile comes back unchanged on every path: the early exit
// without compression or shear, the full check with web plates, and a
// failed class determination.
TEST(Web_Buckling_Effective_Area, Restores_The_Profile_On_Every_Path) {
    const struct {
        const char* what;
        double N, M, V;
        const char* text;
    } cases[] = {
        {"tension only", -100e3, 0.0, 0.0, "keine Beulgefahr"},
        {"bending and shear", 200e3, -300e6, 150e3, "Schubbeulen"},
        {"tiny forces: no class", 0.001, 0.0, 50e3, "Schubbeulen"},
    };
    for (const auto& k : cases) {
        const Steel_Profile original = Slender_Section();
        Steel_Profile p = original;
        Print_Capture out;
        double U = -5.0;
        Web_Buckling_Effective_Area(&p, 2, 1, 0.0, 1000.0, k.N, k.M, k.V, 1.0, 1.1, 1, &U,
                                    out.file(), 2, 0);
        EXPECT_TRUE(Profiles_Equal(&p, &original)) << k.what;
        EXPECT_DOUBLE_EQ(p.A, original.A) << k.what;
        EXPECT_DOUBLE_EQ(p.I_y, original.I_y) << k.what;
        EXPECT_TRUE(Has(out.Text(), k.text)) << k.what;
        EXPECT_GE(U, 0.0) << k.what;
        Steel_Profile q = original;
        Web_Buckling_Reduced_Stress(&q, 2, 1, 0.0, 1000.0, k.N, k.M, k.V, 1.0, 1.1, 1, &U, nullptr,
                                    0);
        EXPECT_TRUE(Profiles_Equal(&q, &original)) << k.what;
        EXPECT_DOUBLE_EQ(q.I_y, original.I_y) << k.what;
    }
}

namespace {

// One-sided welded beam-to-column joint whose column is the slender
// section, stiffened at the beam flanges 1010 mm apart with stiffeners
// 10 mm thick: the panel a = d_st - (t_st + t_st)/2 = 1000 mm.
struct Buckling_Joint : Joint {
    Buckling_Joint() {
        Joint_Connection& c = r.connection;
        c.right.connection_kind = kConnection_Welded;
        c.column.profile = Slender_Section();
        c.column.stiffeners = 1;
        c.column.stiffener_full_depth = 1;
        c.column.stiffener_distance = 1010.0;
        c.column.stiffener_plate.t = 10.0;
        Material_Init_Default(&c.column.stiffener_plate.material);
        r.buckling_check = 1;
        r.buckling_method = 1;
        r.elastic_plastic = 1;
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M1 = 1.1;
        Joint_Result_Side& s = Side(0);
        s.c.N = 200e3, s.c.M = -300e6, s.c.V = 150e3;
    }
    int Check(FILE* file = nullptr, int level = 0) {
        return Web_Buckling_Check(&r, 0, r.current, file, level);
    }
};

}  // namespace

// The column panel between the stiffeners gets the utilisation of the hand
// calculation above; premises that hold need no check; panels that are not
// bounded are refused.
TEST(Web_Buckling_Check, Column_Panel) {
    Eta_Scope eta(1.0);
    const struct {
        const char* what;
        void (*set)(Buckling_Joint&);
        int rc;
        double U_sc;
        const char* text;  // nullptr: nothing written
    } cases[] = {
        {"slender column", [](Buckling_Joint&) {}, 0, 0.9561316, "Plattenbeulen"},
        {"stocky column",
         [](Buckling_Joint& j) {
             j->connection.column.profile = joint_fixture::I_Section();
             Material_Init_Default(&j->connection.column.profile.material);
             Compute_Profile_Values(&j->connection.column.profile, nullptr, 0, nullptr);
             j.Side(0).c.M = -100e6;
         },
         0, 0.0, "Q-Klasse des Profils"},
        {"no stiffeners", [](Buckling_Joint& j) { j->connection.column.stiffeners = 0; }, 1, 0.0,
         "keine Steifen zur Begrenzung des Beulfelds vorhanden"},
        {"short stiffeners",
         [](Buckling_Joint& j) { j->connection.column.stiffener_full_depth = 0; }, 1, 0.0,
         "kein Nachweis möglich"_cp},
        {"diagonal stiffeners",
         [](Buckling_Joint& j) { j->connection.column.diagonal_present = 1; }, 0, 0.0,
         "Beulnachweis nicht erforderlich"},
        {"zero panel length",
         [](Buckling_Joint& j) { j->connection.column.stiffener_distance = 5.0; }, 1, 0.0,
         "kein Nachweis möglich"_cp},
        {"splice without haunch",
         [](Buckling_Joint& j) { j->connection.joint_type = kJoint_Beam_Splice; }, 0, 0.0, nullptr},
    };
    for (const auto& k : cases) {
        for (int with_file = 0; with_file < 2; ++with_file) {
            Buckling_Joint j;
            k.set(j);
            Print_Capture out;
            EXPECT_EQ(j.Check(with_file ? out.file() : nullptr, 1), k.rc) << k.what;
            EXPECT_NEAR(j.Side(0).U_sc, k.U_sc, 2e-6) << k.what;
            EXPECT_NEAR(j.Side(0).U, k.U_sc, 2e-6) << k.what;
            EXPECT_NEAR(j->current->max_utilisation, k.U_sc, 2e-6) << k.what;
            EXPECT_EQ(Lever_Arm_Approximation, 0) << k.what;
            Expect_Print(out.Text(), with_file, k.text, k.what);
        }
    }
}

// With the column panel and the beam panel of a haunch checked in one call
// the field keeps the larger utilisation: the lightly loaded beam web
// (M_d = 30 kNm) does not replace the column's 0.956.
TEST(Web_Buckling_Check, Two_Panels_Keep_The_Larger_Utilisation) {
    Eta_Scope eta(1.0);
    Buckling_Joint j;
    j->haunch_checks = 1;
    Beam_Member& b = j->connection.right.beam;
    b.profile = Slender_Section();
    b.face_profile = Slender_Section();
    b.has_haunch = 1;
    b.haunch_angle = 5.0;
    b.haunch_length = 1000.0;
    b.stiffeners = b.stiffener_full_depth = 1;
    j.Side(0).d.M = -30e6;
    Print_Capture out;
    EXPECT_EQ(j.Check(out.file(), 1), 0);
    EXPECT_NEAR(j.Side(0).U_sc, 0.9561316, 2e-6);
    EXPECT_NEAR(j.Side(0).U, 0.9561316, 2e-6);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Träger"_cp));
    EXPECT_TRUE(Has(text, "Stütze"_cp));
}
