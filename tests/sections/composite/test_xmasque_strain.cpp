// Strain states of the composite model: polar and component forms, sums,
// frames, force transfer, neutral axis and the fourth component.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/composite/xmasque.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Evaluates a state at one point without a model, hence the null first argument. The state's
// members stand in the order theta, eps0, kappa, w, and the strain is eps0 + kappa·(y·cos theta +
// z·sin theta).
double Strain(const XMasque_Strain_State& s, double y, double z) {
    double e = 0;
    XMasque_Strain_At_Point(nullptr, &s, y, z, &e);
    return e;
}
}  // namespace

TEST(XMasqueStrain, PolarAndComponentForms) {
    struct Case {
        double gy, gz, kappa, theta;
    };
    // Expected kappa is the length of (gy, gz) and theta its direction: (3, 4) gives 5 and
    // atan2(4, 3). The pair (0, -1) must give 1.5π and not -0.5π, and a zero gradient has the
    // fixed angle 0.
    const Case cases[] = {
        {0, 0, 0, 0}, {0, -1, 1, 1.5 * kPi}, {3, 4, 5, std::atan2(4.0, 3.0)}, {-1, 0, 1, kPi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gy << ", " << c.gz);
        const XMasque_Strain_Components in = {0.5, c.gy, c.gz, 0.25};
        XMasque_Strain_State s;
        ASSERT_EQ(XMasque_Strain_To_Polar(&in, &s), 1);
        EXPECT_NEAR(s.kappa, c.kappa, 1e-15);
        EXPECT_NEAR(s.theta, c.theta, 1e-15);
        EXPECT_EQ(s.eps0, 0.5);
        EXPECT_EQ(s.w, 0.25);
        XMasque_Strain_Components back;
        XMasque_Strain_From_Polar(&s, &back);
        EXPECT_NEAR(back.gy, c.gy, 1e-15);
        EXPECT_NEAR(back.gz, c.gz, 1e-15);
    }
    // The plane −f·(a0 + a1·y + a2·z).
    const double plane[3] = {1, 0, 2};
    XMasque_Strain_State s;
    ASSERT_EQ(XMasque_Plane_To_Strain_State(plane, 0.5, &s), 1);
    // The factor is applied with its sign turned: -0.5·1 gives eps0 = -0.5, and the z slope
    // becomes -0.5·2 = -1.
    EXPECT_EQ(s.eps0, -0.5);
    EXPECT_NEAR(Strain(s, 0.3, 0.7), -0.5 * (1 + 2 * 0.7), 1e-15);
    EXPECT_EQ(XMasque_Strain_To_Polar(nullptr, &s), 0);
}

TEST(XMasqueStrain, SumOfStates) {
    const XMasque_Strain_State a = {1.5 * kPi, 0.3, 2.0, 0.1};
    XMasque_Strain_State sum;
    ASSERT_EQ(XMasque_Add_States(&a, &a, &sum), 1);
    EXPECT_DOUBLE_EQ(sum.eps0, 0.6);
    EXPECT_DOUBLE_EQ(sum.kappa, 4.0);
    EXPECT_DOUBLE_EQ(sum.w, 0.2);
    // Both summands carry 1.5π, yet the sum reports the same direction as -0.5π. Sums and
    // XMasque_Strain_To_Polar use different angle ranges, so compare directions and not raw
    // angles.
    EXPECT_NEAR(sum.theta, -0.5 * kPi, 1e-15);  // in (−π, π]
    // The strain of a sum is the sum of the strains.
    const XMasque_Strain_State b = {0.4, -0.1, 1.0, 0};
    XMasque_Add_States(&a, &b, &sum);
    EXPECT_NEAR(Strain(sum, 0.2, -0.3), Strain(a, 0.2, -0.3) + Strain(b, 0.2, -0.3), 1e-14);
    XMasque_Add_States(nullptr, nullptr, &sum);
    EXPECT_EQ(sum.kappa, 0.0);
    EXPECT_EQ(sum.eps0, 0.0);
    EXPECT_EQ(XMasque_Sum_States(&a, &b, nullptr), 0);
}

