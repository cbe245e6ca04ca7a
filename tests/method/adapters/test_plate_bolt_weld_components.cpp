// Components 9, 10, 11, 12, 19 and 20 of a joint side: what each needs
// before it runs, and the plate in tension worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "jointchecks/joint_fixture.h"
#include "method/component_driver.h"
#include "method/print_capture.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"

namespace {

struct Fixture {
    Joint_Record joint{};
    std::unique_ptr<Joint_Result> result = std::make_unique<Joint_Result>();

    explicit Fixture(int kind) {
        joint.safety_factors.gamma_M0 = 1.0;
        joint.safety_factors.gamma_M2 = 1.25;
        joint.connection.joint_type = kJoint_Beam_Column;
        joint.connection.right.connection_kind = kind;
        joint.connection.right.bolts_per_row = 2;
    }
    Joint_Result_Side& Rs() { return result->side[0]; }
    int Run(int k, std::string* text, int level = 1) {
        int rc = 0;
        *text = Print_Capture([&](FILE* f) {
            rc = Plate_Bolt_Weld_Component(k, &joint, 0, result.get(), f, level, 0);
        });
        return rc;
    }
};

// Components that find nothing to compute say why, return 0 and leave
// their bit clear.
TEST(PlateBoltWeldComponents, MissingPartsAreNotCalculated) {
    struct Case {
        int k;
        int kind;
        const char* reason;
    };
    const Case cases[] = {
        {9, kConnection_End_Plate, "kein geschweißter Anschluss"_cp},
        {10, kConnection_End_Plate, "keine Schrauben zur Zugkraftübertragung vorhanden"_cp},
        {11, kConnection_End_Plate, "keine Schrauben zur Querkraftübertragung vorhanden"_cp},
        {12, kConnection_End_Plate, "keine Schrauben zur Querkraftübertragung vorhanden"_cp},
        {19, kConnection_Welded, "keine Schweißnähte vorhanden"_cp},
    };
    for (const Case& c : cases) {
        Fixture x(c.kind);
        std::string text;
        EXPECT_EQ(x.Run(c.k, &text), 0) << c.k;
        EXPECT_TRUE(Has(text, c.reason)) << c.k;
        EXPECT_TRUE(Has(text, "Berechnung nicht durchgeführt"_cp)) << c.k;
        EXPECT_EQ(x.Rs().components_done, 0) << c.k;
    }
}

// Flange welds square to the plate are not inclined welds: nothing is
// computed and nothing printed.
TEST(PlateBoltWeldComponents, SquareFlangeWeldsNeedNoWeldComponent) {
    Fixture x(kConnection_Welded);
    x.Rs().weld_tension.a = x.Rs().weld_compression.a = 5.0;
    x.Rs().weld_tension.angle = x.Rs().weld_compression.angle = 90.0;
    std::string text;
    EXPECT_EQ(x.Run(19, &text), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(x.Rs().components_done, 0);
}

// The flange welds of a beam rising at 10 degrees to a 20 mm S235 end plate
// by the simplified method (EN 1993-1-8 4.5.3.3), fillets a = 6 mm meeting
// the plate at 80 degrees on the 280 x 13 flanges (t_f cos 10 = 12.8 mm):
// f_vw,d = f_u/sqrt 3/(beta_w gamma_M2) = 360/1.7321/(0.8 1.25) = 207.85
// N/mm², F_w,Rd = f_vw,d a = 1247.1 N/mm over the outer fillet b_f = 280
// and the inner ones 2 c_f = 2 (280 - 8 - 2 24)/2 = 224 mm:
// F_w,Rd = 1247.1 504 = 628.5 kN a flange.  With only the compression
// flange inclined the component checks that flange alone.
TEST(PlateBoltWeldComponents, InclinedFlangeWeldsOfAnEndPlate) {
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top);
        Fixture x(kConnection_End_Plate);
        x.joint.weld_method = 1;
        Joint_Side& s = x.joint.connection.right;
        Material_Init_Default(&s.end_plate.material);
        s.end_plate.t = 20.0;
        s.end_plate.b = 280.0;
        Beam_Member& m = x.Rs().beam;
        m.profile = joint_fixture::I_Section();
        Material_Init_Default(&m.profile.material);
        Compute_Profile_Values(&m.profile, nullptr, 0, "");
        m.inclined = 1;
        m.beam_angle = 10.0;
        for (Weld_Seam* w : {&x.Rs().weld_tension, &x.Rs().weld_compression}) {
            Weld_Seam_Init(w);
            w->a = 6.0;
            w->angle = 80.0;
        }
        if (!top) x.Rs().weld_tension.angle = 90.0;
        std::string text;
        EXPECT_EQ(x.Run(19, &text, 2), 0) << text;
        EXPECT_FALSE(Has(text, "Fehler beim Datencheck")) << text;
        EXPECT_EQ(x.Rs().components_done, 1 << 18);
        const double F_w_Rd = 360.0 / std::sqrt(3.0) / (0.8 * 1.25) * 6.0 * 504.0;
        EXPECT_NEAR(x.Rs().F_w_Rd[1], top ? F_w_Rd : 0.0, 1.0);
        EXPECT_NEAR(x.Rs().F_w_Rd[2], F_w_Rd, 1.0);
        EXPECT_NEAR(F_w_Rd, 628.5e3, 0.1e3);
    }
}

