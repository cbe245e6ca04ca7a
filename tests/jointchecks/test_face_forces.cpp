#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "jointchecks/face_forces.h"
#include "jointchecks/joint_fixture.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

Face_Force_Block Compute(Joint& j, int side, FILE* file = nullptr, int level = 0) {
    Face_Force_Block f;
    Face_Forces_Compute(&j.r, &f, 0, side, file, level, 1, 1, j->connection.variant);
    return f;
}

}  // namespace

// Horizontal beam, HEA 280 column: e1 = h_c - z_c = 135 mm; the beam axis
// lies e2 = 257 + 6.5 - 135 = 128.5 mm above the lower column face.
// Input in every mode: the beam's section N = 10 kN, M = -100 kNm, V = 50 kN
// (beam left: V = -50 kN), the column below N = 100 kN, M = 20 kNm, V = 5 kN.
TEST(Face_Forces, Sign_Conventions_And_Node_Shift_By_Mode_And_Side) {
    struct Case {
        int mode, side;
        Force_Triple d, c;  // beam face, column face below
    } cases[] = {
        // statics at the node: signs of N and M change, M_d = 100 - 0.135*50
        {kLoads_Node, 0, -10e3, 93.25e6, 50e3, -100e3, -20e6 + 128.5 * 5e3, -5e3},
        {kLoads_Node, 1, -10e3, 93.25e6, 50e3, -100e3, 20e6 - 128.5 * 5e3, 5e3},
        // statics at the faces: no shift
        {kLoads_Face_Axis_Statics, 0, -10e3, 100e6, 50e3, -100e3, -20e6, -5e3},
        {kLoads_Face_Axis_Statics, 1, -10e3, 100e6, 50e3, -100e3, 20e6, 5e3},
        // EN 1993-1-8 signs: as entered; the left side turns the column over
        {kLoads_Face_Axis_EC3, 0, 10e3, -100e6, 50e3, 100e3, 20e6, 5e3},
        {kLoads_Face_Axis_EC3, 1, 10e3, -100e6, -50e3, 100e3, -20e6, -5e3},
        {kLoads_Face_Plane, 0, 10e3, -100e6, 50e3, 100e3, 20e6, 5e3},
        {kLoads_Face_Plane, 1, 10e3, -100e6, -50e3, 100e3, -20e6, -5e3},
    };
    for (const Case& k : cases) {
        Joint j(kJoint_Beam_Column, k.side == 0 ? kSide_Right : kSide_Left, k.mode);
        j.Set(k.side, 10e3, -100e6, k.side == 0 ? 50e3 : -50e3);
        j.Set(2, 100e3, 20e6, 5e3);
        const Face_Force_Block& f = Compute(j, k.side);
        SCOPED_TRACE("mode " + std::to_string(k.mode) + " side " + std::to_string(k.side));
        EXPECT_NEAR(f.d.N, k.d.N, 1e-6);
        EXPECT_NEAR(f.d.M, k.d.M, 1e-3);
        EXPECT_NEAR(f.d.V, k.d.V, 1e-6);
        EXPECT_NEAR(f.c.N, k.c.N, 1e-6);
        EXPECT_NEAR(f.c.M, k.c.M, 1e-3);
        EXPECT_NEAR(f.c.V, k.c.V, 1e-6);
    }
}

// The block is cleared first: what a former combination left in it never
// stands for the forces of one without loads.
TEST(Face_Forces, No_Loads_In_Mode_3_Or_Outside_The_Combinations) {
    Joint j(kJoint_Beam_Column, kSide_Right, kLoads_Face_Plane);
    j.Set(0, 10e3, 20e6, 30e3);
    Face_Force_Block f = Compute(j, 0);
    EXPECT_EQ(f.d.M, 20e6);
    Face_Forces_Compute(&j.r, &f, 1, 0, nullptr, 0, 0, 0, 1);
    EXPECT_EQ(f.d.M, 0.0);
    f.d.M = 20e6;
    j->loads.input_mode = kLoads_None;
    Face_Forces_Compute(&j.r, &f, 0, 0, nullptr, 0, 0, 0, 1);
    EXPECT_EQ(f.d.M, 0.0);
}

// An inclined beam: the face forces are turned into the connection plane.
TEST(Face_Forces, Inclined_Beam_Turns_Shear_Into_The_Connection_Plane) {
    Joint j(kJoint_Beam_Column, kSide_Right, kLoads_Face_Axis_EC3);
    Beam_Member& b = j->connection.right.beam;
    b.inclined = 1;
    b.beam_angle = b.haunch_angle = b.face_angle = 10.0;
    j.Set(0, 0.0, 50e6, 50e3);
    const Face_Force_Block& f = Compute(j, 0);
    EXPECT_NEAR(f.d.N, -50e3 * 0.17364817766693033, 1e-6);
    EXPECT_NEAR(f.d.V, 50e3 * 0.98480775301220802, 1e-6);
    EXPECT_NEAR(f.d.M, 50e6, 1e-6);
    EXPECT_NEAR(f.alpha_2, -10.0 * 0.017453292519943295, 1e-12);
}

