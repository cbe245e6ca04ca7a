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

    // Only the bottom rib outside beam-to-column joints (a beam splice shows
    // it under both beam ends); none beside the haunch of a T-joint of
    // variant 2.
    struct Case {
        const char* what;
        int type, variant, haunch;
        size_t ribs;
    } cases[] = {{"beam splice", kJoint_Beam_Splice, 1, 0, 2},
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

TEST_F(BeamPartsSketch, StiffenersOfAHorizontalFrameCorner) {
    // The example beam lies on the column (300 deep, flanges 19); drawn from
    // x1 = 400 the connection face is x_f = 410 and the beam top y_t = 10.
    // Stiffeners 10 thick over the clear web 400 - 2 x 13.5 = 373, welds
    // a_st 4 with the radius R(4 / cos 45) = 6 in right angles.  The one
    // over the far flange hangs from the upper flange's inner face
    // (R(13.5) = 14) on the flange's middle line 410 - 300 + R(9.5) = 120;
    // the one over the near flange stands on the lower flange's inner face
    // on 410 - R(9.5) = 400.
    c.joint_type = kJoint_Frame_Corner, c.variant = 2;
    Beam_Member& b = c.right.beam;
    b.stiffeners = 1, b.stiffener_plate.t = 10, b.stiffener_weld_flange = 4;
    using Tri = Pts;
    auto right_angle_welds = [](int x0, int x1, int top, int foot) {
        return std::vector<Tri>{{{x0, foot}, {x0, foot - 6}, {x0 - 6, foot}},
                                {{x1, foot}, {x1 + 6, foot}, {x1, foot - 6}},
                                {{x0, top}, {x0 - 6, top}, {x0, top + 6}},
                                {{x1, top}, {x1, top + 6}, {x1 + 6, top}}};
    };
    const Pts far_plumb{{115, 397}, {125, 397}, {125, 24}, {115, 24}};
    const Pts far_square{{115, 396}, {125, 396}, {125, 23}, {115, 23}};
    const Pts near{{395, 396}, {405, 396}, {405, 23}, {395, 23}};
    // e_v of this joint with a haunch L_v 300 at 45 degrees, flange 10, behind
    // the 20 mm end plate: 300 - 9.5 + 300 + 20 / tan 45 - 5 / sin 45; the
    // stiffener centred R(603.43) = 603 along the beam from the far flange's
    // line, at 120 + 603 = 723, where the haunch flange's middle line meets
    // the beam 410 + 300 + 20 - 7.07 = 722.9.
    const Pts at_haunch{{718, 397}, {728, 397}, {728, 24}, {718, 24}};
    struct Case {
        const char* what;
        int kind, orientation;
        double h_po;
        bool haunch;
        std::vector<Pts> stiffeners;
        std::vector<Tri> welds;
    } cases[] = {
        {"plumb pair",
         kConnection_End_Plate,
         0,
         50,
         false,
         {far_plumb, near},
         {{{125, 397}, {131, 397}, {125, 391}},
          {{115, 24}, {109, 24}, {115, 30}},
          {{115, 397}, {115, 391}, {109, 397}},
          {{125, 24}, {125, 30}, {131, 24}}}},
        // No room under a flush plate: the far stiffener's lower-left and
        // upper-left welds turn into the corner that is left.
        {"flush end plate",
         kConnection_End_Plate,
         0,
         0,
         false,
         {far_plumb, near},
         {{{115, 24}, {115, 30}, {121, 24}}, {{115, 397}, {115, 403}, {121, 397}}}},
        {"end plate square to the beam",
         kConnection_End_Plate,
         2,
         50,
         false,
         {far_square, near},
         right_angle_welds(115, 125, 23, 396)},
        // The side plate of the welded corner stands where the far one would.
        {"welded", kConnection_Welded, 0, 50, false, {near}, right_angle_welds(395, 405, 23, 396)},
        {"haunch",
         kConnection_End_Plate,
         0,
         50,
         true,
         {far_plumb, at_haunch},
         right_angle_welds(718, 728, 24, 397)},
    };
    for (const Case& k : cases) {
        c.right.connection_kind = k.kind;
        c.right.stiffener_mode = k.orientation;
        c.right.end_plate_top = k.h_po;
        b.has_haunch = k.haunch;
        b.haunch_length = 300, b.haunch_angle = 45, b.haunch_flange_thickness = 10;
        b.stiffener_offset = k.haunch ? 603.4289321881345 : 0.0;
        Draw_Elevation(400, 0, 2400, 2000, 1.0);
        EXPECT_EQ(Stiffener_Fills(), k.stiffeners) << k.what;
        const std::vector<Pts> grey = Fills_In(Tag(130, 130, 130));
        for (const Tri& w : k.welds)
            EXPECT_EQ(std::count(grey.begin(), grey.end(), w), 1)
                << k.what << ": weld at " << w[0].first << "," << w[0].second;
        if (k.kind == kConnection_End_Plate && !k.haunch) {
            // The near stiffener's four welds at its corners, whatever the room.
            for (const Tri& w : right_angle_welds(395, 405, 23, 396))
                EXPECT_EQ(std::count(grey.begin(), grey.end(), w), 1) << k.what;
        }
    }

    // Without welds the stiffeners stand alone.
    b.stiffener_weld_flange = 0.001;
    c.right.connection_kind = kConnection_End_Plate, c.right.stiffener_mode = 0;
    b.has_haunch = 0;
    Draw_Elevation(400, 0, 2400, 2000, 1.0);
    EXPECT_EQ(Stiffener_Fills(), (std::vector<Pts>{far_plumb, near}));
    for (const Pts& w : Fills_In(Tag(130, 130, 130)))
        for (const Pts& st : {far_plumb, near})
            EXPECT_EQ(std::count(st.begin(), st.end(), w[0]), 0) << "weld at a stiffener corner";
}

TEST_F(BeamPartsSketch, FarStiffenerOfAnInclinedHorizontalFrameCorner) {
    // Beam rising at 10 degrees over the flush end plate (h_po 0): the far
    // stiffener hangs plumb, lower-left corner F at
    // y_t + R(300 tan 10) + R(5 tan 10) + R(13.5) + R(373) - R(9.5 tan 10)
    //   = y_t + 53 + 1 + 14 + 373 - 2 = y_t + 439,
    // F2 one thickness across, R(10 tan 10) = 2 higher.  Its welds open to
    // the flanges' slope: phi = 80 degrees with R(4 / cos 40) = 5 at F2, F4;
    // psi = 100 degrees with R(4 / cos 50) = 6 at F3.  Under the upper
    // flange the room (373 + 13.5) sin 10 + 20 tan 10 = 70.6 takes the full
    // weld at F4; at the foot 13.5 sin 10 + 20 tan 10 = 5.9 is short of
    // 6.22 + 0.1, and the weld at F turns to (beta - 90, 90) with R(4 sqrt 2).
    c.joint_type = kJoint_Frame_Corner, c.variant = 2;
    c.right.end_plate_top = 0;
    Beam_Member& b = c.right.beam;
    b.inclined = 1, b.beam_angle = 10;
    b.stiffeners = 1, b.stiffener_plate.t = 10, b.stiffener_weld_flange = 4;
    Draw_Elevation(400, 0, 2400, 2000, 1.0);
    const auto st = Stiffener_Fills();
    ASSERT_EQ(st.size(), 2u);
    const int y_t = st[0][0].second - 439;
    auto at = [&](Pts p) {
        for (auto& q : p) q.second += y_t;
        return p;
    };
    EXPECT_EQ(st[0], at({{115, 439}, {125, 437}, {125, 64}, {115, 66}}));
    const std::vector<Pts> grey = Fills_In(Tag(130, 130, 130));
    for (const Pts& w :
         {at({{125, 437}, {130, 436}, {125, 432}}), at({{115, 66}, {110, 67}, {115, 71}}),
          at({{115, 439}, {116, 445}, {121, 438}}), at({{125, 64}, {125, 70}, {131, 63}})})
        EXPECT_EQ(std::count(grey.begin(), grey.end(), w), 1)
            << "weld at " << w[0].first << "," << w[0].second - y_t;
    // The beam top at the face: the drawing's top raised by the beam's rise
    // over the column, 10 + R(300 tan 10) = 63.
    EXPECT_EQ(y_t, 63);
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
