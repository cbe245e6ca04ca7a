// Parts that the beam carries in the joint elevation: web stiffeners,
// triangular ribs and the end-plate splice at the end of the haunch.  At
// 1 pixel per mm the example joint's beam starts at P0 (30, 100) and
// P1 (30, 500), beside its 20 mm end plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

class BeamPartsSketch : public JointSketch {
  protected:
    std::vector<Pts> Stiffener_Fills() { return Fills_In(Tag(224, 224, 224)); }
    // Apexes of the weld wedges.
    std::multiset<std::pair<int, int>> Weld_Apexes() {
        std::multiset<std::pair<int, int>> out;
        for (const Pts& p : Fills_In(Tag(130, 130, 130))) out.insert(p[0]);
        return out;
    }
    bool Has_Line(int x1, int y1, int x2, int y2) {
        const std::string want = "pxTkLn " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                                 std::to_string(x2) + " " + std::to_string(y2) + " ";
        for (const std::string& l : Calls("pxTkLn"))
            if (l.rfind(want, 0) == 0) return true;
        return false;
    }
};

TEST_F(BeamPartsSketch, TriangularRibs) {
    // l_R 80; b_R 0 stands for l_R; recess 0 becomes 1.5 sqrt 2 times the
    // flange weld: a_o 4 gives R(8.485) = 9, the example's a_u 5 R(10.607)
    // = 11 (R rounds from 4/9 up).
    c.right.rib = 1;
    c.right.rib_plate.l = 80;
    c.right.weld_flange_top.a = 4;
    Draw(2000, 2000, 1.0);
    EXPECT_EQ(Stiffener_Fills(), (std::vector<Pts>{{{30, 91}, {30, 20}, {110, 100}, {39, 100}},
                                                   {{30, 511}, {30, 580}, {110, 500}, {41, 500}}}));

    // Only the bottom rib outside beam-to-column joints; none beside the
    // haunch of a T-joint of variant 2.
    struct Case {
        const char* what;
        int type, variant, haunch;
        size_t ribs;
    } cases[] = {{"beam splice", kJoint_Beam_Splice, 1, 0, 1},
                 {"frame corner", kJoint_Frame_Corner, 1, 0, 1},
                 {"T-joint", kJoint_T_Joint, 1, 0, 1},
                 {"T-joint of variant 2 with haunch", kJoint_T_Joint, 2, 1, 0}};
    for (const Case& k : cases) {
        c.joint_type = k.type, c.variant = k.variant;
        c.right.beam.has_haunch = k.haunch;
        c.right.beam.haunch_length = 300, c.right.beam.haunch_angle = 15;
        Draw(2000, 2000, 1.0);
        const auto ribs = Stiffener_Fills();
        EXPECT_EQ(ribs.size(), k.ribs) << k.what;
        for (const Pts& r : ribs) EXPECT_GT(r[1].second, r[0].second) << k.what;  // hangs down
    }

    // A flush end plate moves the top rib's corner onto the plate's face.
    c = Example_Joint();
    c.right.rib = 1;
    c.right.rib_plate.l = 80, c.right.rib_plate.b = 60;
    c.right.end_plate_top = 0;
    Draw(2000, 2000, 1.0);
    const auto ribs = Stiffener_Fills();
    ASSERT_EQ(ribs.size(), 2u);
    EXPECT_EQ(ribs[0][0].first, 10);
    EXPECT_EQ(ribs[0][2].first, 70);
    EXPECT_EQ(ribs[1][0].first, 30);
}

TEST_F(BeamPartsSketch, StiffenerAtTheEndOfTheHaunch) {
    // Haunch L_v 500: the stiffener (10 thick) stands on the lower flange's
    // inner face at the haunch end, F = (30 + 500, 500 - R(13.5)), and runs
    // over the clear web 400 - 2 x 13.5 = 373.
    Beam_Member& b = c.right.beam;
    b.has_haunch = 1, b.haunch_length = 500, b.haunch_angle = 20;
    b.stiffeners = 1, b.stiffener_plate.t = 10, b.stiffener_weld_flange = 4;
    struct Case {
        double l, a;
        int both;
        int top;                                   // y of F3 and F4
        bool top_line;                             // a stiffener of its own length shows its top
        std::multiset<std::pair<int, int>> welds;  // radius R(4 sqrt 2) = 6
    } cases[] = {
        {0, 4, 0, 113, false, {{530, 486}, {540, 486}}},
        {0, 4, 1, 113, false, {{530, 486}, {540, 486}, {530, 113}, {540, 113}}},
        {100, 4, 0, 386, true, {{530, 486}, {540, 486}}},
        {0, 0.001, 1, 113, false, {}},
    };
    for (const Case& k : cases) {
        b.stiffener_plate.l = k.l, b.stiffener_weld_flange = k.a,
        b.stiffener_welds_both_ends = k.both;
        Draw(2000, 2000, 1.0);
        EXPECT_EQ(Stiffener_Fills(),
                  (std::vector<Pts>{{{530, 486}, {540, 486}, {540, k.top}, {530, k.top}}}))
            << k.l;
        EXPECT_EQ(Has_Line(540, k.top, 530, k.top), k.top_line) << k.l;
        EXPECT_TRUE(Has_Line(540, 486, 540, k.top) && Has_Line(530, k.top, 530, 486)) << k.l;
        std::multiset<std::pair<int, int>> welds;
        for (const auto& p : Weld_Apexes())
            if (p.first >= 530 && p.first <= 540) welds.insert(p);
        EXPECT_EQ(welds, k.welds) << k.l << " " << k.both;
    }
}

