#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/memo_scope.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/mirror_rows.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

int Design(Joint& j, int side = 0, FILE* file = nullptr, int level = 0) {
    Face_Force_Block faces;
    Joint_Mirror_Rows(&j.r, 0, j.r.current, &faces);
    return Design_Forces_Compute(&j.r, j->current, &faces, 0, side, file, level, 0, 0, 1);
}

// The model of combination i of the joint, with a face-force block of its own.
void Mirror(Joint& j, Joint_Result* result, int i = 0) {
    Face_Force_Block faces;
    Joint_Mirror_Rows(&j.r, i, result, &faces);
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The face moment decides the model: below 0.01 N mm in magnitude it counts as zero.
TEST(Mirror_Rows, Negative_Moment_Turns_The_Model) {
    const struct {
        double M;
        int mirrored;
    } cases[] = {{-0.005, 0}, {-0.02, 1}, {0.02, 0}, {-100e6, 1}};
    for (const auto& k : cases) {
        Joint j;
        j.Set(0, 0.0, k.M, 0.0);
        Mirror(j, j.r.current);
        EXPECT_EQ(j.Side(0).mirrored, k.mirrored) << "M_d = " << k.M;
    }
}

// Rows of the end plate (h_b 270, t_f 13, h_p,o 80, h_p,u 20, e_o 40,
// e_u 70, pitches 90 and 170): z_1 = 270 + 80 - 6.5 - 40 = 303.5 mm; in the
// mirrored model z'_1 = 270 + 20 - 6.5 - 70 = 213.5 mm with the pitches reversed.
TEST(Mirror_Rows, Lever_Arms_And_Welds_In_Model_Order) {
    Joint j;
    j->connection.right.weld_flange_top.a = 5.0;
    j->connection.right.weld_flange_bottom.a = 7.0;
    j->connection.right.row_bolts[2] = 0;
    Loads_Alloc(&j->loads, 2, kLoads_Face_Plane);
    Joint_Results_Alloc(&j.r);
    j.Set(0, 0.0, 100e6, 0.0, 0);
    j.Set(0, 0.0, -100e6, 0.0, 1);
    Joint_Result first{}, second{};
    Mirror(j, &first, 0);
    Mirror(j, &second, 1);
    const Joint_Result_Side& n = first.side[0];
    const Joint_Result_Side& m = second.side[0];
    ASSERT_EQ(m.mirrored, 1);
    const double normal[] = {303.5, 213.5, 43.5}, mirrored[] = {213.5, 43.5, -46.5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(n.h_r[i], normal[i], 1e-9);
        EXPECT_NEAR(m.h_r[i], mirrored[i], 1e-9);
    }
    EXPECT_EQ(n.h_r[3], 0.0);
    EXPECT_DOUBLE_EQ(m.row_pitch[0], 170.0);
    EXPECT_DOUBLE_EQ(m.row_pitch[1], 90.0);
    EXPECT_EQ(m.tension_bolts[0], 0);  // the bottom row without bolts is now the first
    EXPECT_EQ(n.tension_bolts[2], 0);
    EXPECT_DOUBLE_EQ(m.plate_projection_tension, 20.0);
    EXPECT_DOUBLE_EQ(m.end_tension, 70.0);
    EXPECT_DOUBLE_EQ(n.weld_tension.a, 5.0);
    EXPECT_DOUBLE_EQ(m.weld_tension.a, 7.0);
    EXPECT_EQ(n.tension_rows, 3);
}

// Within one computation of a joint every mirrored combination turns the
// beam of its side as a fresh computation does, for each beam in turn (a
// kept turn serves only the same beam).
TEST(Mirror_Rows, Kept_Turned_Beams_Serve_Only_The_Same_Beam) {
    const double flanges[] = {13.0, 16.0};
    Beam_Member fresh[2];
    for (int k = 0; k < 2; ++k) {
        Joint j;
        j->connection.right.beam.profile.d4 = flanges[k];
        j.Set(0, 0.0, -100e6, 0.0);
        Mirror(j, j.r.current);
        ASSERT_EQ(j.Side(0).mirrored, 1);
        fresh[k] = j.Side(0).beam;
    }
    ASSERT_NE(std::memcmp(&fresh[0], &fresh[1], sizeof fresh[0]), 0);
    Memo_Scope_Begin();
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 2; ++k) {
            Joint j;
            j->connection.right.beam.profile.d4 = flanges[k];
            j.Set(0, 0.0, -100e6, 0.0);
            Mirror(j, j.r.current);
            EXPECT_EQ(std::memcmp(&j.Side(0).beam, &fresh[k], sizeof fresh[k]), 0)
                << round << " " << k;
        }
    }
    Memo_Scope_End();
}

