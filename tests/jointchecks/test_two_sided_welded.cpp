// A two-sided welded beam-to-column joint computed from end to end: the
// transformation parameter of each side, the column web panel and the
// column web with and without a supplementary web plate, checked against
// values worked by hand to EN 1993-1-8.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/joint_fixture.h"
#include "parts/material.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

Steel_Profile Rolled_I(double h, double b, double t_w, double t_f, double r) {
    Steel_Profile p{};
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = h, p.d2 = t_w, p.d3 = b, p.d4 = t_f, p.d5 = b, p.d6 = t_f;
    p.rolled = 1;
    p.r = r;
    Material_Init_Default(&p.material);  // S235
    Compute_Profile_Values(&p, nullptr, 0, "");
    return p;
}

// HE 240 B column, IPE 330 welded to both flanges (flange welds 7 mm, web
// welds 4 mm), S235, gamma_M0 = gamma_M1 = 1.0 (EN 1993-1-1's values, which the
// standard settings take); M 110 kNm (right) and
// 44 kNm (left) hogging at the faces, V 120 and 60 kN.
struct Two_Sided : Joint {
    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    explicit Two_Sided(double t_plate) : Joint(kJoint_Beam_Column, kSide_Both) {
        Joint_Connection& c = r.connection;
        c.column.profile = Rolled_I(240.0, 240.0, 10.0, 17.0, 21.0);
        c.column.stiffener_distance = 0.0, c.column.stiffener_top_position = 0.0;
        if (t_plate > 0.0) {
            c.column.web_plate_count = 1;
            c.column.web_plate.t = t_plate;
            Material_Init_Default(&c.column.web_plate.material);
            c.column.web_plate_weld = 8.0;  // >= t_s/sqrt2: t_w,eff 1.4 t_wc in tension
        }
        for (Joint_Side* s : {&c.right, &c.left}) {
            *s = Joint_Side{};
            s->connection_kind = kConnection_Welded;
            s->beam.profile = s->beam.face_profile = Rolled_I(330.0, 160.0, 7.5, 11.5, 18.0);
            s->weld_flange_top.a = s->weld_flange_bottom.a = 7.0;
            s->weld_web.a = 4.0;
        }
        r.safety_factors.gamma_M1 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        r.rotational_stiffness = 1;
        r.checks_enabled = 1;
        Set(0, 0.0, 110e6, 120e3);
        Set(1, 0.0, 44e6, 60e3);
    }
    ~Two_Sided() {
        Joint_Release(&calc);
        Joint_Release(&stage2);
        Oli_Heading_Level = 0;
    }
    std::string Compute() {
        Print_Capture out;
        Compute_Joint_On(run, &r, out.file());
        return out.Text();
    }
    const Joint_Result_Side& Calc(int side) { return calc.current->side[side]; }
};

}  // namespace

// Without web plate.  A_vc = A - 2 b t_f + (t_w + 2r) t_f = 3322.56 mm²
// (A = 10598.56 mm²); V_wp,Rd = 0.9 f_y A_vc/(sqrt3 gamma_M0) = 405.72 kN.
// EN 5.3(9): beta_1 = |1 - 44/110| = 0.60, beta_2 = |1 - 110/44| = 1.50.
// Welded, 6.2.6.2: b_eff,c,wc = t_fb + 2 sqrt2 a + 5 (t_fc + r) = 11.5 +
// 19.80 + 190 = 221.30 mm = b_eff,t,wc; (b_eff t_wc/A_vc)² = 0.44362,
// omega_1 = 0.79639, omega_2 = 0.54992 (Table 6.3):
//   right beta 0.6: omega = omega_1 + 2 (1 - beta)(1 - omega_1) = 0.95928;
//     V_wp,Rd/beta = 676.2 kN; F_c,wc,Rd = 0.95928 · 221.30 · 10 · 235
//     (rho = 1, lambda_p = 0.594) = 498.9 kN; column flange 6.2.6.4.3:
//     b_eff,b,fc = 10 + 2·21 + 7·17 = 171 > b_b = 160, F_fc,Rd = 160 · 11.5
//     · 235 = 432.4 kN governs: M_j,Rd = 432.4 · 0.3185 = 137.72 kNm;
//   left beta 1.5: omega = omega_1 + (beta - 1)(omega_2 - omega_1) =
//     0.67315; V_wp,Rd/beta = 270.48 kN governs (F_c,wc,Rd 350.1 kN): M_j,Rd
//     = 270.48 · 0.3185 = 86.15 kNm.
// S_j,ini = E z²/sum(1/k_i), Table 6.11: k_1 = 0.38 A_vc/(beta z), k_2 = k_3
// = 0.7 b_eff t_wc/d_c = 9.4456 mm (d_c 164 mm): right k_1 = 6.6069 mm,
// S_j,ini = 210000 · 318.5²/0.363096 = 58670 kNm/rad; left k_1 = 2.6427 mm,
// S_j,ini = 36098 kNm/rad.  (The centroid depth of the other beam in place
// of its lever arm gave beta 0.23 and 2.0: S_j,ini +35 % on the right,
// M_j,Rd -25 % on the left.)
TEST(Two_Sided_Welded_Joint, Transformation_Parameter_Of_Each_Side) {
    Two_Sided j(0.0);
    const std::string text = j.Compute();
    ASSERT_EQ(j->input_error, 0) << text;
    const struct {
        int side;
        double beta, omega_F, V_wp_beta, M_j_Rd, S_j_ini;
    } sides[] = {{0, 0.60, 498.9e3, 676.2e3, 137.72e6, 58670e6},
                 {1, 1.50, 350.1e3, 270.48e3, 86.15e6, 36098e6}};
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side ? "left" : "right");
        const Joint_Result_Side& rs = j.Calc(s.side);
        EXPECT_NEAR(rs.beta_j, s.beta, 1e-9);
        EXPECT_NEAR(rs.V_wp_Rd, 405.72e3, 0.01e3);
        EXPECT_NEAR(rs.V_wp_Rd / rs.beta_j, s.V_wp_beta, 0.1e3);
        EXPECT_NEAR(rs.F_c_wc_Rd_lower, s.omega_F, 0.1e3);
        EXPECT_NEAR(j.Kept(s.side).M_j_Rd, s.M_j_Rd, 0.01e6);
        EXPECT_NEAR(j.Kept(s.side).S_j_ini, s.S_j_ini, 1e6);
    }
}