TEST(XMasqueStrain, StatesAndForcesBetweenFrames) {
    const XMasque_Frame frame = {0.2, -0.4, 0.6};
    const XMasque_Strain_State s = {0.9, -0.5, 3.0, 0};
    const double y = 0.35, z = 0.1;
    const double c = std::cos(frame.angle), sn = std::sin(frame.angle);
    // The point is first shifted by the frame's origin and then turned by its angle. The two steps
    // do not commute, so swapping them would give another point and the strains would no longer
    // agree.
    const double yf = c * (y - frame.y0) + sn * (z - frame.z0);
    const double zf = c * (z - frame.z0) - sn * (y - frame.y0);
    // The strain of a point is the same in both frames.
    XMasque_Strain_State in_frame;
    ASSERT_EQ(XMasque_State_To_Given_Frame(&s, &frame, &in_frame, 0), 1);
    EXPECT_NEAR(Strain(in_frame, yf, zf), Strain(s, y, z), 1e-14);
    // With the inverse frame flag the state goes back.
    XMasque_Frame inverse;
    Geom_Invert_Frame(&frame, &inverse, 1);
    XMasque_Strain_State back;
    XMasque_State_To_Given_Frame(&in_frame, &inverse, &back, 0);
    EXPECT_NEAR(Strain(back, y, z), Strain(s, y, z), 1e-14);

    // Forces: a shift only moves the moments.
    const XMasque_Forces F = {-100, 20, -5, 1};
    XMasque_Forces G;
    ASSERT_EQ(XMasque_Forces_To_Frame(&F, 0.1, 0.2, 0.0, &G, 0), 1);
    // The moments change by N times the shift: M1 - N·0.2 = 20 + 20 = 40 and M2 + N·0.1 = -5 - 10
    // = -15. N and B stay as they are.
    EXPECT_DOUBLE_EQ(G.M1, 20 + 0.2 * 100);
    EXPECT_DOUBLE_EQ(G.M2, -5 - 0.1 * 100);
    EXPECT_EQ(G.N, -100);
    EXPECT_EQ(G.B, 1);
    // Into a turned frame and back.
    XMasque_Forces_To_Given_Frame(&F, &frame, &G, 0);
    XMasque_Forces H;
    XMasque_Forces_From_Given_Frame(&G, &frame, &H, 0);
    EXPECT_NEAR(H.M1, F.M1, 1e-12);
    EXPECT_NEAR(H.M2, F.M2, 1e-12);

    XMasque_Forces sum;
    // A null summand counts as zero, so the sum equals F. A null target, tested at the end,
    // returns 0 instead.
    XMasque_Add_Forces(&F, nullptr, &sum);
    EXPECT_EQ(sum.M1, 20);
    XMasque_Add_Forces(&F, &F, &sum);
    EXPECT_EQ(sum.N, -200);
    XMasque_Integrals I{}, J{};
    I.tangent[15] = 2;
    XMasque_Add_Integrals(&I, &I, &J);
    EXPECT_EQ(J.tangent[15], 4);
    EXPECT_EQ(XMasque_Add_Forces(&F, &F, nullptr), 0);
}

