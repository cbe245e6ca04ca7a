// Welded connections in the joint elevation at 1 pixel per mm: the weld
// triangles at a column face and the butt welds of a splice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

class WeldedSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        c.right.connection_kind = c.left.connection_kind = kConnection_Welded;
    }
    std::vector<Pts> Welds() { return Fills_In(Tag(130, 130, 130)); }
};

TEST_F(WeldedSketch, WeldTrianglesAtTheColumnFace) {
    struct Case {
        const char* what;
        double e1, a_o, alpha_v;
        std::vector<Pts> expected;  // among the welds
    } cases[] = {
        // e'1 40: y_t 50; legs R(5 sqrt 2) = 7 above and below both flanges.
        {"horizontal beam",
         40,
         5,
         0,
         {{{10, 50}, {17, 50}, {10, 43}},
          {{10, 64}, {10, 71}, {17, 64}},
          {{10, 436}, {17, 436}, {10, 429}},
          {{10, 450}, {10, 457}, {17, 450}}}},
        // e'1 10 (y_t 20), a_o 8: leg 11.3 > 10.001 turns down into the flange.
        {"column end close above", 10, 8, 0, {{{10, 20}, {21, 20}, {10, 31}}}},
        // Haunch of 30 deg: the outer weld in the flange end, legs R(5).
        {"steep haunch", 40, 5, 30, {{{10, 450}, {14, 447}, {10, 445}}}},
    };
    for (const Case& k : cases) {
        c.right.column_end_e1 = k.e1;
        c.right.weld_flange_top.a = k.a_o;
        c.right.beam.has_haunch = k.alpha_v > 0;
        c.right.beam.haunch_angle = k.alpha_v;
        c.right.beam.haunch_length = 300;
        Draw(2000, 2000, 1.0);
        const auto welds = Welds();
        for (const Pts& e : k.expected) {
            bool found = false;
            for (const Pts& w : welds) found |= w == e;
            EXPECT_TRUE(found) << k.what << ": " << e[0].first << " " << e[0].second;
        }
        if (k.alpha_v == 0 && k.e1 == 40) {
            EXPECT_EQ(welds.size(), 4u);
        }
    }
}

TEST_F(WeldedSketch, ButtWeldFormsOfASplice) {
    c.joint_type = kJoint_Beam_Splice;
    struct Case {
        int form;
        size_t triangles;
        int leg;  // of the top V at the beam top (y_t 10)
    } cases[] = {{0, 4, 5}, {1, 8, 3}, {2, 8, 5}};
    // Both beam ends carry their welds: the other end, the right one's
    // mirror image, is drawn first.
    for (const Case& k : cases) {
        c.right.weld_execution = k.form;
        Draw(2000, 2000, 1.0);
        const auto welds = Welds();
        ASSERT_EQ(welds.size(), 2 * k.triangles) << k.form;
        const size_t right = k.triangles;
        EXPECT_EQ(welds[right], (Pts{{10, 10}, {10, 10 + k.leg}, {10 + k.leg, 10}})) << k.form;
        EXPECT_EQ(welds[right + 1], (Pts{{10, 10}, {10, 10 + k.leg}, {10 - k.leg, 10}})) << k.form;
        // The left end's triangles are the right end's mirrored about the
        // splice plane x = 10.
        std::vector<Pts> left(welds.begin(), welds.begin() + right), mirrored;
        for (size_t i = right; i < welds.size(); ++i) {
            Pts m = welds[i];
            for (auto& pt : m) pt.first = 20 - pt.first;
            std::sort(m.begin(), m.end());
            mirrored.push_back(m);
        }
        for (Pts& l : left) std::sort(l.begin(), l.end());
        std::sort(left.begin(), left.end());
        std::sort(mirrored.begin(), mirrored.end());
        EXPECT_EQ(left, mirrored) << k.form;
    }
}

}  // namespace