// The haunch needs the class of the compression flange unless the national
// annex's variant says otherwise.
TEST(PlateBoltWeldComponents, HaunchWithoutFlangeClassIsADataError) {
    Fixture x(kConnection_End_Plate);
    x.Rs().flange_class = 0;
    std::string text;
    EXPECT_EQ(x.Run(20, &text), 1);
    EXPECT_TRUE(Has(text, "Fehler beim Datencheck"));
    EXPECT_TRUE(Has(text, "(Querschnittsklasse des Trägers)"_cp)) << text;
}

// A bolted end-plate splice of four M20 10.9 bolts per row (F_t,Rd =
// 0.9 f_ub A_s / gamma_M2 = 0.9 1000 245 / 1.25 = 176.4 kN a bolt) with a
// 20 mm S235 end plate 460 mm wide, e_2 = 30 mm, w_2 = 100 mm.
Fixture Four_Bolt_Splice(int rows) {
    Fixture x(kConnection_End_Plate);
    x.joint.connection.joint_type = kJoint_Beam_Splice;
    x.joint.connection.rows_individually = 1;
    x.joint.safety_factors.gamma_M7 = 1.1;
    Joint_Side& s = x.joint.connection.right;
    s.bolts_per_row = 4;
    s.row_count = rows;
    s.edge_e2 = 30.0;
    s.inner_pitch_w2 = 100.0;
    Bolt_Init_Default(&s.bolt);
    Material_Init_Default(&s.end_plate.material);
    s.end_plate.t = 20.0;
    s.end_plate.b = 460.0;
    for (int i = 0; i < rows; ++i) {
        x.Rs().shear_bolts[i] = x.Rs().tension_bolts[i] = 4;
        if (i + 1 < rows) x.Rs().row_pitch[i] = 90.0;
    }
    return x;
}

// Bolts in tension: a row's value is (its bolts / 4) 705.6 kN; the shear
// rows count their bolts in shear, the tension rows those in tension.
TEST(PlateBoltWeldComponents, BoltRowTensionValuesPerRow) {
    const struct {
        int level;
        const char* shear;
        const char* tension;
    } cases[] = {
        {0,
         "Zugtragfähigkeiten je Reihe (Schub):  ▓F╬\\tp,Rd,3╬r = 705.6 kN,  "
         "▓F╬\\tp,Rd,4╬r = 352.8 kN\n"_cp,
         "Zugtragfähigkeiten je Reihe (Biegung):  ▓F╬\\tp,Rd,1╬r = 705.6 kN,  "
         "▓F╬\\tp,Rd,2╬r = 352.8 kN\n"_cp},
        {1, "je Reihe (Schub):  ▓F╬\\tp,Rd,3╬r = 705.6 kN,  ▓F╬\\tp,Rd,4╬r = 352.8 kN\n"_cp,
         "je Reihe (Biegung):  ▓F╬\\tp,Rd,1╬r = 705.6 kN,  ▓F╬\\tp,Rd,2╬r = 352.8 kN\n"_cp},
    };
    for (const auto& c : cases) {
        Fixture x = Four_Bolt_Splice(4);
        x.Rs().shear_rows = 2;
        x.Rs().tension_rows = 2;
        x.Rs().shear_bolts[3] = 2;    // the last row has two bolts
        x.Rs().tension_bolts[1] = 2;  // two of the second row's bolts carry no tension
        std::string text;
        EXPECT_EQ(x.Run(10, &text, c.level), 0);
        EXPECT_NEAR(x.Rs().F_t_row_Rd, 4 * 176.4e3, 1e-6);
        EXPECT_TRUE(Has(text, c.shear)) << c.level << text;
        EXPECT_TRUE(Has(text, c.tension)) << c.level;
    }
    // Full rows print one value each at results detail 0.
    Fixture x = Four_Bolt_Splice(4);
    x.Rs().shear_rows = 2;
    x.Rs().tension_rows = 2;
    std::string text;
    EXPECT_EQ(x.Run(10, &text, 0), 0);
    EXPECT_TRUE(Has(
        text, "Zugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = 705.6 kN\n"_cp));
    EXPECT_FALSE(Has(text, "je Reihe"));
}