// A pure normal force mirrors an end plate whose bolt rows lie above the
// beam's centroid: rows at 303.5, 213.5, 43.5 mm above the lower flange
// centre, centroid 186.8 mm, beam centroid 128.5 mm.
TEST(Mirror_Rows, Pure_Normal_Force_Follows_The_Rows_Centroid) {
    Joint j;
    j.Set(0, 100e3, 0.0, 0.0);
    Mirror(j, j.r.current);
    EXPECT_EQ(j.Side(0).mirrored, 1);
    Joint k;
    k->connection.right.row_pitches[0] = 200.0;  // rows at 303.5, 103.5, -66.5
    k.Set(0, 100e3, 0.0, 0.0);
    Mirror(k, k.r.current);
    EXPECT_EQ(k.Side(0).mirrored, 0);
}

// M_d = 100 kNm, V_d = 50 kN on a 20 mm end plate: M'_d = 100 - 0.05*20 = 99 kNm;
// z_b = 270 - 13 = 257 mm, N_b,t = N_b,c = 99/0.257 = 385.21 kN.
TEST(Design_Forces, Flange_Forces_Of_An_End_Plate) {
    Joint j;
    j.Set(0, 0.0, 100e6, 50e3);
    Print_Capture out;
    ASSERT_EQ(Design(j, 0, out.file(), 2), 0);
    const Joint_Result_Side& r = j.Side(0);
    EXPECT_NEAR(r.M_d_plate, 99e6, 1e-3);
    EXPECT_NEAR(r.N_bt, 99e6 / 257.0, 1e-6);
    EXPECT_NEAR(r.N_bc, 99e6 / 257.0, 1e-6);
    EXPECT_NEAR(r.V_bw, 50e3, 1e-9);
    EXPECT_EQ(r.load_case, 0);
    EXPECT_EQ(r.tension_rows, 3);
    EXPECT_EQ(j->connection.right.method_bolts_per_row, 2);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Bemessungsgrößen"_cp));
    EXPECT_TRUE(Has(text, "M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r"_cp));
    EXPECT_TRUE(Has(text, " = 99.00 kNm"));
    EXPECT_TRUE(Has(text, " = 385.21 kN"));
}

