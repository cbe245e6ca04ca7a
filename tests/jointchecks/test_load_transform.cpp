#include <gtest/gtest.h>

#include <string>

#include "joint/loads.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/load_transform.h"
#include "platform/cp850.h"
#include "printlist/print_capture.h"

using joint_fixture::Joint;

namespace {

const double* Forces(Joint& j, int i = 0) {
    return Loads_Array_In_Force(&j->loads)[i].forces;
}

void Expect_Section(const double* f, int k, double N, double M, double V) {
    EXPECT_NEAR(f[3 * k], N, 1e-6) << "N of section " << k;
    EXPECT_NEAR(f[3 * k + 1], M, 1e-3) << "M of section " << k;
    EXPECT_NEAR(f[3 * k + 2], V, 1e-6) << "V of section " << k;
}

}  // namespace

// Horizontal frame corner, both members HEA 280 (h 270, t_f 13, axis at
// 135 mm): a6 = a7 = 135 - 6.5 = 128.5 mm, g1 = g2 = 135 mm.  Beam forces at
// the face perpendicular to the connection plane N1 = 20 kN, M1 = 50 kNm,
// V1 = 10 kN: the new beam carries N = V1, V = N1 and
// M = M1 + a6 V1 - g1 N1 = 50 + 1.285 - 2.7 = 48.585 kNm.
TEST(Load_Transform, Horizontal_Frame_Corner_Beam_From_Equilibrium) {
    Joint user(kJoint_Frame_Corner, kSide_Right, kLoads_Face_Plane);
    user->connection.variant = 2;
    Joint model(kJoint_Frame_Corner, kSide_Right, kLoads_Face_Plane);
    model->connection.variant = 2;
    model.Set(0, 20e3, 50e6, 10e3);
    model.Set(2, 999e3, 999e6, 999e3);
    Load_Combination_Transform(&user.r, &model.r, nullptr, 0);
    EXPECT_EQ(model->connection.variant, 1);
    const double* f = Forces(model);
    Expect_Section(f, 0, 10e3, 48.585e6, 20e3);
    Expect_Section(f, 1, 0.0, 0.0, 0.0);
    Expect_Section(f, 2, 20e3, 50e6, 10e3);
}

// At the node (statics) the new beam moment is the plain difference M1 - M2,
// and the stored values are statics again.
TEST(Load_Transform, Node_Forces_Give_The_Plain_Moment_Difference) {
    Joint user(kJoint_Frame_Corner, kSide_Right, kLoads_Node);
    user->connection.variant = 2;
    Joint model(kJoint_Frame_Corner, kSide_Right, kLoads_Node);
    model->connection.variant = 2;
    model.Set(0, 20e3, -50e6, 10e3);
    model.Set(1, 0.0, -20e6, 0.0);
    Load_Combination_Transform(&user.r, &model.r, nullptr, 0);
    const double* f = Forces(model);
    // EC3: N1 = -20, M1 = 50, V1 = 10, M2 = 20 -> N = 10, V = -20, M = 30.
    Expect_Section(f, 0, -10e3, -30e6, -20e3);
    Expect_Section(f, 2, 20e3, -50e6, -10e3);
    Expect_Section(f, 3, 0.0, -20e6, 0.0);
}

// T-joint of variant 2 without the equilibrium option: the column's forces
// become the beam's; load mode 3 is left alone.
TEST(Load_Transform, T_Joint_Rotated_Without_Equilibrium) {
    for (int mode : {kLoads_Face_Axis_EC3, kLoads_None}) {
        Joint user(kJoint_T_Joint, kSide_Right, mode);
        user->connection.variant = 2;
        Joint model(kJoint_T_Joint, kSide_Right, kLoads_Face_Axis_EC3);
        model->connection.variant = 2;
        model.Set(0, 1e3, 2e6, 3e3);
        model.Set(1, 4e3, 5e6, 6e3);
        model.Set(2, 7e3, 8e6, 9e3);
        model->loads.input_mode = mode;
        Load_Combination_Transform(&user.r, &model.r, nullptr, 0);
        EXPECT_EQ(model->connection.joint_type, kJoint_Beam_Column);
        model->loads.input_mode = kLoads_Face_Axis_EC3;
        const double* f = Forces(model);
        if (mode == kLoads_None) {
            Expect_Section(f, 0, 1e3, 2e6, 3e3);
            continue;
        }
        Expect_Section(f, 0, 7e3, 8e6, 9e3);
        Expect_Section(f, 1, 0.0, 0.0, 0.0);
        Expect_Section(f, 2, 1e3, 2e6, 3e3);
        Expect_Section(f, 3, 4e3, 5e6, 6e3);
    }
}

// A left-only frame corner becomes a right-hand one; statics shear forces
// of both beams change sign, those in EN 1993-1-8 signs stay.
TEST(Load_Transform, Left_Only_Frame_Corner) {
    for (int mode : {kLoads_Face_Axis_Statics, kLoads_Face_Axis_EC3, kLoads_Face_Plane}) {
        Joint user(kJoint_Frame_Corner, kSide_Left, mode);
        Joint model(kJoint_Frame_Corner, kSide_Left, mode);
        model.Set(0, 1e3, 2e6, 3e3);
        model.Set(1, 4e3, 5e6, 6e3);
        Load_Combination_Transform(&user.r, &model.r, nullptr, 0);
        EXPECT_EQ(model->connection.joint_side, kSide_Right);
        const double sign = mode == kLoads_Face_Axis_Statics ? -1.0 : 1.0;
        const double* f = Forces(model);
        Expect_Section(f, 0, 1e3, 2e6, sign * 3e3);
        Expect_Section(f, 1, 4e3, 5e6, sign * 6e3);
    }
}

// Diagonal frame corner: a splice inclined by w = alpha_b + alpha_pl - 90°.
// A connection plane along the beam axis (w = 90°) cannot be computed.
TEST(Load_Transform, Diagonal_Frame_Corner_Becomes_A_Splice) {
    Joint user(kJoint_Frame_Corner);
    user->connection.variant = 3;
    Joint model(kJoint_Frame_Corner);
    model->connection.variant = 3;
    model->connection.right.end_plate_angle = 135.0;
    Load_Combination_Transform(&user.r, &model.r, nullptr, 0);
    EXPECT_EQ(model->connection.joint_type, kJoint_Beam_Splice);
    EXPECT_DOUBLE_EQ(model->connection.right.beam.beam_angle, 45.0);

    Joint flat(kJoint_Frame_Corner);
    flat->connection.variant = 3;
    flat->connection.right.end_plate_angle = 180.0;
    Print_Capture out;
    EXPECT_EQ(Load_Combination_Transform(&user.r, &flat.r, out.file(), 0), 1);
    EXPECT_NE(out.Text().find("kein Nachweis möglich"_cp), std::string::npos);
}

TEST(Load_Transform, Other_Joints_Are_Left_Alone) {
    Joint user;
    Joint model;
    model.Set(0, 1e3, 2e6, 3e3);
    EXPECT_EQ(Load_Combination_Transform(&user.r, &model.r, nullptr, 0), 0);
    Expect_Section(Forces(model), 0, 1e3, 2e6, 3e3);
}