// The joint's partial factors, not the standard ones, go into the records
// of the bolt components: with gamma_M2 = gamma_M3 = 1.5 for 1.25 the rows'
// resistances fall by 1.25 / 1.5, in tension (gamma_M2: a row of four M20
// 10.9 carries 4 0.9 1000 245 / 1.5 = 588.0 kN) and in slip (category C,
// gamma_M3: 4 0.5 0.7 1000 245 / 1.5 = 228.67 kN for slip class A).
TEST(PlateBoltWeldComponents, TheJointsPartialFactorsReachTheBolts) {
    const struct {
        int k;
        double Joint_Result_Side::*row;
        bool slip_resistant;
        double at_1_5;
    } cases[] = {{10, &Joint_Result_Side::F_t_row_Rd, false, 4 * 0.9 * 1000.0 * 245.0 / 1.5},
                 {11, &Joint_Result_Side::F_v_row_Rd, true, 4 * 0.5 * 0.7 * 1000.0 * 245.0 / 1.5}};
    for (const auto& c : cases) {
        double row[2] = {};
        for (int i = 0; i < 2; ++i) {
            Fixture x = Four_Bolt_Splice(2);
            x.Rs().shear_rows = x.Rs().tension_rows = 2;
            Bolt& bolt = x.joint.connection.right.bolt;
            bolt.preloaded = bolt.slip_resistant = c.slip_resistant;
            x.joint.safety_factors.gamma_M2 = x.joint.safety_factors.gamma_M3 = i ? 1.5 : 1.25;
            std::string text;
            EXPECT_EQ(x.Run(c.k, &text, 0), 0) << c.k;
            row[i] = x.Rs().*c.row;
        }
        EXPECT_NEAR(row[1], c.at_1_5, 1e-6) << c.k;
        EXPECT_NEAR(row[1] * 1.5, row[0] * 1.25, 1e-9 * row[0]) << c.k;
    }
}

// Bearing of the splice plate to EN 1993-1-8 Table 3.4 under a shear force
// that pushes the bolts upwards: f_u d t / gamma_M2 = 360 20 20 / 1.25 =
// 115.2 kN a bolt, d_0 = 22 mm.  The first row has no end distance and no
// row above it, so alpha_b = 1; its outer bolts have k_1 = min(2.8 30/22 -
// 1.7, 1.4 100/22 - 1.7, 2.5) = 2.118, its inner ones k_1 = min(1.4 100/22
// - 1.7, 2.5) = 2.5: (2 2.118 + 2 2.5) 115.2 = 1064.0 kN.  A joint side is
// no single-lap joint of one bolt row: the cap k_1 alpha_b <= 1.5 of
// 3.6.1(10) (4 1.5 115.2 = 691.2 kN) does not apply.  The second row has the pitch 90 mm above
// it (alpha_d = 90/66 - 1/4 > 1, alpha_b = 1) and only its two inner bolts,
// which stand e_2 + w_2 = 130 mm from the edge: k_1 = min(2.8 130/22 - 1.7,
// 1.4 100/22 - 1.7, 2.5) = 2.5, so 2 2.5 115.2 = 576.0 kN, where the outer
// edge distance would give k_1 = 2.8 30/22 - 1.7 = 2.118 and 488.0 kN.
TEST(PlateBoltWeldComponents, BearingOfTheInnerBoltsOfARow) {
    Fixture x = Four_Bolt_Splice(2);
    x.Rs().shear_rows = 2;
    x.Rs().shear_bolts[1] = 2;
    x.Rs().row_marks[1] = 1;  // the inner bolts
    x.Rs().d.V = 50e3;
    std::string text;
    EXPECT_EQ(x.Run(12, &text, 0), 0);
    const double unit = 360.0 * 20.0 * 20.0 / 1.25;
    EXPECT_NEAR(x.Rs().F_b_Rd_row[0], (2.0 * (2.8 * 30.0 / 22.0 - 1.7) + 2.0 * 2.5) * unit, 1e-6);
    EXPECT_FALSE(Has(text, "1-schnittiger Anschluss"));
    EXPECT_NEAR(x.Rs().F_b_Rd_row[1], 2.0 * 2.5 * unit, 1e-6);
    EXPECT_TRUE(Has(text, "Lochleibungstragfähigkeiten (2 Reihen)"_cp));
    EXPECT_TRUE(Has(text, "▓F╬\\b,Rd,2╬r = 576.00 kN\n"_cp));
}