// A haunched beam end (an IPE 360-like beam, h 360, t_f 12.7, with a haunch
// 300 mm deep under alpha_v = atan(300/900) = 18.43 degrees, its flange
// 12.7 mm) carries its flange forces over the section at the connection
// face: z_b = 360 + 300 - 12.7 = 647.3 mm, not 360 - 12.7 = 347.3 mm of the
// rolled beam.  M_d = 240 kNm: N_b,t = 240/0.6473 = 370.77 kN (not
// 691.05 kN), N_b,c = 370.77/cos(alpha_v) = 370.77/0.948683 = 390.83 kN and
// its shear V_b,c = N_b,c sin(alpha_v) = 370.77/3 = 123.59 kN.
TEST(Design_Forces, Haunched_End_Takes_The_Lever_Arm_Of_The_Face) {
    Joint j;
    Beam_Member& b = j->connection.right.beam;
    b.profile.d1 = 360.0;
    b.profile.d4 = b.profile.d6 = 12.7;
    b.profile.z_s = 180.0;
    b.has_haunch = 1;
    b.haunch_length = 900.0;
    b.haunch_angle = std::atan(300.0 / 900.0) / 0.017453292519943295;
    b.face_profile = b.profile;
    b.face_profile.d1 = 660.0;
    b.face_profile.z_s = 300.0;
    j.Set(0, 0.0, 240e6, 0.0);
    Print_Capture out;
    ASSERT_EQ(Design(j, 0, out.file(), 1), 0);
    const Joint_Result_Side& r = j.Side(0);
    const double cos_v = 900.0 / std::sqrt(900.0 * 900.0 + 300.0 * 300.0);
    EXPECT_NEAR(r.N_bt, 240e6 / 647.3, 1e-6);
    EXPECT_NEAR(r.N_bc, 240e6 / 647.3 / cos_v, 1e-6);
    EXPECT_NEAR(r.V_bc, 240e6 / 647.3 / 3.0, 1e-6);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, " = 370.77 kN,  z╬\\b╬r = 647.3 mm"_cp)) << text;
    EXPECT_TRUE(Has(text, " = 390.83 kN,  z╬\\b╬r = 647.3 mm"_cp)) << text;
}

// The same joint under -100 kNm: the mirrored model sees M_d = +100 kNm and
// V_d = -50 kN, M'_d = 101 kNm; its third row (z = -46.5 mm) lies below the
// centre of compression and is dropped, e_u = 370 - 70 - 170 = 130 mm.
TEST(Design_Forces, Mirrored_Model_Changes_Signs_And_Drops_Rows) {
    Joint j;
    j.Set(0, 0.0, -100e6, 50e3);
    Print_Capture out;
    ASSERT_EQ(Design(j, 0, out.file(), 1), 0);
    const Joint_Result_Side& r = j.Side(0);
    EXPECT_NEAR(r.d.M, 100e6, 1e-6);
    EXPECT_NEAR(r.d.V, -50e3, 1e-9);
    EXPECT_NEAR(r.M_d_plate, 101e6, 1e-3);
    EXPECT_NEAR(r.N_bt, 101e6 / 257.0, 1e-6);
    EXPECT_EQ(r.tension_rows, 2);
    EXPECT_NEAR(r.end_compression, 130.0, 1e-9);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, "Modell wird gespiegelt"));
    EXPECT_TRUE(
        Has(text, "Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert"_cp));
}

// The mirrored model turns every face over once: M and V of the beam faces
// change sign, a beam-to-column connection exchanges the column faces below
// and above, a frame corner turns its column (N_c and M_c change sign).
// Frame corner of variant 1 without a second beam (e1 = 135, e3 = 128.5 mm),
// before the turn: N_c = V_d = 50 kN, V_c = N_d = 0,
// M_c = M_d - e3 N_d + e1 V_d = -100 + 0.135 * 50 = -93.25 kNm.
TEST(Design_Forces, Mirrored_Model_Turns_The_Face_Triples) {
    const struct {
        int type;
        Force_Triple second, d2, c, c2;  // the second beam as entered, then the turned faces
    } cases[] = {
        {kJoint_Beam_Column,
         {10e3, 30e6, 20e3},
         {10e3, -30e6, -20e3},
         {80e3, -10e6, 3e3},
         {100e3, 20e6, 5e3}},
        {kJoint_Frame_Corner, {}, {}, {-50e3, 93.25e6, 0.0}, {80e3, -10e6, 3e3}},
    };
    for (const auto& k : cases) {
        Joint j(k.type);
        j.Set(0, 0.0, -100e6, 50e3);
        j.Set(1, k.second.N, k.second.M, k.second.V);
        j.Set(2, 100e3, 20e6, 5e3);
        j.Set(3, 80e3, -10e6, 3e3);
        Design(j);
        const Joint_Result_Side& r = j.Side(0);
        SCOPED_TRACE("joint type " + std::to_string(k.type));
        ASSERT_EQ(r.mirrored, 1);
        const Force_Triple got[] = {r.d, r.d2, r.c, r.c2};
        const Force_Triple want[] = {{0.0, 100e6, -50e3}, k.d2, k.c, k.c2};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].N, want[i].N, 1e-6) << "face " << i;
            EXPECT_NEAR(got[i].M, want[i].M, 1e-3) << "face " << i;
            EXPECT_NEAR(got[i].V, want[i].V, 1e-6) << "face " << i;
        }
    }
}

