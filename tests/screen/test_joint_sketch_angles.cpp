// Flange angles in the joint elevation: the two angle sections, the bolts
// through the column legs with the backing plates behind the column
// flange, and the bolts through the beam legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

class AngleSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        // Angles 100 x 10 on the beam flange, 120 x 12 up the column; the
        // column-leg bolt 50 from the leg's end; beam-leg bolts 30 from the
        // end of leg 1, 40 apart.
        for (Joint_Side* s : {&c.right, &c.left}) {
            s->connection_kind = kConnection_Flange_Angles;
            s->angle_profile = Make_Profile(3, {100, 10, 120, 12});
            s->angle_length = 200;
            s->first_row_edge = 50;
            s->angle_rows = 2, s->angle_end_et = 30, s->angle_pitch_pt = 40;
            Bolt& b = s->bolt;
            b.d = 20, b.e = 37, b.t_k = 13, b.t_m = 16, b.t_p = 4, b.d_p = 37;
        }
    }
    void Draw_At(double scale, int selector = 0) {
        Draw_Elevation(800, 0, 2800, 2000, scale, selector);
    }
    std::vector<Pts> Bolt_Fills() { return Fills_In(Tag(219, 232, 219)); }
    std::vector<Pts> Angle_Fills() { return Fills_In(Tag(192, 192, 214)); }
    std::vector<Box> Backing_Boxes() {
        std::vector<Box> out;
        for (const Pts& p : Fills_In(Tag(224, 224, 224))) out.push_back(Bounds(p));
        return out;
    }
    int Min_Bolt_X() {
        int m = INT_MAX;
        for (const Pts& p : Bolt_Fills()) m = std::min(m, Min_X(p));
        return m;
    }
};

TEST_F(AngleSketch, BackingPlatesBehindTheColumnFlangeOfEachSide) {
    // At 0.5 pixels per mm each offset is rounded on its own: the column
    // flange (first 15 on the left, second 25 on the right) and the 5 mm
    // backing plate, 40 long (R(10) above and below the bolt).
    // Left side, face at 810: 810 + R(7.5) = 818, + R(2.5) = 821.
    // Right side, face at 810: 810 - R(12.5) = 797, - R(2.5) = 794.
    c.column.profile = Make_Profile(4, {300, 11, 300, 15, 300, 25});
    struct Case {
        int side;
        int x0, x1;
    } cases[] = {{kSide_Right, 794, 797}, {kSide_Left, 818, 821}};
    for (const Case& k : cases) {
        c.joint_side = k.side;
        Joint_Side& s = k.side == kSide_Right ? c.right : c.left;
        s.has_packing = 1, s.packing_plate.t = 5, s.packing_plate.l = 40;
        Draw_At(0.5);
        const std::vector<Box> boxes = Backing_Boxes();
        ASSERT_EQ(boxes.size(), 2u) << k.side;
        for (const Box& b : boxes) {
            EXPECT_EQ(b.x0, k.x0) << k.side;
            EXPECT_EQ(b.x1, k.x1) << k.side;
            EXPECT_EQ(b.y1 - b.y0, 20) << k.side;
        }
    }
}

TEST_F(AngleSketch, SectionsAndBolts) {
    // Upper angle with its heel on the beam top at the face, legs 100 along
    // the beam and 120 up the column; the lower one its mirror image about
    // the beam's 400 mm depth.
    c.right.angle_rows = 0;
    Draw_At(1.0);
    const std::vector<Pts> angles = Angle_Fills();
    ASSERT_EQ(angles.size(), 2u);
    const Box upper = Bounds(angles[0]), lower = Bounds(angles[1]);
    EXPECT_EQ(upper.x0, 810);
    EXPECT_EQ(upper.x1, 910);
    EXPECT_EQ(upper.y1 - upper.y0, 120);
    EXPECT_EQ(lower.y0, upper.y1 + 400);
    EXPECT_EQ(lower.x0, 810);
    EXPECT_EQ(lower.y1 - lower.y0, 120);
    // No bolts in the beam legs: the two column-leg bolts alone, a third of
    // the bolts with two in each beam leg.
    const size_t column_legs = Bolt_Fills().size();
    EXPECT_GT(column_legs, 0u);
    const int no_backing = Min_Bolt_X();
    c.right.angle_rows = 2;
    Draw_At(1.0);
    EXPECT_EQ(Bolt_Fills().size(), 3 * column_legs);
    EXPECT_EQ(Angle_Fills().size(), 2u);

    // Without the backing-plate flag the bolts end at the column flange's
    // inner face; a 10 mm backing plate moves their nuts 10 further.
    struct Case {
        int flag;
        double t;
        size_t boxes;
        int shift;
    } cases[] = {{0, 10, 0, 0}, {1, 0.1, 0, 0}, {1, 10, 2, 10}};
    for (const Case& k : cases) {
        c.right.has_packing = k.flag, c.right.packing_plate.t = k.t, c.right.packing_plate.l = 40;
        Draw_At(1.0);
        EXPECT_EQ(Backing_Boxes().size(), k.boxes) << k.flag << " " << k.t;
        EXPECT_EQ(no_backing - Min_Bolt_X(), k.shift) << k.flag << " " << k.t;
    }

    // A diagonal frame corner with its intermediate plate draws no angles.
    c.joint_type = kJoint_Frame_Corner, c.variant = 3;
    c.right.end_plate_angle = 45;
    c.intermediate_plate.t = 10;
    Draw_At(1.0);
    EXPECT_TRUE(Angle_Fills().empty());
    EXPECT_TRUE(Bolt_Fills().empty());
    c.intermediate_plate.t = 0.1;
    Draw_At(1.0);
    EXPECT_FALSE(Bolt_Fills().empty());
}

TEST_F(AngleSketch, BothSidesAreMirrorImagesEachOfItsOwnSide) {
    // Two-sided, drawn from x1 = 800: right face 810, left face 510; the
    // left figure mirrored about its face and moved to the right face.
    c.joint_side = kSide_Both;
    auto split = [&](std::vector<Box>* right, std::vector<Box>* left) {
        right->clear(), left->clear();
        for (const Pts& p : Bolt_Fills()) {
            const Box b = Bounds(p);
            if (b.x0 >= 660)
                right->push_back(b);
            else
                left->push_back({1320 - b.x1, b.y0, 1320 - b.x0, b.y1});
        }
        auto order = [](const Box& a, const Box& b) {
            return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
        };
        std::sort(right->begin(), right->end(), order);
        std::sort(left->begin(), left->end(), order);
    };
    Draw_At(1.0, kSide_Both);
    std::vector<Box> right, left;
    split(&right, &left);
    ASSERT_FALSE(right.empty());
    EXPECT_EQ(left, right);
    // Fewer bolts on the left change the left figure only.
    const std::vector<Box> right_before = right;
    c.left.angle_rows = 0;
    Draw_At(1.0, kSide_Both);
    split(&right, &left);
    EXPECT_EQ(right, right_before);
    EXPECT_EQ(3 * left.size(), right.size());
}

}  // namespace
