#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "components/joint_model/lever_arm.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/node_panel_checks.h"
#include "jointchecks/print_expect.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// One-sided welded beam-to-column joint: the HEA 280-like column with
// stiffeners 10 mm thick at the beam flanges (d_st = 257 mm), the beam
// moment M_d balanced by the column moments M_c = -M_c2 = M_d/2.
struct Welded_Panel : Joint {
    explicit Welded_Panel(double M_d = 100e6) {
        Joint_Connection& c = r.connection;
        c.right.connection_kind = kConnection_Welded;
        c.column.stiffeners = 1;
        c.column.stiffener_full_depth = 1;
        c.column.stiffener_plate.t = 10.0;
        c.column.stiffener_plate.material.f_y = 235.0;
        r.safety_factors.gamma_M2 = 1.25;
        r.elastic_shear_panel = 1;
        Joint_Result_Side& s = Side(0);
        s.beam = c.right.beam;
        s.d.M = M_d;
        s.c.M = M_d / 2.0;
        s.c2.M = -M_d / 2.0;
    }
    int Check(FILE* file = nullptr, int level = 0) {
        return Shear_Panel_Check(&r, 0, r.current, file, level);
    }
};

}  // namespace

// The panel in equilibrium carries the same shear flow on all four edges:
// T = M_d / d_c with d_c = h_c - t_f = 257 mm (lever arm of the flange
// centres).  tau = T/(h t_w): top and bottom edges h_w = 244 mm, left and
// right h = d_st - t_st = 247 mm; tau_Rd = 235/sqrt(3) = 135.68 N/mm².
// Edge stiffeners: N_b = T on 10 x (8 + 2 x 136) mm², the column flanges
// (280 x 13 mm²) carry M_c/d_c.
TEST(Shear_Panel, Welded_Column_Panel_By_Hand) {
    const double T = 100e6 / 257.0;
    const double tau_Rd = 235.0 / std::sqrt(3.0);
    const struct {
        const char* what;
        double M_d;
        int web_plates;
        int stiffener_checks;
        double U_sw;
    } cases[] = {
        {"shear governs", 100e6, 0, 0, T / (244.0 * 8.0) / tau_Rd},
        {"linear in M_d", 50e6, 0, 0, T / 2.0 / (244.0 * 8.0) / tau_Rd},
        // A web plate of thickness 0 counts as thick as the web: t_w = 16 mm.
        {"web plate doubles t_w", 100e6, 1, 0, T / (244.0 * 16.0) / tau_Rd},
        // The edge stiffeners alone: sigma_b = T/2800 against 235.
        {"edge stiffeners govern", 100e6, 3, 0, T / 2800.0 / 235.0},
    };
    for (const auto& k : cases) {
        Welded_Panel j(k.M_d);
        j->stiffener_checks = k.stiffener_checks;
        if (k.web_plates == 3) {
            j->connection.column.web_plate_count = 1;
            j->connection.column.web_plate.t = 40.0;  // the shear is carried, the stiffeners not
        } else {
            j->connection.column.web_plate_count = k.web_plates;
        }
        EXPECT_EQ(j.Check(), 0) << k.what;
        EXPECT_NEAR(j.Side(0).U_sw, k.U_sw, 1e-9) << k.what;
        EXPECT_NEAR(j.Side(0).U, k.U_sw, 1e-9) << k.what;
        EXPECT_NEAR(j->current->max_utilisation, k.U_sw, 1e-9) << k.what;
    }
    EXPECT_EQ(Lever_Arm_Approximation, 0);
}

// The field only grows: a larger earlier value stays, and an error in the
// side's maximum is never replaced.
TEST(Shear_Panel, Utilisation_Only_Raises_The_Maxima) {
    Welded_Panel j(50e6);
    j.Side(0).U_sw = 2.0;
    j.Side(0).U = -1.0;
    EXPECT_EQ(j.Check(), 0);
    EXPECT_DOUBLE_EQ(j.Side(0).U_sw, 2.0);
    EXPECT_DOUBLE_EQ(j.Side(0).U, -1.0);
    EXPECT_DOUBLE_EQ(j->current->max_utilisation, -1.0);
}