// 5 % rule of EN 1993-1-8 6.2.7.1(2): N_pl,Rd = 9730 * 235 / 1.0 = 2286.55 kN.
TEST(Design_Forces, Five_Percent_Rule_Switches_The_Method) {
    const double limit = 0.05 * 9730.0 * 235.0 + 0.001;
    const struct {
        int kind;
        double N;
        int mnv, partial, component;
    } cases[] = {
        {kConnection_End_Plate, limit, 0, 0, 1},
        {kConnection_End_Plate, limit + 1.0, 1, 0, 1},
        {kConnection_Welded, limit, 0, 0, 1},
        {kConnection_Welded, limit + 1.0, 0, 1, 0},
    };
    for (const auto& k : cases) {
        Joint j;
        j->connection.right.connection_kind = k.kind;
        j.Set(0, k.N, 0.0, 0.0);
        Design(j);
        SCOPED_TRACE("kind " + std::to_string(k.kind) + ", N = " + std::to_string(k.N));
        EXPECT_EQ(j->connection.mnv_interaction, k.mnv);
        EXPECT_EQ(j->partial_forces_method, k.partial);
        EXPECT_EQ(j->component_method, k.component);
    }
}

TEST(Design_Forces, Method_Options_Restored_Before_Each_Side) {
    Joint j;
    j.Set(0, 200e3, 0.0, 0.0);
    const Method_Option_Set saved = Method_Options_Of(j.r);
    Design(j);
    ASSERT_EQ(j->connection.mnv_interaction, 1);
    Method_Options_Apply(saved, &j.r);
    EXPECT_EQ(j->connection.mnv_interaction, 0);
    EXPECT_EQ(j->component_method, 1);
}

// No bolt row above the zero-stress line: tension -> compression is the
// whole section under a compressive force with a small moment.
TEST(Design_Forces, Empty_Elastic_Tension_Zone_Fails) {
    Joint j;
    j->connection.tension_bolts_elastic = 1;
    j.Set(0, 0.0, 100e6, 0.0);
    EXPECT_EQ(Design(j), 0);               // bending: the upper half is in tension
    EXPECT_EQ(j.Side(0).tension_rows, 2);  // x = 128.5 mm: rows at 303.5 and 213.5 mm
    Joint k;
    k->connection.tension_bolts_elastic = 1;
    k.Set(0, 2000e3, 1e6, 0.0);
    Print_Capture out;
    EXPECT_EQ(Design(k, 0, out.file(), 1), 1);
    EXPECT_EQ(k.Side(0).tension_rows, 0);
    EXPECT_TRUE(Has(out.Text(), "keine Schraubenreihe in der elastischen Zugzone vorhanden"));
}

