// End plate, tension-plate bolts and the plates of the diagonal frame
// corner in the joint elevation, at 1 pixel per mm (x_f 10, y_t 10 + V).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "printlist/oli_colours.h"
#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

class EndPlateSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        for (Joint_Side* s : {&c.right, &c.left}) {
            Bolt& b = s->bolt;
            b.d = 20, b.e = 37, b.t_k = 13, b.t_m = 16, b.t_p = 4, b.d_p = 37, b.washers = 1;
        }
    }
    // Texts of the logged text calls in a colour, in order.
    std::vector<std::string> Texts_In(const std::string& tag) {
        std::vector<std::string> out;
        for (const std::string& l : Log()) {
            if (l.rfind("pxBTxt", 0) && l.rfind("pxRTxt", 0) && l.rfind("pxText", 0)) continue;
            if (!tag.empty() && l.find(tag) == std::string::npos) continue;
            const size_t a = l.find('"'), b = l.find('"', a + 1);
            out.push_back(l.substr(a + 1, b - a - 1));
        }
        return out;
    }
    std::vector<Pts> Welds() { return Fills_In(Tag(130, 130, 130)); }
    bool Has_Weld(const Pts& p) {
        for (const Pts& w : Welds())
            if (w == p) return true;
        return false;
    }
};

TEST_F(EndPlateSketch, PlateAndNumberedBoltRows) {
    c.right.row_count = 1;
    Draw(2000, 2000, 1.0);
    // Plate 20 x 500 from 50 above the beam top (y_t 100).
    const auto plates = Fills_In(Tag(192, 192, 214));
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (Pts{{10, 50}, {30, 50}, {30, 550}, {10, 550}}));
    const auto one = Calls("pxBTxt");
    ASSERT_EQ(Texts_In(Tag(0, 128, 0)), std::vector<std::string>{"1"});
    // Row 1 at the plate's top (e_o 0); the number 2 R(k) beyond its face.
    EXPECT_NE(one.back().find("pxBTxt 56 50 56 50 \"1\""), std::string::npos) << one.back();

    c.right.row_count = 12;
    for (double& p : c.right.row_pitches) p = 35;
    Draw(2000, 2000, 1.0);
    const auto numbers = Texts_In(Tag(0, 128, 0));
    ASSERT_EQ(numbers.size(), 9u);
    EXPECT_EQ(numbers.back(), "9");

    // A count read beyond 20 rows is clamped where it is used.
    c.right.row_count = 500;
    Draw(2000, 2000, 1.0);
    EXPECT_EQ(Texts_In(Tag(0, 128, 0)).size(), 9u);
}

TEST_F(EndPlateSketch, TopFlangeWeldForms) {
    c.right.weld_flange_top.a = 6;
    struct Case {
        double hpo, t_fo;
        Pts outside;
        bool inside;
    } cases[] = {
        // h_po 0: V 40, y_t 50; short form in the flange's end, radius 6.
        {0.0, 13.5, {{30, 50}, {30, 56}, {36, 50}}, true},
        // h_po -5: at the plate's top edge 5 below the beam top, up-left.
        {-5.0, 13.5, {{30, 55}, {30, 49}, {24, 55}}, true},
        {-5.0, 4.0, {{30, 55}, {30, 49}, {24, 55}}, false},
    };
    for (const Case& k : cases) {
        c.right.end_plate_top = k.hpo;
        c.right.beam.face_profile.d4 = k.t_fo;
        Draw(2000, 2000, 1.0);
        EXPECT_TRUE(Has_Weld(k.outside)) << k.hpo;
        // The inside weld stands under the flange, R(t_fo) below the top.
        const int y_in = 50 + Round_To_Pixel(k.t_fo);
        bool inside = false;
        for (const Pts& w : Welds()) inside |= w[0] == std::make_pair(30, y_in);
        EXPECT_EQ(inside, k.inside) << k.hpo << " " << k.t_fo;
    }
}

TEST_F(EndPlateSketch, LeftSideIsTheMirrorImage) {
    c.joint_side = kSide_Both;
    c.right.row_count = c.left.row_count = 2;
    c.right.row_pitches[0] = c.left.row_pitches[0] = 90;
    Draw(2000, 2000, 1.0, 0, 2);
    // Right connection plane at 10, left at 10 - 300.
    std::multiset<Pts> right, left;
    for (const std::string& tag : {Tag(130, 130, 130), Tag(192, 192, 214)}) {
        for (Pts p : Fills_In(tag)) {
            if (Min_X(p) >= 10) {
                right.insert(p);
                continue;
            }
            for (auto& q : p) q.first = -290 - (q.first - 10);
            left.insert(p);
        }
    }
    EXPECT_FALSE(right.empty());
    // The mirrored left figures coincide with the right ones (point order
    // aside: compare the sorted point sets).
    auto sorted = [](const std::multiset<Pts>& s) {
        std::multiset<std::multiset<std::pair<int, int>>> out;
        for (const Pts& p : s) out.insert(std::multiset<std::pair<int, int>>(p.begin(), p.end()));
        return out;
    };
    EXPECT_EQ(sorted(right), sorted(left));
    const auto numbers = Texts_In(Tag(0, 128, 0));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "1", "2"}));
}