// The derivation at level 2 and the verdict line of the shear check.
TEST(Shear_Panel, Print_List_Derivation) {
    Welded_Panel j;
    Print_Capture out;
    j.Check(out.file(), 2);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Elastischer Schubfeldnachweis"));
    EXPECT_TRUE(Has(text, "Stützensteg als ideales Schubfeld"_cp));
    EXPECT_TRUE(Has(text,
                    "l╬\\b╬r = 257.0 mm,  l╬\\t╬r = 257.0 mm,  l╬\\l╬r = 257.0 mm,  "
                    "l╬\\r╬r = 257.0 mm"_cp));
    EXPECT_TRUE(Has(text,
                    "h╬\\b╬r = 244.0 mm, h╬\\t╬r = 244.0 mm, h╬\\l╬r = 247.0 mm, "
                    "h╬\\r╬r = 247.0 mm"_cp));
    EXPECT_TRUE(Has(text, "T╬\\b╬r = -389.11 kN"_cp));
    EXPECT_TRUE(
        Has(text, "max Í╬\\Ed╬r = 199.3 N/mm²  >  Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 1.469"_cp));
    EXPECT_TRUE(Has(text, "nicht ok"));
}

// A one-sided end plate takes for the panel's right edge the lever arm of
// its rows and names it as it is: two tension rows, the first in the
// overhang, z of EN 1993-1-8 Figure 6.15(c) = 270 + 80 - (90/2 + 40) - 13/2
// = 258.5 mm; three tension rows the approximation with two, z_eq'.
TEST(Shear_Panel, End_Plate_Edge_Names_Its_Lever_Arm) {
    for (int rows : {2, 3}) {
        Welded_Panel j;
        j->connection.right.connection_kind = kConnection_End_Plate;
        Joint_Result_Side& s = j.Side(0);
        s.plate_projection_tension = 80.0;
        s.end_tension = 40.0;
        s.row_pitch[0] = 90.0;
        s.row_pitch[1] = 170.0;
        s.tension_rows = rows;
        Print_Capture out;
        j.Check(out.file(), 2);
        const std::string text = out.Text();
        EXPECT_TRUE(Has(text, rows == 2 ? "geschraubter Anschluss: l╬\\r╬r = z = 258.5 mm\n"_cp
                                        : "geschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r' = "_cp))
            << rows << text;
    }
}

// Panels that cannot be checked: result 1 with "kein Nachweis möglich" and
// U_sw untouched (an edge without stiffener section still has its shear
// check); diagonal stiffeners and a splice without a haunch are no failure.
// A panel bounded by stiffeners, or relieved by diagonal ones, leaves their
// check to the user while the stiffener check is off.
TEST(Shear_Panel, Refusals) {
    const struct {
        const char* what;
        void (*set)(Joint&);
        int rc;
        const char* text;  // nullptr: nothing written
        double U_sw = 0.0;
        int separate = kSeparate_Stiffeners;
    } cases[] = {
        {"no stiffeners", [](Joint& j) { j->connection.column.stiffeners = 0; }, 1,
         "keine Steifen zur Begrenzung des Schubfelds vorhanden"_cp, 0.0, 0},
        {"stiffeners not over the full depth",
         [](Joint& j) { j->connection.column.stiffener_full_depth = 0; }, 1,
         "kein Nachweis möglich"_cp, 0.0, 0},
        {"diagonal stiffeners", [](Joint& j) { j->connection.column.diagonal_present = 1; }, 0,
         "Kraftübertragung durch Diagonalsteifen"_cp},
        {"zero panel length", [](Joint& j) { j->connection.column.stiffener_distance = 0.0; }, 1,
         "kein Nachweis möglich"_cp},
        {"zero web thickness", [](Joint& j) { j->connection.column.profile.d2 = 0.0; }, 1,
         "kein Nachweis möglich"_cp},
        {"edge stiffener without section",
         [](Joint& j) { j->connection.column.stiffener_plate.t = 0.0; }, 1,
         "Randsteife ohne Querschnitt", 100e6 / 257.0 / (244.0 * 8.0) / (235.0 / std::sqrt(3.0))},
        {"splice without haunch", [](Joint& j) { j->connection.joint_type = kJoint_Beam_Splice; },
         0, nullptr, 0.0, 0},
        {"haunched splice",
         [](Joint& j) {
             j->connection.joint_type = kJoint_Beam_Splice;
             j->haunch_checks = 1;
             Beam_Member& b = j.Side(0).beam;
             b.has_haunch = 1;
             b.haunch_angle = 10.0;
             b.profile.rolled = 0;
             b.stiffeners = b.stiffener_full_depth = 1;
         },
         1, "kein Stützenflansch"_cp, 0.0, 0},
    };
    for (const auto& k : cases) {
        for (int with_file = 0; with_file < 2; ++with_file) {
            Welded_Panel j;
            k.set(j);
            Print_Capture out;
            EXPECT_EQ(j.Check(with_file ? out.file() : nullptr, 1), k.rc) << k.what;
            EXPECT_NEAR(j.Side(0).U_sw, k.U_sw, 1e-9) << k.what;
            EXPECT_EQ(j->current->separate_checks, k.separate) << k.what;
            Expect_Print(out.Text(), with_file, k.text, k.what);
        }
    }
}