// With a supplementary web plate 10 mm (fillet welds 8 mm), EN 6.2.6.1(6):
// b_s = d_c = 164 mm, A_vc = 3322.56 + 1640 = 4962.56 mm², V_wp,Rd =
// 605.98 kN; 6.2.6.2(6) t_w,eff = 1.5 t_wc = 15 mm in compression, 6.2.6.3(8)
// 1.4 t_wc = 14 mm in tension (a_s >= t_s/sqrt2).  omega with t_w,eff:
// compression (221.30 · 15/4962.56)² = 0.44744, omega_1 = 0.79513,
// omega_2 = 0.54827.  Left side (beta 1.5): omega = 0.67170, F_c,wc,Rd =
// 0.67170 · 221.30 · 15 · 235 = 524.0 kN; V_wp,Rd/beta = 403.99 kN
// governs: M_j,Rd = 403.99 · 0.3185 = 128.67 kNm.  Right side: the column
// flange 432.4 kN still governs, M_j,Rd = 137.72 kNm.  The plate the
// components take is checked, not the stored one whose width the data check
// leaves to be derived, and its length, left open (also by the input print),
// reaches through the effective widths in compression and tension (EN
// 6.2.6.1(10), Figure 6.5), each 221.30 mm centred on its flange, z =
// 318.5 mm apart: 318.5 + 221.30 = 539.8 mm, beyond the beam depth 330 mm;
// a plate given 400 mm long (expert settings keep a given length) does not.
TEST(Two_Sided_Welded_Joint, Column_Web_Plate) {
    {
        Two_Sided j(10.0);
        j->print_options.input_parameters = 1;  // the input print leaves the length open
        j->print_options.result_level = 1;
        const std::string text = j.Compute();
        ASSERT_EQ(j->input_error, 0) << text;
        EXPECT_EQ(text.find("Fehler in den Abmessungen des Stegblechs"_cp), std::string::npos)
            << text;
        EXPECT_NE(
            text.find("erforderliche Länge des Stegblechs l╬\\s╬r = z+(b╬\\eff,t╬r+b╬\\eff,c╬r)/2 "
                      "= 539.8 mm > min l╬\\s╬r = 330.0 mm"_cp),
            std::string::npos);
        EXPECT_LT(j->connection.column.web_plate.l, 0.1);
        for (int side : {0, 1}) {
            SCOPED_TRACE(side ? "left" : "right");
            const Joint_Result_Side& rs = j.Calc(side);
            EXPECT_NEAR(rs.V_wp_Rd, 605.98e3, 0.01e3);
            EXPECT_NEAR(j.Kept(side).M_j_Rd, side ? 128.67e6 : 137.72e6, 0.01e6);
        }
        EXPECT_NEAR(j.Calc(1).F_c_wc_Rd_lower, 524.0e3, 0.1e3);
    }
    {
        Two_Sided j(10.0);
        j->further_settings = 1;  // expert mode keeps the given length
        j->connection.column.web_plate.l = 400.0;
        const std::string text = j.Compute();
        EXPECT_NE(text.find("Fehler in den Abmessungen des Stegblechs"_cp), std::string::npos)
            << text;
        EXPECT_NE(text.find("Stegblechlänge l╬\\s╬r = 400.0 mm"_cp), std::string::npos);
    }
}