TEST_F(EndPlateSketch, TensionPlateTiltsTheTopEdge) {
    c.has_tension_plate = 1;
    c.right.beam.inclined = 1;
    c.right.beam.beam_angle = 10;
    Draw(2000, 2000, 1.0);
    const auto plates = Fills_In(Tag(192, 192, 214));
    ASSERT_EQ(plates.size(), 1u);
    // R(20 tan 10 deg) = R(3.53) = 4.
    EXPECT_EQ(plates[0][0].second - plates[0][1].second, 4);
}

TEST_F(EndPlateSketch, ThermalLayerOfASplice) {
    c.joint_type = kJoint_Beam_Splice;
    c.right.has_thermal_layer = 1;
    c.right.thermal_layer.l = 300;
    for (double t : {0.1, 0.2}) {
        c.right.thermal_layer.t = t;
        Draw(2000, 2000, 1.0);
        EXPECT_EQ(Fills_In(Tag(255, 231, 206)).size(), t > 0.1 ? 1u : 0u) << t;
    }
}

TEST_F(EndPlateSketch, TensionPlateBoltsAndChain) {
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 1;
    c.has_tension_plate = 1;
    c.head_plate_thickness = 15;
    c.tension_plate_length = 400;
    c.tension_plate_end = 50;
    for (double& p : c.tension_plate_pitches) p = 60;
    struct Case {
        int n;
        std::vector<std::string> numbers, chain;
    } cases[] = {
        {0, {}, {}},
        {1, {"1"}, {"ez,1"}},
        {10,
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         {"ez,1", "pz,1-2", "pz,2-3", "pz,3-4", "pz,4-5", "pz,5-6", "pz,6-7", "pz,7-8", "pz,8-9",
          "pz,9-10"}},
    };
    for (const Case& k : cases) {
        c.tension_plate_rows = k.n;
        Draw(2000, 2000, 1.0);
        EXPECT_EQ(Texts_In(Tag(128, 64, 0)), k.numbers) << k.n;
        std::vector<std::string> chain;
        for (const std::string& t : Texts_In(""))
            if (t.rfind("ez", 0) == 0 || t.rfind("pz", 0) == 0) chain.push_back(t);
        EXPECT_EQ(chain, k.chain) << k.n;
    }
    // For a horizontal plate the ticks stand upright, 10 pixels each way.
    c.tension_plate_rows = 1;
    Draw(2000, 2000, 1.0);
    int upright = 0;
    for (const std::string& l : Calls("pxTkLn")) {
        const std::vector<int> n = Numbers_Of(l);
        upright += n[0] == n[2] && n[3] - n[1] == 20;
    }
    EXPECT_GE(upright, 2);
}

TEST_F(EndPlateSketch, PlatesOfTheDiagonalCorner) {
    c.joint_type = kJoint_Frame_Corner;
    c.variant = 3;
    c.right.end_plate_angle = 45;
    c.intermediate_plate.l = 600;
    struct Case {
        int kind;
        double t_i;
        size_t plates;
        int across;  // pixels across each plate, in x and in y
    } cases[] = {
        {kConnection_Welded, 20.0, 2, 7},  // halves of 10: R(10 sin 45) = 7
        {kConnection_Welded, 0.1, 0, 0},
        {kConnection_End_Plate, 0.0, 2, 14},  // end plates 20 thick
    };
    for (const Case& k : cases) {
        c.right.connection_kind = k.kind;
        c.intermediate_plate.t = k.t_i;
        Draw(2000, 2000, 1.0);
        const auto plates = Fills_In(Tag(192, 192, 214));
        ASSERT_EQ(plates.size(), k.plates) << k.kind << " " << k.t_i;
        if (plates.empty()) continue;
        // Both start at the cut's outer end and lie on either side of it.
        EXPECT_EQ(plates[0][0], plates[1][0]);
        EXPECT_EQ(plates[0][1].first - plates[0][0].first, k.across);
        EXPECT_EQ(plates[0][0].second - plates[0][1].second, k.across);
        EXPECT_EQ(plates[1][0].first - plates[1][1].first, k.across);
        // The line on the cut only between two end plates.
        const auto& P0 = plates[0][0];
        const auto& P3 = plates[0][3];
        const std::string cut = "pxTkLn " + std::to_string(P3.first) + " " +
                                std::to_string(P3.second) + " " + std::to_string(P0.first) + " " +
                                std::to_string(P0.second) + " 1";
        bool found = false;
        for (const std::string& l : Calls("pxTkLn")) found |= l.rfind(cut, 0) == 0;
        EXPECT_EQ(found, k.kind == kConnection_End_Plate) << k.kind;
    }
}

}  // namespace
