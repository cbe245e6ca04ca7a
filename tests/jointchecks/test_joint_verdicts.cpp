// The verdict of a joint agrees with its checks: a check that prints "nicht
// ok" never ends under "Nachweis erbracht", whichever path the side takes
// (component method, partial internal forces, standard or expert settings)
// and whichever sign the moment has.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "jointchecks/joint_fixture.h"
#include "method/component_driver.h"
#include "parts/material.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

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
// welds 4 mm), S235, gamma_M0 = gamma_M1 = 1.0, gamma_M2 = 1.25; M 110 kNm
// (right) and 44 kNm (left) at the faces, V 120 and 60 kN.  Every check and
// every intermediate result printed.
struct Two_Sided : Joint {
    Joint_Record calc{}, stage2{};
    Face_Force_Block faces{};
    Joint_Run_Context run{calc, stage2, faces};
    Two_Sided() : Joint(kJoint_Beam_Column, kSide_Both) {
        Joint_Connection& c = r.connection;
        c.column.profile = Rolled_I(240.0, 240.0, 10.0, 17.0, 21.0);
        c.column.stiffener_distance = 0.0, c.column.stiffener_top_position = 0.0;
        for (Joint_Side* s : {&c.right, &c.left}) {
            *s = Joint_Side{};
            s->connection_kind = kConnection_Welded;
            s->beam.profile = s->beam.face_profile = Rolled_I(330.0, 160.0, 7.5, 11.5, 18.0);
            s->weld_flange_top.a = s->weld_flange_bottom.a = 7.0;
            s->weld_web.a = 4.0;
        }
        r.safety_factors.gamma_M1 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        r.checks_enabled = 1;
        r.check_welds = 1;
        r.print_options.result_level = 2;
        r.print_options.intermediate_results = 1;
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
};

// Every utilisation a side keeps is within its maximum.
void Expect_Side_Maximum(const Combination_Result_Side& s, const char* what) {
    for (double u :
         {s.face_beam.U_stress, s.face_beam.U_ct, s.face_column.U_stress, s.face_column.U_ct, s.U_m,
          s.U_v, s.U_v2, s.U_ep, s.U_cf, s.U_wp, s.U_Gk, s.U_sb, s.U_ss, s.U_sw, s.U_sc})
        EXPECT_LE(u, s.U + 1e-12) << what;
}

}  // namespace

// The welds of the right beam flange at the welded column flange (component
// 4, EN 1993-1-8 6.2.6.4.3 and 4.5.3): the flange's yield force against two
// fillets of the mean length l = (b_p + b_p - t_wb - 2 s)/2 = (160 + 160 -
// 7.5 - 36)/2 = 138.25 mm, f_1w,d = f_u/(beta_w gamma_M2) = 360/(0.8 · 1.25)
// = 360 N/mm², F_Rd = sqrt2 f_1w,d a l.
//  - Beam at 60° (a side that the 5 % rule of 6.2.7.1(2) turns to partial
//    internal forces: |N_b,Ed| = V sin 60° = 103.9 kN > 0.05 · 6261.5 · 235
//    = 73.6 kN): the flange cut by the column face is t_p = 11.5/cos 60° =
//    23.0 mm, F_Ed = 160 · 23.0 · 235 = 864.80 kN; the throat across the
//    cut, a = 7 · sqrt(3 cos² 60° + sin² 60°)/(sqrt2 cos 60°) = 12.124 mm,
//    F_Rd = sqrt2 · 360 · 12.124 · 138.25 = 853.39 kN: U = 1.013.  Once the
//    weld checks kept it but passed the side's maximum only their own 0.934,
//    and the list ended in "Nachweis erbracht".
//  - Beam horizontal, flange welds 5 mm (component method): F_Ed = 160 ·
//    11.5 · 235 = 432.40 kN, F_Rd = sqrt2 · 360 · 5 · 138.25 = 351.93 kN:
//    U = 1.229.
TEST(Joint_Verdict, A_Failed_Check_Reaches_The_Maximum_On_Every_Path) {
    const struct Case {
        const char* what;
        double angle;  // right beam, degrees
        double a;      // right flange welds, mm
        double sign;   // of both moments
        int expert;    // "weitere Einstellungen": no 5 % rule
        int welds;     // the weld checks of the side
        double U_sb;
    } cases[] = {
        {"partial internal forces, hogging", 60.0, 7.0, 1.0, 0, 1, 1.013},
        {"partial internal forces, sagging", 60.0, 7.0, -1.0, 0, 1, 1.013},
        {"partial internal forces, no weld check", 60.0, 7.0, 1.0, 0, 0, 1.013},
        {"component method, expert settings, inclined", 60.0, 7.0, 1.0, 1, 1, 1.013},
        {"component method, hogging", 0.0, 5.0, 1.0, 0, 1, 1.229},
        {"component method, sagging, no weld check", 0.0, 5.0, -1.0, 0, 0, 1.229},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Two_Sided j;
        Joint_Side& right = j->connection.right;
        right.beam.beam_angle = right.beam.haunch_angle = k.angle;
        right.weld_flange_top.a = right.weld_flange_bottom.a = k.a;
        j->further_settings = k.expert;
        j->check_welds = k.welds;
        j.Set(0, 0.0, k.sign * 110e6, 120e3);
        j.Set(1, 0.0, k.sign * 44e6, 60e3);
        const std::string text = j.Compute();
        ASSERT_EQ(j->input_error, 0) << text;
        EXPECT_EQ(Has(text, "Nachweis mit Teilschnittgrößen"_cp), k.angle > 1.0 && !k.expert);
        EXPECT_NEAR(j.Kept(0).U_sb, k.U_sb, 0.0005);
        EXPECT_GE(j.Kept(0).U, j.Kept(0).U_sb);
        EXPECT_GE(j->max_utilisation, j.Kept(0).U_sb);
        for (int side : {0, 1}) Expect_Side_Maximum(j.Kept(side), k.what);
        char line[96];
        Checked_Snprintf(line, sizeof line, "Versagen beim Nachweis der Schweißnähte: U = %.3lf"_cp,
                         k.U_sb);
        EXPECT_TRUE(Has(text, line)) << text;
        EXPECT_TRUE(Has(text, "nicht ok"));
        EXPECT_FALSE(Has(text, Markup_Check_Passed()));
        EXPECT_TRUE(Has(text, Markup_Capacity_Not_Given()));
    }
}

