/*
 * Checks how cuts through members become frames at a joint and how forces are carried into them.
 * Cut builds the input object, the tests pass it to the selection, transformation and frame
 * functions, and Expect_Vec compares the resulting vectors. A frame is twelve doubles, the origin
 * followed by its three axes. The tests own their cuts and free them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "foundation/wrxexputil.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A cut at origin o with axes a1..a3 on a member of length L, at relative
// position r.  The file holds the axes transposed.
WRXExport_Object* Cut(std::initializer_list<double> o, const double (&axes)[3][3], double r,
                      double L) {
    WRXExport_Object* c = New_WRXExport_Object(3, 0, 1, "Schnitt", 1, nullptr);
    // Slots 1 to 3 hold the origin, 4 to 12 the axes, 14 and 15 the position and length. Slot 13
    // is the angle that FrameModesOfACut sets.
    WRXParam_List_Resize(&c->parameters, 0, 16, 0);
    double* v = c->parameters.reals;
    int i = 1;
    for (double x : o) v[i++] = x;
    // With a1 = (0,0,1) its z component axes[0][2] lands in v[4 + 3 * 2 + 0] = v[10].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) v[4 + 3 * row + col] = axes[col][row];
    v[14] = r;
    v[15] = L;
    return c;
}

constexpr double kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void Expect_Vec(const double* v, double x, double y, double z) {
    EXPECT_NEAR(v[0], x, 1e-12);
    EXPECT_NEAR(v[1], y, 1e-12);
    EXPECT_NEAR(v[2], z, 1e-12);
}

TEST(ForceTransfer, DirectionFlagTurnsTheForcesOfTheOppositeFace) {
    // Member from (-1,0,0) to (1,0,0); the joint lies beyond its end.
    WRXExport_Object* cuts[1] = {Cut({0, 0, 0}, kIdentity, 0.5, 2.0)};
    const double joint[12] = {5, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    struct Case {
        int flag;
        double out[6];
        double angle1;
    } cases[] = {{1, {10, 2, 0, 0, 3, 0}, 0.0}, {0, {10, -2, 0, 0, -3, 0}, kPi}};
    Force_Set* set = nullptr;
    // Flag 0 gives axes turned by pi about y: x and z change sign.
    for (const Case& c : cases) {
        double members[12];
        ASSERT_EQ(Forces_Select(joint, cuts, &c.flag, 1, 0, &set, nullptr, members), 1);
        double forces[6] = {10, 2, 0, 0, 3, 0};
        ASSERT_EQ(Forces_Transform(set, forces, forces), 1);  // in place
        for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(forces[i], c.out[i]) << c.flag;
        EXPECT_NEAR(set->entries[0].angles[0], c.angle1, 1e-12);
        EXPECT_NEAR(set->entries[0].angles[1], 0.0, 1e-12);
        EXPECT_NEAR(set->entries[0].angles[2], c.angle1, 1e-12);
        Expect_Vec(members + 3, c.flag ? 1 : -1, 0, 0);
        Expect_Vec(members + 9, 0, 0, c.flag ? 1 : -1);
    }
    // Both rounds used the same set, so a count of 1 shows that selecting again does not append.
    EXPECT_EQ(set->count, 1);
    Force_Set_Free(&set);
    EXPECT_EQ(set, nullptr);
    Free_WRXExport_Object(cuts[0]);
}

TEST(ForceTransfer, ThreeMembersInTheXZPlaneGiveAnUpwardFrame) {
    const double along_x[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double up[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    const double down[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
    // The three members meet at the origin: the first ends at -1 + (1 - 2/3) * 3 = 0, the vertical
    // ones start at a distance of 1 - 0.25 * 4 = 0. The object of type 5 between them must not
    // disturb the frame.
    WRXExport_Object* cuts[4] = {Cut({-1, 0, 0}, along_x, 2.0 / 3, 3.0),
                                 New_WRXExport_Object(5, 0, 0, nullptr, 0, nullptr),
                                 Cut({0, 0, 1}, up, 0.25, 4.0), Cut({0, 0, -1}, down, 0.25, 4.0)};
    double frame[12], offset = -1;
    ASSERT_EQ(Cuts_Local_Frame(cuts, 4, 0, frame, &offset), 1);
    Expect_Vec(frame, 0, 0, 0);
    Expect_Vec(frame + 3, 1, 0, 0);
    Expect_Vec(frame + 6, 0, 1, 0);
    Expect_Vec(frame + 9, 0, 0, 1);
    EXPECT_NEAR(offset, 0.0, 1e-12);

    Local_Frame_Flip(frame);
    Expect_Vec(frame + 6, 0, -1, 0);
    Expect_Vec(frame + 9, 0, 0, -1);
    for (WRXExport_Object* c : cuts) Free_WRXExport_Object(c);
}

TEST(ForceTransfer, OneCutTakesTheNearerEndOfItsMember) {
    // With r = 0.8 the ends lie at -8 and 2, so 2 is nearer. With r = 0.5 both are 5 away and the
    // start wins.
    for (auto [r, x] : {std::pair{0.8, 2.0}, std::pair{0.5, -5.0}}) {
        WRXExport_Object* cuts[1] = {Cut({0, 0, 0}, kIdentity, r, 10.0)};
        double frame[12];
        ASSERT_EQ(Cuts_Local_Frame(cuts, 1, 0, frame, nullptr), 1);
        EXPECT_DOUBLE_EQ(frame[0], x) << r;
        Free_WRXExport_Object(cuts[0]);
    }
    double frame[12] = {};
    double offset = 3;
    EXPECT_EQ(Cuts_Local_Frame(nullptr, 0, 0, frame, &offset), 1);
    Expect_Vec(frame + 9, 0, 0, 1);
    EXPECT_EQ(offset, 0.0);
}

TEST(ForceTransfer, FrameModesOfACut) {
    WRXExport_Object* c = Cut({1, 2, 3}, kIdentity, 0, 1);
    double frame[12];
    // Turning by 1e-11 would tilt the y axis by ten times the tolerance of Expect_Vec, so the
    // check passes only if so small an angle is ignored.
    c->parameters.reals[13] = 1e-11;
    WRXExport_Object_Frame(c, frame, 2, 0);
    Expect_Vec(frame + 6, 0, 1, 0);
    c->parameters.reals[13] = kPi / 2;
    WRXExport_Object_Frame(c, frame, 2, 0);
    Expect_Vec(frame, 1, 2, 3);
    Expect_Vec(frame + 6, 0, 0, 1);
    Expect_Vec(frame + 9, 0, -1, 0);
    WRXExport_Object_Frame(c, frame, 1, 0);
    Expect_Vec(frame + 6, 0, 0, 1);
    Free_WRXExport_Object(c);
}

TEST(ForceTransfer, VectorAngles) {
    const double a[3] = {0, 0, 1}, b[3] = {0, 1, 0};
    EXPECT_DOUBLE_EQ(Vector_Angle(a, b), kPi / 2);
    EXPECT_DOUBLE_EQ(Vector_Angle(nullptr, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Local_Frame_Plane_Angle(nullptr, a), -kPi / 2);
}

}  // namespace
