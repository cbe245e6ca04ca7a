// Horizontal connection of a frame corner of variant 2 (the beam on the
// column head): the end plate under the beam, the welds of the column
// flanges to it and the side labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

class HorizontalSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        c.joint_type = kJoint_Frame_Corner, c.variant = 2;
    }
    // Labels as (text, x, y).
    std::vector<std::tuple<std::string, int, int>> Labels() {
        std::vector<std::tuple<std::string, int, int>> out;
        for (const std::string& l : Calls("pxBTxt")) {
            if (l.find(Tag(4, 2, 252)) == std::string::npos) continue;
            const size_t a = l.find('"'), b = l.find('"', a + 1);
            const std::vector<int> n = Numbers_Of(l);
            out.emplace_back(l.substr(a + 1, b - a - 1), n[0], n[1]);
        }
        return out;
    }
    // The end plate: the blue-grey fill l_p (500) long.
    Pts Plate() {
        for (const Pts& p : Fills_In(Tag(192, 192, 214)))
            if (Max_X(p) - Min_X(p) == 500) return p;
        return {};
    }
};

TEST_F(HorizontalSketch, PlateUnderTheBeamWithItsLabels) {
    // A horizontal beam: a 500 x 20 rectangle under the beam, from h_pu 50
    // beyond the connection plane back over the column; "links" 20 left of
    // its left end, "rechts" at its right end, both 6 below its underside.
    for (int side : {kSide_Right, kSide_Left}) {
        c.joint_side = side;
        Draw(2000, 2000, 1.0, 0, side);
        const Pts p = Plate();
        ASSERT_EQ(p.size(), 4u) << side;
        int y0 = INT_MAX, y1 = INT_MIN;
        for (auto& q : p) y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
        EXPECT_EQ(y1 - y0, 20) << side;
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 2u) << side;
        std::set<std::tuple<std::string, int, int>> got(labels.begin(), labels.end());
        EXPECT_EQ(got, (std::set<std::tuple<std::string, int, int>>{
                           {"links", Min_X(p) - 20, y1 + 6}, {"rechts", Max_X(p), y1 + 6}}))
            << side;
    }
}

TEST_F(HorizontalSketch, FarFlangeWeldsFollowTheProjection) {
    // a_o 5 at a square end: leg 5 sqrt 2 = 7.07.  The far welds stand on
    // the plate's underside at the column's far face (h_po beyond the plate's
    // left end) and R(19) further at its inner face.  A shorter projection
    // turns the outer weld under the plate (to the right of its corner); a
    // plate short of the far face takes it at its own end, upward.
    struct Case {
        double hpo;
        std::vector<int> apexes;  // right of the plate's left end
        int leg_dx;               // sign of the outer weld's legs in x
    } cases[] = {{50, {50, 69}, -1}, {3, {3, 22}, 1}, {-2, {0, 17}, -1}};
    for (const Case& k : cases) {
        c.right.end_plate_top = k.hpo;
        Draw(2000, 2000, 1.0);
        const Pts p = Plate();
        ASSERT_EQ(p.size(), 4u) << k.hpo;
        const int left = Min_X(p), under = p[2].second;
        std::vector<int> apexes;
        int leg_dx = 0;
        for (const Pts& w : Fills_In(Tag(130, 130, 130))) {
            if (w[0].second != under || w[0].first - left > 100) continue;
            apexes.push_back(w[0].first - left);
            if (w[0].first - left == k.apexes[0])
                for (size_t i = 1; i < w.size(); ++i)
                    if (w[i].first != w[0].first) leg_dx = w[i].first > w[0].first ? 1 : -1;
        }
        EXPECT_EQ(apexes, k.apexes) << k.hpo;
        EXPECT_EQ(leg_dx, k.leg_dx) << k.hpo;
    }
}

TEST_F(HorizontalSketch, LabelsOfAWeldedColumnHead) {
    // At the far and the near flange's outer face, h_c = 300 apart, 8 below
    // the beam; "links" the left one on both sides.
    for (int side : {kSide_Right, kSide_Left}) {
        c.joint_side = side;
        c.right.connection_kind = c.left.connection_kind = kConnection_Welded;
        Draw(2000, 2000, 1.0, 0, side);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 2u) << side;
        std::map<std::string, std::pair<int, int>> at;
        for (auto& [text, x, y] : labels) at[text] = {x, y};
        ASSERT_TRUE(at.count("links") && at.count("rechts")) << side;
        EXPECT_EQ(at["rechts"].first - at["links"].first, 300) << side;
        EXPECT_EQ(at["rechts"].second, at["links"].second) << side;
    }
}

}  // namespace