TEST(XMasqueStrain, NeutralAxis) {
    Composite_Section_Model* m = XMasque_New_Model(1, 0);
    // The 7 is a marker: the function fills three values and must leave the fourth alone.
    double axis[4] = {0, 0, 0, 7};
    // ε = −1 + 2·y: zero line y = 0.5, direction along z.
    const XMasque_Strain_State s = {0, -1, 2, 0};
    ASSERT_EQ(XMasque_Neutral_Axis(m, &s, axis), 1);
    // The axis runs at right angles to the strain gradient, so its direction is theta + π/2. The
    // zero line lies at -eps0/kappa = 1/2.
    EXPECT_NEAR(axis[0], kPi / 2, 1e-15);
    EXPECT_NEAR(axis[1], 0.5, 1e-15);
    EXPECT_NEAR(axis[2], 0, 1e-15);
    EXPECT_EQ(axis[3], 7);
    // No curvature: the axis lies far out on the side given by the sign.
    const XMasque_Strain_State flat = {0, 1.5, 0, 0};
    XMasque_Neutral_Axis(m, &flat, axis);
    EXPECT_EQ(axis[1], 1e10);
    const XMasque_Strain_State zero = {0, 0, 0, 0};
    XMasque_Neutral_Axis(m, &zero, axis);
    EXPECT_EQ(axis[1], 1e10);  // finite for the zero state too
    // Here theta + π/2 is -0.25π, and a full turn is added to give 1.75π, so the reported
    // direction is not negative.
    const XMasque_Strain_State down = {-kPi * 0.75, 0.5, 1, 0};
    XMasque_Neutral_Axis(m, &down, axis);
    EXPECT_NEAR(axis[0], -kPi * 0.75 + 2.5 * kPi, 1e-15);
    EXPECT_EQ(XMasque_Neutral_Axis(nullptr, &s, axis), 0);
    XMasque_Free_Model(m);
}

TEST(XMasqueStrain, FourthComponentFieldAndBounds) {
    const XMasque_Group_Field field = {1, 2, 3, XMASQUE_FIELD_ACTIVE, 0};
    // The field counts as active only with both the flag and a nonzero value; this one has just
    // the flag, the next one just the values.
    const XMasque_Group_Field flagged_zero = {0, 0, 0, XMASQUE_FIELD_ACTIVE, 0};
    const XMasque_Group_Field unflagged = {1, 2, 3, 0, 0};
    EXPECT_EQ(XMasque_Field_Value(&field, 1, 1), 0.0);  // mode off
    // The mode is shared by the whole process, so it is saved here and put back below. Otherwise
    // later tests would run with the fourth component switched on.
    const int32_t saved = XMasque_Get_Mode();
    EXPECT_EQ(XMasque_Set_Mode(XMASQUE_MODE_FOURTH), XMASQUE_MODE_FOURTH);
    // The value is linear in the point: 1 + 2·1 + 3·1 = 6.
    EXPECT_EQ(XMasque_Field_Value(&field, 1, 1), 6.0);
    EXPECT_EQ(XMasque_Field_Active(&field), 1);
    EXPECT_EQ(XMasque_Field_Value(&flagged_zero, 1, 1), 0.0);
    EXPECT_EQ(XMasque_Field_Active(&flagged_zero), 0);
    EXPECT_EQ(XMasque_Field_Active(&unflagged), 0);
    EXPECT_EQ(XMasque_Field_Active(nullptr), 0);
    XMasque_Set_Mode(saved);

    Composite_Section_Model* m = XMasque_New_Model(1, 0);
    double b[4] = {9, 9, 9, 9};
    ASSERT_EQ(XMasque_Node_Bounds(m, b, 0), 1);
    EXPECT_EQ(b[0], 9);  // no nodes: unchanged
    XMasque_Add_Node(m, XMasque_New_Node(1, -0.2, 0.5));
    XMasque_Add_Node(m, XMasque_New_Node(2, 0.3, -0.1));
    Geom_Set_Frame(m, 0.1, 0, 0, 0);
    XMasque_Update_Model(m, 0);
    // With flag 0 the bounds come as y min, y max, z min, z max in the nodes' own coordinates,
    // unaffected by the frame set above.
    XMasque_Node_Bounds(m, b, 0);
    EXPECT_EQ(b[0], -0.2);
    EXPECT_EQ(b[1], 0.3);
    EXPECT_EQ(b[2], -0.1);
    EXPECT_EQ(b[3], 0.5);
    // With flag 1 the bounds are taken in the model's frame, whose origin is shifted by 0.1 in y:
    // -0.2 - 0.1 = -0.3 and 0.3 - 0.1 = 0.2.
    XMasque_Node_Bounds(m, b, 1);
    EXPECT_NEAR(b[0], -0.3, 1e-15);
    EXPECT_NEAR(b[1], 0.2, 1e-15);
    XMasque_Free_Model(m);
}