// Bearing of a beam-to-column end plate (EN 1993-1-8 3.6.1, Table 3.4):
// the column flange carries the bolt forces opposite to the end plate.  Two
// rows of two M20 10.9 (d_0 = 22 mm) at p_1 = 90 mm, e_2 = 50 mm and
// p_2 = 100 mm on both plies, so k_1 = min(2.8 50/22 - 1.7, 2.5) = 2.5;
// column flange 10 mm S235 (f_u = 360 N/mm²) with its free end e_1' = 33 mm
// above the first row, end plate 30 mm (it never governs).  A bolt with
// alpha_b = 1 carries 2.5 360 20 10 / 1.25 = 144 kN.
// - V_b > 0: the bolts push the column flange down.  Row 1 bears towards
//   row 2, alpha_d = 90/66 - 1/4 = 1.11, alpha_b = 1: 2 144 = 288 kN.  Row 2
//   has no row or end ahead (the column goes on below): alpha_b = 1, 288 kN;
//   with two rows the joint is no single-lap joint of one bolt row, so the
//   limit k_1 alpha_b <= 1.5 of 3.6.1(10) does not apply.
// - V_b < 0 (uplift): the bolts push it up.  Row 1 bears towards the free
//   end, alpha_d = 33/66 = 0.5: 2 2.5 0.5 360 20 10 / 1.25 = 144 kN; row 2
//   bears towards row 1: 288 kN.  Block tearing of the flange at row 1
//   (l_nv = 2 (33 - 11) = 44 mm, l_nt = 78 mm) gives 284.3 kN, not less.
// - The mirrored model (the joint's first row is the model's last, V_b of
//   the model is the joint's with the other sign): V_b > 0 pushes the flange
//   towards the free end below the model's row 2: 144 kN, row 1 288 kN.
TEST(PlateBoltWeldComponents, ColumnFlangeBearsInItsOwnDirection) {
    const struct {
        double V;
        int mirrored;
        double row1, row2;  // kN
    } cases[] = {{50e3, 0, 288.0, 288.0}, {-50e3, 0, 144.0, 288.0}, {50e3, 1, 288.0, 144.0}};
    for (const auto& c : cases) {
        Fixture x(kConnection_End_Plate);
        Joint_Side& s = x.joint.connection.right;
        s.row_count = 2;
        s.edge_e2 = 50.0;
        Bolt_Init_Default(&s.bolt);
        Material_Init_Default(&s.end_plate.material);
        s.end_plate.t = 30.0;
        s.end_plate.b = 200.0;
        Steel_Profile& col = x.joint.connection.column.profile;
        col = joint_fixture::I_Section();
        col.d3 = col.d5 = 200.0;
        col.d4 = col.d6 = 10.0;
        Material_Init_Default(&col.material);
        Joint_Result_Side& rs = x.Rs();
        rs.shear_rows = 2;
        rs.shear_bolts[0] = rs.shear_bolts[1] = 2;
        rs.row_pitch[0] = 90.0;
        rs.end_tension = 50.0;
        rs.end_compression = 60.0;
        s.column_end_e1 = 33.0;
        rs.column_end_e1 = c.mirrored ? 0.0 : 33.0;  // as the mirrored model sets it
        rs.mirrored = c.mirrored;
        rs.d.V = c.V;
        std::string text;
        EXPECT_EQ(x.Run(12, &text, 2), 0);
        EXPECT_NEAR(rs.F_b_Rd_row[0], c.row1 * 1e3, 1e-6) << c.V << c.mirrored;
        EXPECT_NEAR(rs.F_b_Rd_row[1], c.row2 * 1e3, 1e-6) << c.V << c.mirrored;
    }
}