// Column faces from the equilibrium of the node (e1 = 135, e3 = 128.5, e6 = 257 mm).
TEST(Face_Forces, Column_Faces_From_Node_Equilibrium) {
    {
        Joint j(kJoint_Frame_Corner, kSide_Right, kLoads_Face_Plane);
        j.Set(0, 20e3, 80e6, 60e3);
        j.Set(2, 999e3, 999e6, 999e3);  // entered column forces are discarded
        Print_Capture out;
        const Face_Force_Block& f = Compute(j, 0, out.file(), 1);
        EXPECT_NEAR(f.c.N, 60e3, 1e-6);
        EXPECT_NEAR(f.c.V, 20e3, 1e-6);
        EXPECT_NEAR(f.c.M, 80e6 - 128.5 * 20e3 + 135.0 * 60e3, 1e-3);
        EXPECT_NE(out.Text().find("Anschnitt Stütze (unten, berechnet)"_cp), std::string::npos);
    }
    {
        Joint j(kJoint_Beam_Column, kSide_Right, kLoads_Face_Plane);
        j->column_forces_from_equilibrium = 1;
        j.Set(0, 20e3, 80e6, 60e3);
        j.Set(2, 100e3, 30e6, 10e3);
        j.Set(3, 999e3, 999e6, 999e3);
        const Face_Force_Block& f = Compute(j, 0);
        EXPECT_NEAR(f.c2.N, 40e3, 1e-6);
        EXPECT_NEAR(f.c2.V, 10e3, 1e-6);
        EXPECT_NEAR(f.c2.M, 30e6 + 10e3 * 257.0 - 80e6 - 60e3 * 135.0 - 20e3 * 128.5, 1e-3);
    }
}

TEST(Face_Forces, Print_Shows_The_Faces_With_Values) {
    Joint j(kJoint_Beam_Column, kSide_Both, kLoads_Face_Plane);
    j.Set(0, 0.0, 80e6, 60e3);
    Print_Capture out;
    Compute(j, 0, out.file(), 2);
    const std::string text = out.Text();
    EXPECT_NE(text.find("Schnittgrößen senkrecht zu den Anschlussebenen"_cp), std::string::npos);
    EXPECT_NE(text.find("Anschnitt Träger (rechts)"_cp), std::string::npos);
    EXPECT_NE(text.find("M╬\\d╬r = 80.00 kNm,  V╬\\d╬r = 60.00 kN"_cp), std::string::npos);
    EXPECT_EQ(text.find("N╬\\d╬r ="_cp), std::string::npos);  // zero values are left out
    EXPECT_EQ(text.find("Anschnitt Stütze"_cp), std::string::npos);
}

// Node forces referred to the un-haunched beam axis are moved onto the mean
// axis of the haunched beam.  A left side is first turned into the model of
// a right-hand connection and then moved with its own haunch: the same beam
// on either side gives the same design forces.
TEST(Face_Forces, Haunched_Beam_Node_Forces_Alike_On_Both_Sides) {
    Face_Force_Block result[2];
    for (int side = 0; side < 2; ++side) {
        Joint j(kJoint_Beam_Column, side == 0 ? kSide_Right : kSide_Left, kLoads_Node);
        j->haunch_checks = 1;
        j->loads.unhaunched_axis = 1;
        Beam_Member& b = side == 0 ? j->connection.right.beam : j->connection.left.beam;
        b.has_haunch = 1;
        b.haunch_angle = 10.0;
        b.face_angle = 5.0;
        b.haunch_length = 500.0;
        b.haunch_flange_thickness = 13.0;
        j.Set(side, 30e3, -120e6, side == 0 ? 80e3 : -80e3);
        result[side] = Compute(j, side);
    }
    EXPECT_NEAR(result[1].d.N, result[0].d.N, 1e-6);
    EXPECT_NEAR(result[1].d.M, result[0].d.M, 1e-3);
    EXPECT_NEAR(result[1].d.V, result[0].d.V, 1e-6);
    // The rotation changes the forces (5° between the axes).
    EXPECT_GT(
        std::fabs(result[0].d.M - (120e6 - 135.0 * 80e3 / std::cos(5.0 * 0.017453292519943295))),
        1e3);
}