TEST_F(BeamPartsSketch, StiffenersOverTheColumnOfATJointOfVariantTwo) {
    // One over each column flange's mid-line: 300 - R(9.5) - R(9.5) = 280
    // apart,
    // each with four welds at its corners.
    c.joint_type = kJoint_T_Joint, c.variant = 2;
    Beam_Member& b = c.right.beam;
    b.stiffeners = 1, b.stiffener_plate.t = 10, b.stiffener_weld_flange = 4;
    Draw(2000, 2000, 1.0);
    const auto st = Stiffener_Fills();
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[1][0].first - st[0][0].first, 280);
    for (const Pts& p : st) {
        EXPECT_EQ(p[1].first - p[0].first, 10);
        EXPECT_EQ(p[0].second - p[3].second, 373);
    }
    const auto apexes = Weld_Apexes();
    for (const Pts& p : st)
        for (const auto& corner : p) EXPECT_EQ(apexes.count(corner), 1u);
}

TEST_F(BeamPartsSketch, EndPlateSpliceAtTheEndOfTheHaunch) {
    // Welded frame corner of variant 1; two 15 mm plates of 400 side by side
    // at L_v 500 from the beam start, bolts 50 below their top, then 100.
    c.joint_type = kJoint_Frame_Corner, c.variant = 1;
    Joint_Side& js = c.right;
    js.connection_kind = kConnection_Welded;
    js.bolt.d = 20, js.bolt.e = 37, js.bolt.t_k = 13, js.bolt.t_m = 16, js.bolt.t_p = 4;
    js.bolt.d_p = 37;
    Beam_Member& b = js.beam;
    b.has_end_plate_splice = 1, b.haunch_length = 500;
    b.splice_end_plate.t = 15, b.splice_end_plate.l = 400;
    b.splice_end_eo = 50;
    auto plates = [&] {
        std::vector<Pts> out;
        for (const Pts& p : Fills_In(Tag(192, 192, 214)))
            if (Max_X(p) - Min_X(p) == 15) out.push_back(p);
        return out;
    };
    auto bolt_fills = [&] { return Fills_In(Tag(219, 232, 219)).size(); };
    struct Case {
        double p, a_o, a_u;
        size_t welds;
    } cases[] = {{100, 5, 5, 8}, {0.1, 5, 0.001, 4}, {100, 0, 0, 0}};
    size_t one_bolt = 0, two_bolts = 0;
    for (const Case& k : cases) {
        b.splice_pitch = k.p, b.splice_values[0] = k.a_o, b.splice_values[2] = k.a_u;
        Draw(2000, 2000, 1.0);
        const auto q = plates();
        ASSERT_EQ(q.size(), 2u) << k.p;
        EXPECT_EQ(Min_X(q[1]), Max_X(q[0])) << k.p;  // side by side
        const Pts& first = q[0];
        const int x0 = first[0].first, y0 = first[0].second;
        EXPECT_EQ(first, (Pts{{x0, y0}, {x0 + 15, y0}, {x0 + 15, y0 - 400}, {x0, y0 - 400}}));
        (k.p > 0.1 ? two_bolts : one_bolt) = bolt_fills();
        size_t welds = 0;
        for (const auto& a : Weld_Apexes()) welds += a.first >= x0 && a.first <= x0 + 30;
        EXPECT_EQ(welds, k.welds) << k.p;
    }
    EXPECT_EQ(two_bolts, 2 * one_bolt);
    // Another variant, or another connection kind, draws no splice.
    c.variant = 2;
    Draw(2000, 2000, 1.0);
    EXPECT_TRUE(plates().empty());
    c.variant = 1, js.connection_kind = kConnection_End_Plate;
    Draw(2000, 2000, 1.0);
    EXPECT_TRUE(plates().empty());
}

}  // namespace