// Bearing of the bolts in the cleats' legs on the beam flange (EN 1993-1-8
// 3.6.1, Table 3.4: every ply).  Cleat L 150 x 15, b_a = 160, S235, one
// row of two M20 10.9 in each leg, e_2 = 30, w = 160 - 60 = 100; beam leg
// e_t = 60, gap 10; beam flange 150 x 10.7, f_u = 360; d_0 = 22.
//   cleat leg: α_d = 60/66 = 0.909, k_1 = min(2.8 x 30/22 - 1.7, 1.4 x
//     100/22 - 1.7, 2.5) = 2.118; one row, single lap (3.6.1(10)):
//     k_1 α_b <= 1.5, F_b,Rd = 2 x 1.5 x 360 x 20 x 15/1.25 = 259.20 kN
//   beam flange: e_1 = 150 - 60 - 10 = 80, α_b = 1.0; e_2 = 30 + (150 -
//     160)/2 = 25, k_1 = 2.8 x 25/22 - 1.7 = 1.482: F_b,Rd = 2 x 1.482 x
//     360 x 20 x 10.7/1.25 = 182.65 kN, the thinner ply governs.
TEST(PlateBoltWeldComponents, FlangeCleatBoltsBearOnTheBeamFlangeToo) {
    Fixture x(kConnection_Flange_Angles);
    Joint_Side& s = x.joint.connection.right;
    Bolt_Init_Default(&s.bolt);
    Bolt_Check(&s.bolt, nullptr, 0);
    Steel_Profile& a = s.angle_profile;
    a.d1 = a.d3 = 150.0;
    a.d2 = a.d4 = 15.0;
    Material_Init_Default(&a.material);
    s.angle_length = 160.0;
    s.angle_gap = 10.0;
    s.edge_e2 = 30.0;
    s.first_row_edge = 80.0;
    s.angle_rows = 1;
    s.angle_end_et = 60.0;
    s.angle_pitch_pt = 70.0;  // no second row: no pitch
    Steel_Profile& col = x.joint.connection.column.profile;
    col.d4 = 17.0;
    Material_Init_Default(&col.material);
    Steel_Profile& b = x.Rs().beam.profile;
    b.d1 = 300.0;
    b.d3 = b.d5 = 150.0;
    b.d4 = b.d6 = 10.7;
    Material_Init_Default(&b.material);
    std::string text;
    EXPECT_EQ(x.Run(12, &text, 1), 0);
    const double unit = 360.0 * 20.0 / 1.25;
    EXPECT_NEAR(x.Rs().F_b_Rd_leg2, 2.0 * (2.8 * 25.0 / 22.0 - 1.7) * unit * 10.7, 1e-6);
    EXPECT_TRUE(Has(text, "╬HTrägerflansch\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "min F╬\\b,Rd╬r = 182.7 kN"_cp)) << text;
    // The cleat leg alone, were the flange as thick: 259.20 kN.
    b.d4 = b.d6 = 20.0;
    b.d3 = b.d5 = 160.0;
    EXPECT_EQ(x.Run(12, &text, 1), 0);
    EXPECT_NEAR(x.Rs().F_b_Rd_leg2, 2.0 * 1.5 * unit * 15.0, 1e-6);
}

// One row carries the shear: a single-lap joint with only one bolt row,
// every bolt capped at k_1 alpha_b <= 1.5 (EN 1993-1-8 3.6.1(10)):
// 4 1.5 115.2 = 691.2 kN, where k_1 alone would give 1064.0 kN.
TEST(PlateBoltWeldComponents, OneShearRowIsASingleLapJointOfOneRow) {
    Fixture x = Four_Bolt_Splice(1);
    x.Rs().shear_rows = 1;
    x.Rs().d.V = 50e3;
    std::string text;
    EXPECT_EQ(x.Run(12, &text, 0), 0);
    EXPECT_NEAR(x.Rs().F_b_Rd_row[0], 4.0 * 1.5 * 360.0 * 20.0 * 20.0 / 1.25, 1e-6);
}

// The haunch of component 20 (beam 270 x 280 x 8/13, haunch 280 x 15 / 8
// at 20 degrees over 1200 mm).  toe: the haunch check at the toe.
struct Haunch_Fixture : Fixture {
    explicit Haunch_Fixture(int toe) : Fixture(kConnection_End_Plate) {
        joint.safety_factors.gamma_M1 = 1.1;
        joint.haunch_checks = toe;
        Joint_Result_Side& rs = Rs();
        rs.flange_class = 1;
        Beam_Member& m = rs.beam;
        m.profile = joint_fixture::I_Section();
        Material_Init_Default(&m.profile.material);
        Compute_Profile_Values(&m.profile, nullptr, 0, "");
        m.haunch_angle = 20.0;
        m.haunch_length = 1200.0;
        m.has_haunch = 1;
        m.haunch_web_thickness = 8.0;
        m.haunch_flange_width = 280.0;
        m.haunch_flange_thickness = 15.0;
    }
    double Run_Haunch(std::string* text = nullptr) {
        std::string t;
        EXPECT_EQ(Run(20, text ? text : &t, 2), 0);
        return Rs().F_c_v_Rd_lower;
    }
};

// The beam web stiffened at the haunch toe (the stiffener's outstand that of
// the beam when none is given, (280 - 8)/2 = 136 mm) carries more there.
// 12 mm thick: b/t = 11.3 keeps it clear of torsional buckling (EN 1993-1-5
// 9.2.1(8), I_T/I_p = 12²/(136² + 12²) = 0.0077 >= 5.3 f_y/E = 0.0059; 10 mm
// would twist).
TEST(PlateBoltWeldComponents, HaunchToeStiffeners) {
    Haunch_Fixture bare(1), stiffened(1);
    Beam_Member& m = stiffened.Rs().beam;
    m.stiffeners = 1;
    Material_Init_Default(&m.stiffener_plate.material);
    m.stiffener_plate.t = 12.0;
    m.stiffener_cope = 20.0;
    std::string text;
    const double F_bare = bare.Run_Haunch(), F_stiffened = stiffened.Run_Haunch(&text);
    EXPECT_GT(F_stiffened, F_bare + 1.0);
    EXPECT_TRUE(Has(text, "Steife")) << text;
}

// A haunch cut from a rolled section has the root radius r = 24 mm in place
// of the flange weld: a_v = 24 / sqrt 2 = 16.97 mm, so the outstand of its
// 280 x 13 flange is c = (280 - 8 - 2 sqrt 2 a_v)/2 = (272 - 48)/2 = 112 mm,
// c/t = 8.6 <= 9 epsilon: class 1 (EN 1993-1-1 Table 5.2).  Welded without
// a throat the outstand is 136 mm, c/t = 10.5 > 10 epsilon: class 3.
TEST(PlateBoltWeldComponents, RolledHaunchTakesItsRootRadiusAsWeldThroat) {
    for (int rolled : {1, 0}) {
        SCOPED_TRACE(rolled);
        Haunch_Fixture x(1);
        Beam_Member& m = x.Rs().beam;
        m.haunch_flange_thickness = 13.0;
        m.haunch_rolled = rolled;
        m.haunch_radius = 24.0;
        m.haunch_weld = 0.0;
        std::string text;
        x.Run(20, &text, 2);
        EXPECT_TRUE(Has(text, rolled ? "beulgefährdet:  1 "_cp : "beulgefährdet:  3 "_cp)) << text;
        EXPECT_GT(x.Rs().F_c_v_Rd_lower, 1.0);
    }
}

// The upper flange of a haunched side is checked as component 7 on the
// plain beam: its check input derives the section once (a 700 mm beam:
// t'_w = 0.2 t_w for the moduli, EN 1993-1-5 not being met), then takes the
// upper flange's t_f and b_f as given, without deriving and printing the
// section values again.
TEST(PlateBoltWeldComponents, UpperFlangeCheckDerivesTheSectionOnce) {
    Haunch_Fixture x(1);
    Steel_Profile& p = x.Rs().beam.profile;
    p.d1 = 700.0;
    Compute_Profile_Values(&p, nullptr, 0, "");
    x.joint.print_options.extra_info = 1;  // the derived values are printed
    std::string text;
    x.Run(20, &text, 2);
    const std::size_t upper = text.find("oberen Trägerflanschs (Gk 7)"_cp);
    ASSERT_NE(upper, std::string::npos) << text;
    const std::string part = text.substr(upper);
    const std::string line = "Höhe des Trägers h╬\\b╬r = 700.0 mm > 600 mm"_cp;
    const std::size_t first = part.find(line);
    EXPECT_NE(first, std::string::npos) << part;
    EXPECT_EQ(part.find(line, first + 1), std::string::npos) << part;
    EXPECT_GT(x.Rs().F_c_v_Rd_upper, 1.0);
}

}  // namespace
