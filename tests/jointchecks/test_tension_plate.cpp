#include <gtest/gtest.h>

#include <string>

#include "jointchecks/joint_fixture.h"
#include "jointchecks/stiffener_checks.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A tension plate 20 x 200 x 300 mm with two rows of M20 10.9 (e1 50,
// p1 100, e2 50) on the end-plate side of the fixture; S235 throughout.
struct Tension_Plate_Joint : Joint {
    Tension_Plate_Joint() {
        Joint_Connection& c = r.connection;
        c.has_tension_plate = 1;
        c.head_plate_thickness = 20.0;
        c.tension_plate_width = 200.0;
        c.tension_plate_length = 300.0;
        c.tension_plate_edge = 50.0;
        c.tension_plate_end = 50.0;
        c.tension_plate_rows = 2;
        c.tension_plate_pitches[0] = 100.0;
        Bolt_Init_Default(&c.tension_plate_bolt);
        Material_Init_Default(&c.column.profile.material);
        Joint_Side& s = c.right;
        Bolt_Init_Default(&s.bolt);
        s.edge_e2 = 60.0;
        s.end_plate.b = 280.0;
        Material_Init_Default(&s.end_plate.material);
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M2 = 1.25;
        r.safety_factors.gamma_M3 = 1.25;
        r.print_options.intermediate_results = 1;
        Joint_Result_Side& rs = Right();
        rs.beam.profile = joint_fixture::I_Section();
        Material_Init_Default(&rs.beam.profile.material);
        rs.N_bt = 400e3;
        rs.V_bw = 60e3;
    }
    Joint_Result_Side& Right() { return r.current->side[0]; }
    std::string Run(int level) {
        Print_Capture pc;
        Tension_Plate_Check(&r, 0, r.current, pc.file(), level);
        return pc.Text();
    }
};

}  // namespace

// Net section b_net = 200 - 2 . 22 = 156 mm: N_t,Rd = min(200 . 20 . 235,
// 0.9 . 156 . 20 . 360/1.25) = min(940.00, 808.70) = 808.70 kN, U = 0.495.
TEST(Tension_Plate, Net_Section_And_Result) {
    Tension_Plate_Joint j;
    const std::string text = j.Run(2);
    EXPECT_TRUE(Has(text, "Zuglasche"));
    EXPECT_TRUE(Has(text, "Gk 9: Blech mit Zug (Netto)"));
    EXPECT_TRUE(Has(text, "b╬\\net╬r = b - 2"_cp));
    EXPECT_TRUE(Has(text, "= 156.0 mm, t╬\\net╬r = 20.0 mm"_cp));
    EXPECT_TRUE(Has(text, "N╬\\t,Rd╬r = 808.70 kN  ê  U = 0.495"_cp));
    EXPECT_TRUE(Has(text, "Schrauben am Trägerflansch"_cp));
    EXPECT_TRUE(Has(text, " = N╬\\b,t╬r/2 = 200.00 kN"_cp));
    EXPECT_TRUE(Has(text, "Schrauben am Stirnblech"));
    EXPECT_TRUE(Has(text, " = V╬\\b,w╬r/3 = 20.00 kN"_cp));
    EXPECT_TRUE(Has(text, "Maximale Ausnutzung: max U = "));
    const double U = j.Right().U_z;
    EXPECT_GE(U, 400.0 / 808.704 - 1e-6);
    EXPECT_DOUBLE_EQ(j->current->max_utilisation, U);
    // Without a print list the same utilisation.
    j.Right().U_z = 0.0;
    j->current->max_utilisation = 0.0;
    Tension_Plate_Check(&j.r, 0, j->current, nullptr, 2);
    EXPECT_DOUBLE_EQ(j.Right().U_z, U);
}

// Bolts of the tension plate, by hand: in shear per row 2 . 0.6 . 1000 .
// 314.16/1.25 = 301.59 kN; in bearing the beam flange (13 mm < 20 mm)
// with e2 = 50 + (280 - 200)/2 = 90 mm: row 1 (e1 = 50, alpha_b = 50/66)
// 2 . 2.5 . 0.758 . 360 . 20 . 13/1.25 = 283.64 kN, the last row with
// e_end = 300 - 50 - 100 = 150 mm (alpha_b = 1) 374.40 kN.  A single row
// is the first row: e1 and no joint length.
TEST(Tension_Plate, Bolts_In_Shear_And_Bearing) {
    const double F_b1 = 2.0 * 2.5 * (50.0 / 66.0) * 360.0 * 20.0 * 13.0 / 1.25;
    const struct {
        int rows;
        const char* force;
        bool last_row;
        double U;
    } cases[] = {
        {2, " = N╬\\b,t╬r/2 = 200.00 kN"_cp, true, 200e3 / F_b1},
        {1, " = N╬\\b,t╬r/1 = 400.00 kN"_cp, false, 400e3 / F_b1},
    };
    for (const auto& c : cases) {
        Tension_Plate_Joint j;
        j->connection.tension_plate_rows = c.rows;
        // The bolts at the beam flange, before those at the end plate.
        std::string text = j.Run(1);
        text = text.substr(0, text.find("Schrauben am Stirnblech"));
        EXPECT_TRUE(Has(text, c.force)) << c.rows;
        EXPECT_TRUE(Has(text, "F╬\\v,Rd╬r = 301.59 kN"_cp));
        EXPECT_TRUE(Has(text, "Reihe 1 ▓F╬\\b,Rd╬r = 283.64 kN"_cp));
        EXPECT_EQ(Has(text, "Reihe 2 ▓F╬\\b,Rd╬r = 374.40 kN"_cp), c.last_row);
        EXPECT_NEAR(j.Right().U_z, c.U, 1e-9);
    }
}

// Detail 0 writes the part headings, the verdicts and the result only.
TEST(Tension_Plate, Minimal_Detail) {
    Tension_Plate_Joint j;
    const std::string text = j.Run(0);
    EXPECT_FALSE(Has(text, "Gk 9"));
    EXPECT_FALSE(Has(text, "Nachweis:"));
    EXPECT_TRUE(Has(text, "F╬\\Ed╬r = N╬\\b,t╬r = 400.00 kN"_cp));
    EXPECT_TRUE(Has(text, "Nachweisergebnis"));
}

// A plate without thickness fails its input check: U_z = -1 reaches the
// combination, the other parts are still checked, the result line is red.
TEST(Tension_Plate, Failed_Input_Check) {
    Tension_Plate_Joint j;
    j->connection.head_plate_thickness = 0.0;
    const std::string text = j.Run(1);
    EXPECT_EQ(j.Right().U_z, -1.0);
    EXPECT_EQ(j->current->max_utilisation, -1.0);
    EXPECT_TRUE(Has(text, "Fehler beim Datencheck"));
    EXPECT_TRUE(Has(text, "Schrauben am Stirnblech"));
    EXPECT_TRUE(Has(text, "Fehler bei der Berechnung"));
}