// A check the program leaves to the user makes the proof incomplete: the
// final result says "Nachweis unvollständig !!" (also at the lowest detail
// level, which prints no "Nachweis erbracht"), or still "Tragfähigkeit nicht
// gewährleistet !!" when a check fails, and names each such check; the texts
// where the program stops stay.  By hand:
//  - Beams of unequal depth (EN 1993-1-8 5.3(9) and 6.2.6.1 take one web
//    panel between both beams' flanges): component 1 applies while |h_b,r -
//    h_b,l| <= 0.1 h_c = 0.1 · 240 = 24 mm; IPE 330-like beams of 354 mm
//    (24 mm) on the left are checked, 355 mm and 400 mm are not.
//  - The elastic shear panel check bounded by column stiffeners (12 mm) that
//    "Anforderungen an die Steifen" asks to be checked, with the stiffener
//    check off; a column web of h_w/t_w = (500 - 2 · 17)/6 = 77.7 > 72 eps/eta
//    (at most 72: eps = 1 for S235, eta >= 1) without the buckling check
//    (EN 1993-1-5 5.1(2)).
//  - The right beam at 10° (expert settings) with its deviation forces to be
//    verified separately (directional method): V_b,t = N_b,t sin 10° != 0.
//  - 1.3 times the moments: M_Ed = 143 kNm on the right's M_j,Rd = 137.72
//    kNm (the column flange, 432.4 kN · 0.3185 m) is U = 1.038, passed
//    within a final tolerance of 5 % only where no check is left open.
TEST(Joint_Verdict, A_Check_Left_To_The_User_Makes_The_Proof_Incomplete) {
    const char* const kPanel =
        "Das Stützenstegfeld ist gesondert nachzuweisen (Schubfeldnachweis)."_cp;
    const char* const kStiffeners = "Die Stegsteifen sind gesondert nachzuweisen.";
    const char* const kBuckling =
        "Das Stützenstegfeld ist gesondert auf Schubbeulen nachzuweisen (Beulnachweis)."_cp;
    const char* const kDeviation =
        "Die Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen."_cp;
    const struct Case {
        const char* what;
        double h_left;   // left beam depth, mm
        double moment;   // factor on both moments
        int level;       // results detail
        int stiffeners;  // column stiffeners, elastic shear panel check
        int stiffener_checks;
        double t_wc;     // column web, 0: HE 240 B
        double angle;    // right beam
        int separately;  // deviation forces to be verified separately
        int bits;        // kSeparate_... expected
        const char* verdict;
        double tolerance = 0.0;  // % of the final result
    } cases[] = {
        {"equal depths", 330.0, 1.0, 1, 0, 0, 0.0, 0.0, 0, 0, Markup_Check_Passed()},
        {"depths 24 mm apart", 354.0, 1.0, 1, 0, 0, 0.0, 0.0, 0, 0, Markup_Check_Passed()},
        {"depths 25 mm apart", 355.0, 1.0, 1, 0, 0, 0.0, 0.0, 0, kSeparate_Column_Web_Panel,
         Markup_Check_Incomplete()},
        {"depths 70 mm apart, detail 0", 400.0, 1.0, 0, 0, 0, 0.0, 0.0, 0,
         kSeparate_Column_Web_Panel, Markup_Check_Incomplete()},
        {"depths 70 mm apart, failing", 400.0, 2.0, 1, 0, 0, 0.0, 0.0, 0,
         kSeparate_Column_Web_Panel, Markup_Capacity_Not_Given()},
        {"stiffeners not checked", 330.0, 1.0, 1, 1, 0, 0.0, 0.0, 0, kSeparate_Stiffeners,
         Markup_Check_Incomplete()},
        {"stiffeners checked", 330.0, 1.0, 1, 1, 1, 0.0, 0.0, 0, 0, Markup_Check_Passed()},
        {"slender web, no buckling check", 330.0, 0.5, 1, 1, 0, 6.0, 0.0, 0,
         kSeparate_Stiffeners | kSeparate_Shear_Buckling, Markup_Check_Incomplete()},
        {"deviation forces separately", 330.0, 1.0, 1, 0, 0, 0.0, 10.0, 1,
         kSeparate_Deviation_Forces, Markup_Check_Incomplete()},
        {"deviation forces checked", 330.0, 1.0, 1, 0, 0, 0.0, 10.0, 0, 0, Markup_Check_Passed()},
        {"equal depths, within the tolerance", 330.0, 1.3, 1, 0, 0, 0.0, 0.0, 0, 0,
         Markup_Check_Passed(), 5.0},
        {"depths 70 mm apart, within the tolerance", 400.0, 1.3, 1, 0, 0, 0.0, 0.0, 0,
         kSeparate_Column_Web_Panel, Markup_Check_Incomplete(), 5.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Two_Sided j;
        Joint_Connection& c = j->connection;
        c.left.beam.profile = c.left.beam.face_profile = Rolled_I(k.h_left, 160.0, 7.5, 11.5, 18.0);
        if (k.t_wc > 0.0) c.column.profile = Rolled_I(500.0, 240.0, k.t_wc, 17.0, 21.0);
        if (k.stiffeners) {
            Column_Member& col = c.column;
            col.stiffeners = 1;
            col.stiffener_plate.t = 12.0, col.stiffener_plate.b = 110.0;
            Material_Init_Default(&col.stiffener_plate.material);
            col.stiffener_weld_flange = 6.0, col.stiffener_weld_web = 5.0;
            j->elastic_shear_panel = 1;
        }
        j->stiffener_checks = k.stiffener_checks;
        c.right.beam.beam_angle = c.right.beam.haunch_angle = k.angle;
        if (k.angle > 0.0) j->further_settings = 1, j->no_weld_component = k.separately;
        j->print_options.result_level = k.level;
        j->print_options.final_tolerance = k.tolerance;
        j.Set(0, 0.0, k.moment * 110e6, 120e3);
        j.Set(1, 0.0, k.moment * 44e6, 60e3);
        const std::string text = j.Compute();
        ASSERT_EQ(j->input_error, 0) << text;
        EXPECT_EQ(j->results[0].separate_checks, k.bits) << text;
        if (k.tolerance > 0.0) {
            EXPECT_NEAR(j->max_utilisation, 143.0 / 137.72, 0.0005);
        }
        const size_t end = text.rfind("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        const std::string result = text.substr(end);
        EXPECT_TRUE(Has(result, k.verdict)) << result;
        EXPECT_EQ(Has(result, "Toleranz)"), k.tolerance > 0.0 && k.bits == 0) << result;
        EXPECT_EQ(Has(result, Markup_Check_Passed()),
                  k.bits == 0 && k.verdict == Markup_Check_Passed());
        const struct {
            int bit;
            const char* line;
        } named[] = {{kSeparate_Column_Web_Panel, kPanel},
                     {kSeparate_Stiffeners, kStiffeners},
                     {kSeparate_Shear_Buckling, kBuckling},
                     {kSeparate_Deviation_Forces, kDeviation}};
        for (const auto& n : named) EXPECT_EQ(Has(result, n.line), (k.bits & n.bit) != 0) << result;
        // The places where the program stops keep their texts.
        if (k.bits & kSeparate_Column_Web_Panel) {
            EXPECT_TRUE(Has(text,
                            "Das Stützenstegfeld kann mit Grundkomponente 1 nicht "
                            "nachgewiesen werden (Trägerhöhen unterschiedlich)."_cp));
            EXPECT_TRUE(Has(
                text, "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp));
            EXPECT_TRUE(Has(text, "Grundkomponente 1 wurde nicht berechnet"));
        }
        if (k.bits & kSeparate_Stiffeners) {
            EXPECT_TRUE(Has(text, "Nachweis der Stegsteifen erforderlich"));
        }
        if (k.bits & kSeparate_Deviation_Forces) {
            EXPECT_TRUE(
                Has(text, "Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen"_cp));
        }
    }
}

// Diagonal stiffeners of a frame corner carry the shear of the column web
// panel in place of component 1, which is then not computed: with the
// stiffener check off their check is left to the user.
TEST(Joint_Verdict, Diagonal_Stiffeners_In_Place_Of_Component_1) {
    for (int checks : {0, 1}) {
        Joint j(kJoint_Frame_Corner);
        j->connection.column.diagonal_present = 1;
        j->connection.column.diagonal_plate.t = 10.0;
        j->stiffener_checks = checks;
        EXPECT_EQ(Basic_Components_Compute(1, &j.r, 0, j->current, nullptr, 0, 0), 0);
        EXPECT_EQ(j->current->side[0].components_done & 1, 0);
        EXPECT_EQ(j->current->separate_checks, checks ? 0 : kSeparate_Stiffeners) << checks;
    }
}

// The seams of a welded side carry the beam's forces into the column (EN
// 1993-1-8 4.5, 6.2.2).  With the weld check off, or no seam given a throat,
// no weld is checked: the welds are left to the user and the proof is
// incomplete.  By hand (the fixture, the right side governing): M_Ed/M_j,Rd
// = 110/137.72 = 0.799 (the column flange, 432.4 kN · 0.3185 m) is max U
// with the welds checked, and reads the same with none checked, where the
// list ended in "Nachweis erbracht" over welds never checked.  Flange welds
// alone (web seams without throat) are checked as the weld group they form
// and cannot take V_z: the check fails, no check is left open.  Flange
// welds of 5 mm short of the flange's yield force (component 4, F_Rd = sqrt2
// · 360 · 5 · 138.25 = 351.93 kN on 432.40 kN, U = 1.229) fail as before.
TEST(Joint_Verdict, Welds_Not_Checked_Leave_The_Proof_Incomplete) {
    const char* const kWelds = "Die Schweißnähte des Anschlusses sind gesondert nachzuweisen."_cp;
    const struct {
        const char* what;
        int check_welds;
        double a_f, a_w;  // flange and web welds of both beams, mm
        double max_U;     // -1: the weld check fails
        int bits;
        const char* verdict;
    } cases[] = {
        {"every seam checked", 1, 7.0, 4.0, 110.0 / 137.72, 0, Markup_Check_Passed()},
        {"weld check off", 0, 7.0, 4.0, 110.0 / 137.72, kSeparate_Welds, Markup_Check_Incomplete()},
        {"no seam given a throat", 1, 0.0, 0.0, 110.0 / 137.72, kSeparate_Welds,
         Markup_Check_Incomplete()},
        {"web seams without throat", 1, 7.0, 0.0, -1.0, 0, Markup_Capacity_Not_Given()},
        {"flange welds failing", 1, 5.0, 4.0, 432.40 / 351.93, 0, Markup_Capacity_Not_Given()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Two_Sided j;
        j->check_welds = k.check_welds;
        for (Joint_Side* s : {&j->connection.right, &j->connection.left}) {
            s->weld_flange_top.a = s->weld_flange_bottom.a = k.a_f;
            s->weld_web.a = k.a_w;
        }
        j.Set(0, 0.0, 110e6, 120e3);
        j.Set(1, 0.0, 44e6, 60e3);
        const std::string text = j.Compute();
        EXPECT_EQ(j->results[0].separate_checks, k.bits);
        if (k.max_U > 0.0) {
            ASSERT_EQ(j->input_error, 0) << text;
            EXPECT_NEAR(j->max_utilisation, k.max_U, 0.0005);
        }
        const size_t end = text.rfind("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        const std::string result = text.substr(end);
        EXPECT_TRUE(Has(result, k.verdict)) << result;
        EXPECT_EQ(Has(result, kWelds), k.bits != 0) << result;
    }
}