// The zero-stress line of the elastic tension zone lies in the section at
// the connection face, the one the flange forces take.  A haunched face
// section (symmetric I 540 x 280 x 8/13: A = 11 890 mm², I_y = 546.8e6 mm⁴,
// z_b = 527 mm) under M_d = 100 kNm and a compression of 296.8 kN:
// sigma_N = -24.96 N/mm², kappa = 100e6/546.8e6 = 0.18288 /mm, the line
// x = z_b/2 - sigma_N/kappa = 263.5 + 136.5 = 400 mm above the centre of
// compression: rows at h_r 573.5 and 483.5 mm are in the zone, the row at
// 313.5 mm is not.  (The plain beam's section, A 9730, I_y 136.7e6, z_b
// 257, put the line at 128.5 + 41.7 = 170.2 mm and kept all three.)
TEST(Design_Forces, Elastic_Tension_Zone_In_The_Section_At_The_Face) {
    Joint j;
    j->connection.tension_bolts_elastic = 1;
    Steel_Profile& f = j->connection.right.beam.face_profile;
    f.d1 = 540.0;
    f.A = 9730.0 + 270.0 * 8.0;
    f.I_y = 546.8e6;
    f.z_s = 270.0;
    j.Set(0, 296.8e3, 100e6, 0.0);  // N_d > 0 compresses the section
    Design(j);
    const Joint_Result_Side& r = j.Side(0);
    ASSERT_NEAR(r.h_r[1], 483.5, 1e-9);
    ASSERT_NEAR(r.h_r[2], 313.5, 1e-9);
    EXPECT_EQ(r.tension_rows, 2);
}

// V_c,w,Ed = M_d/z - (V_c - V_c2)/2 of EN 1993-1-8 5.3(3), welded side:
// z = 257 mm, 80/0.257 - (10 - 4)/2 = 308.28 kN.
TEST(Design_Forces, Web_Panel_Shear_Force_Of_A_Welded_Side) {
    Joint j;
    j->connection.right.connection_kind = kConnection_Welded;
    j.Set(0, 0.0, 80e6, 0.0);
    j.Set(2, 0.0, 0.0, 10e3);
    j.Set(3, 0.0, 0.0, 4e3);
    Design(j);
    EXPECT_NEAR(Web_Panel_Shear_Force(&j->connection, 0, j->current, nullptr, 0),
                80e6 / 257.0 - 3e3, 1e-6);
    Joint s(kJoint_Beam_Splice);
    EXPECT_EQ(Web_Panel_Shear_Force(&s->connection, 0, s->current, nullptr, 0), 0.0);
}

// An extended end plate with two tension rows, the first in the overhang:
// z of EN 1993-1-8 Figure 6.15(c), midway between the rows, z = h_b + h_po
// - (p_1-2/2 + e_o) - t_fb/2 = 270 + 80 - (45 + 40) - 6.5 = 258.5 mm;
// V_c,w,Ed = 80/0.2585 = 309.48 kN.  The line names it z, not z_eq.
TEST(Design_Forces, Web_Panel_Shear_Force_Over_The_Extended_End_Plate_Lever_Arm) {
    Joint j;
    j->connection.right.row_count = 2;
    j.Set(0, 0.0, 80e6, 0.0);
    ASSERT_EQ(Design(j), 0);
    Print_Capture out;
    EXPECT_NEAR(Web_Panel_Shear_Force(&j->connection, 0, j->current, out.file(), 2), 80e6 / 258.5,
                1e-6);
    const std::string text = out.Text();
    EXPECT_TRUE(Has(text, " = 309.48 kN\n")) << text;
    EXPECT_TRUE(Has(text, "z = 258.5 mm\n")) << text;
    EXPECT_FALSE(Has(text, "eq")) << text;
}

// A welded side takes the flange forces of the design quantities.
TEST(Design_Forces, Flange_Force_Of_Components) {
    Joint j;
    j->connection.right.connection_kind = kConnection_Welded;
    j.Set(0, 0.0, 80e6, 30e3);
    Design(j);
    const Joint_Result* res = j->current;
    const Joint_Connection* c = &j->connection;
    EXPECT_NEAR(Tension_Flange_Force(c, 0, res, nullptr, 0), 80e6 / 257.0, 1e-6);
    EXPECT_NEAR(Flange_Force_Print(5, 0, c, 0, res, nullptr, 0), 80e6 / 257.0, 1e-6);
    EXPECT_NEAR(Flange_Force_Print(7, 1, c, 0, res, nullptr, 0), 30e3, 1e-9);
    EXPECT_EQ(Flange_Force_Print(13, 0, c, 0, res, nullptr, 0), 0.0);
}