// The beam web inside a haunch, here a rectangular panel of L_v = 600 mm
// between the column flange and the stiffener at the haunch end (face
// section = beam section).  Under the beam shear V_d = 200 kN with M_d =
// 100 kNm at the face and M_v,d = M_d - V_d L_v at the haunch end, the
// vertical edges carry T = V_d over the clear web depth 244 mm:
// tau = 200e3/(244 x 8) = 102.46 N/mm²; the flanges carry the change of the
// flange forces V_d (L_v + t_fc/2)/257 mm over 600 mm, less.  The column
// panel with diagonal stiffeners needs no check.
TEST(Shear_Panel, Beam_Web_Panel_Of_A_Haunch) {
    Welded_Panel j(0.0);
    j->haunch_checks = 1;
    j->stiffener_checks = 1;
    j->connection.column.diagonal_present = 1;
    Beam_Member& b = j.Side(0).beam;  // the side's model
    b.profile.rolled = 0;
    b.face_profile.rolled = 0;
    b.has_haunch = 1;
    b.haunch_length = 600.0;
    b.stiffeners = b.stiffener_full_depth = 1;
    Joint_Result_Side& s = j.Side(0);
    s.d.M = 100e6;
    s.d.V = 200e3;
    s.vd.M = 100e6 - 200e3 * 600.0;
    s.vd.V = 200e3;
    Print_Capture out;
    EXPECT_EQ(j.Check(out.file(), 2), 0);
    EXPECT_NEAR(s.U_sw, 200e3 / (244.0 * 8.0) / (235.0 / std::sqrt(3.0)), 1e-9);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Trägersteg als ideales Schubfeld"_cp));
    EXPECT_TRUE(Has(text, "Schubfeldnachweis nicht erforderlich"));
    EXPECT_TRUE(Has(text, "l╬\\l╬r = 257.0 mm,  l╬\\r╬r = 257.0 mm"_cp));
    EXPECT_EQ(j->current->separate_checks, 0);

    // Without the stiffener at the haunch end the panel is only noted, and
    // left to the user.
    j.Side(0).U_sw = 0.0;
    b.stiffeners = 0;
    Print_Capture none;
    EXPECT_EQ(j.Check(none.file(), 1), 0);
    EXPECT_DOUBLE_EQ(j.Side(0).U_sw, 0.0);
    EXPECT_TRUE(Has(none.Text(), "Nachweis wird nicht geführt"_cp));
    EXPECT_EQ(j->current->separate_checks, kSeparate_Beam_Web_Panel);
}