// Component 7 of a beam inclined by 15° (the fixture's beam, its section
// in the connection plane the vertical cut h/cos, t_f/cos) is F_c,fb,Rd of
// its own section perpendicular to the face, F_c,fb,Rd cos alpha_b: the
// flange force it meets stands so too.  Welded, M_d = 80 kNm: z_b = 257/cos
// = 266.07 mm, the flange force along the flange N_b,c = 80/(cos 0.26607) =
// 80/0.257 = 311.28 kN, perpendicular to the face N_b,c cos 15° =
// 300.68 kN.  On an end plate the row force N'_b,c is perpendicular to the
// face already.
TEST(Design_Forces, Beam_Flange_Force_Of_An_Inclined_Beam_Perpendicular_To_The_Face) {
    for (int kind : {kConnection_Welded, kConnection_End_Plate}) {
        Joint j;
        Joint_Side& s = j->connection.right;
        s.connection_kind = kind;
        const double c = std::cos(15.0 * 0.017453292519943295);
        s.beam.beam_angle = s.beam.haunch_angle = s.beam.face_angle = 15.0;
        s.beam.inclined = 1;
        Steel_Profile& f = s.beam.face_profile;
        f.d1 = 270.0 / c, f.d4 = f.d6 = 13.0 / c, f.z_s = 135.0 / c;
        j.Set(0, 0.0, 80e6, 0.0);
        Design(j);
        const Joint_Result* res = j->current;
        const Joint_Connection* jc = &j->connection;
        Print_Capture out;
        const double F = Flange_Force_Print(7, 0, jc, 0, res, out.file(), 2);
        if (kind == kConnection_Welded) {
            EXPECT_NEAR(j.Side(0).N_bc, 80e6 / 257.0, 1e-6);
            EXPECT_NEAR(F, 80e6 / 257.0 * c, 1e-6);
            EXPECT_NEAR(F, 300.68e3, 5.0);
            const std::string line =
                std::string(" = N╬\\b,c╬r"_cp) + Times_Sign + "cos(║╬\\b╬r) = 300.68 kN"_cp;
            EXPECT_TRUE(Has(out.Text(), line.c_str())) << out.Text();
        } else {
            EXPECT_NEAR(F, Compression_Flange_Force(jc, 0, res, nullptr, 0), 1e-9);
            EXPECT_TRUE(Has(out.Text(), " = N'╬\\b,c╬r = "_cp)) << out.Text();
        }
    }
}

// At detail 2 the derivation under "Teilschnittgrößen" stands 0.3 cm further
// in than the heading, and the indent is taken back at the end; detail 1
// keeps the margin.
TEST(Design_Forces, Partial_Forces_Indented_At_Detail_Two) {
    for (int level : {1, 2}) {
        Joint j;
        j.Set(0, 0.0, 100e6, 50e3);
        const double before = OLI_Get_Left_Indent();
        Print_Capture out;
        ASSERT_EQ(Design(j, 0, out.file(), level), 0);
        EXPECT_DOUBLE_EQ(OLI_Get_Left_Indent(), before) << level;
        const std::string text = out.Text();
        const size_t heading = text.find("╬HTeilschnittgrößen"_cp);
        const size_t line = text.find("Schnittgrößen im Anschnitt Stirnblech-Träger"_cp);
        ASSERT_NE(heading, std::string::npos) << level;
        ASSERT_NE(line, std::string::npos) << level;
        const std::string between = text.substr(heading, line - heading);
        EXPECT_EQ(Has(between, " 0.3 "), level == 2) << level << "\n" << between;
    }
}
