// Dimension labels of the joint elevation, read from the logged texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

// Each test changes the fixture's joint, redraws at 1 pixel per mm and reads the labels back from
// the logged pxText calls. Texts gives the bare strings in drawing order, which the chain tests
// compare. Has and Line_Of look for one complete label, the latter returning its whole log line so
// that the position can be checked. All of them see only the latest drawing, so a Draw must come
// before any query.
class LabelSketch : public JointSketch {
  protected:
    // The texts written with pxText, in order.
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const std::string& l : Calls("pxText")) {
            // The label runs from the first quote of the line to the last, so a quote inside the
            // text would be kept.
            const size_t a = l.find('"'), b = l.rfind('"');
            out.push_back(l.substr(a + 1, b - a - 1));
        }
        return out;
    }
    bool Has(const std::string& t) {
        const auto v = Texts();
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    std::string Line_Of(const std::string& t) {
        // The quotes are part of the search, so a short label does not match inside a longer one.
        // Without a match the result is empty, which fails the position checks instead of crashing
        // them.
        for (const std::string& l : Calls("pxText"))
            if (l.find("\"" + t + "\"") != std::string::npos) return l;
        return "";
    }
};

TEST_F(LabelSketch, RowChainOfAnEndPlate) {
    struct Case {
        int n;
        std::string last;
    } cases[] = {{1, "eo"}, {5, "p4-5"}};
    for (const Case& k : cases) {
        c.right.row_count = k.n;
        c.right.first_row_edge = 50;
        // Every pitch is set, also those beyond the row count, so the length of the chain depends
        // on row_count alone.
        for (double& p : c.right.row_pitches) p = 80;
        Draw(2000, 2000, 1.0);
        std::vector<std::string> chain;
        for (const std::string& t : Texts())
            if (t == "eo" || t[0] == 'p') chain.push_back(t);
        ASSERT_FALSE(chain.empty());
        // One edge distance plus n - 1 pitches gives n labels: five rows yield eo and four
        // pitches, ending with p4-5.
        EXPECT_EQ(chain.size(), size_t(k.n)) << k.n;
        EXPECT_EQ(chain.back(), k.last) << k.n;
    }
}

TEST_F(LabelSketch, ThresholdsOfTheLabels) {
    struct Case {
        const char* what;
        double e1, dv, alpha_b;
        int selector;
        bool e1_label, dv_label, ab_label;
    } cases[] = {
        {"e'1 0.1", 0.1, 0, 0, 2, false, false, false},
        {"e'1 0.11", 0.11, 0, 0, 2, true, false, false},
        {"dv with selector 2", 40, 5, 0, 2, true, true, false},
        {"dv with selector 0", 40, 5, 0, 0, true, false, false},
        {"dv 0.1", 40, 0.1, 0, 2, true, false, false},
        {"alpha_b 0.1", 40, 0, 0.1, 2, true, false, false},
        {"alpha_b -0.2", 40, 0, -0.2, 2, true, false, true},
    };
    // The position check after the loop reads the drawing of the last case, so the case with -0.2
    // has to stay at the end.
    for (const Case& k : cases) {
        c = Example_Joint();
        c.joint_side = kSide_Both;
        c.beam_level_offset = k.dv;
        c.right.column_end_e1 = c.left.column_end_e1 = k.e1;
        // An angle of 0.1 still marks the beam as inclined, so the missing label in that case
        // comes from the angle's threshold, not from this flag.
        c.right.beam.inclined = k.alpha_b != 0;
        c.right.beam.beam_angle = k.alpha_b;
        Draw(2000, 2000, 1.0, 0, k.selector);
        EXPECT_EQ(Has("e'1"), k.e1_label) << k.what;
        EXPECT_EQ(Has("\xA3v"), k.dv_label) << k.what;
        // The literal is split because b is a hex digit and would otherwise be taken into the
        // escape.
        EXPECT_EQ(Has("\xBA"
                      "b"),
                  k.ab_label)
            << k.what;
    }
    // At -0.2 deg the text stands 2 pixels below the mark at y_t (100).
    EXPECT_NE(Line_Of("\xBA"
                      "b")
                  .find(" 102 \""),
              std::string::npos)
        << Line_Of(
               "\xBA"
               "b");
}

TEST_F(LabelSketch, HaunchLabelsCarryTheAngleSign) {
    c.right.beam.has_haunch = 1;
    c.right.beam.haunch_length = 400;
    c.right.beam.haunch_angle = 20;
    Draw(2000, 2000, 1.0);
    EXPECT_TRUE(Has("Lv"));
    EXPECT_TRUE(Has("\xBAv"));
}

TEST_F(LabelSketch, FlangeAngleLabels) {
    c.right.connection_kind = kConnection_Flange_Angles;
    c.right.angle_profile = Make_Profile(3, {150, 12, 100, 12});
    c.right.angle_gap = 10;
    c.right.angle_end_et = 40;
    c.right.angle_pitch_pt = 60;
    // Three rows have two pitches, yet pt is expected once, and before et.
    struct Case {
        int n_t;
        std::vector<std::string> row_labels;
    } cases[] = {{0, {}}, {1, {"et"}}, {3, {"pt", "et"}}};
    for (const Case& k : cases) {
        c.right.angle_rows = k.n_t;
        Draw(2000, 2000, 1.0);
        std::vector<std::string> rows;
        for (const std::string& t : Texts())
            if (t == "pt" || t == "et") rows.push_back(t);
        EXPECT_EQ(rows, k.row_labels) << k.n_t;
        EXPECT_TRUE(Has("ga") && Has("Schenkel 2")) << k.n_t;
    }
    // "Schenkel 1" starts 40 pixels left of the leg's corner (x_f 10 + 150).
    EXPECT_EQ(Line_Of("Schenkel 1").rfind("pxText 120 ", 0), 0u) << Line_Of("Schenkel 1");
}

// A dimension of length 0 is not drawn, neither its text nor its line and
// its two ticks: an end plate flush with the beam's top flange (hpo = 0) in
// the elevation of a beam-to-column joint and in the chain along the beam
// of a frame corner, the gap g_a = 0 of flange angles.
TEST_F(LabelSketch, AZeroDimensionIsNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(Joint_Connection&, double)> set;
        const char* label;
    };
    const Case cases[] = {
        {"hpo of an end plate", [](Joint_Connection& j, double v) { j.right.end_plate_top = v; },
         "hpo"},
        {"hpo along a frame corner's beam",
         [](Joint_Connection& j, double v) {
             j.joint_type = kJoint_Frame_Corner, j.variant = 2;
             j.right.end_plate_top = v;
         },
         "hpo"},
        {"ga of flange angles",
         [](Joint_Connection& j, double v) {
             j.right.connection_kind = kConnection_Flange_Angles;
             j.right.angle_profile = Make_Profile(3, {150, 12, 100, 12});
             j.right.angle_gap = v;
         },
         "ga"},
    };
    for (const Case& k : cases) {
        // Both drawings start from a fresh example joint, so they differ only in the value passed
        // to set.
        c = Example_Joint();
        k.set(c, 10);
        Draw(2000, 2000, 1.0);
        ASSERT_TRUE(Has(k.label)) << k.what;
        // The count with a length of 10 is the baseline. A dimension takes three pxTkLn calls, its
        // line and two ticks, so exactly three must vanish at 0 while all other lines stay.
        const std::size_t ticks = Calls("pxTkLn").size();
        c = Example_Joint();
        k.set(c, 0);
        Draw(2000, 2000, 1.0);
        EXPECT_FALSE(Has(k.label)) << k.what;
        EXPECT_EQ(Calls("pxTkLn").size(), ticks - 3) << k.what << ": its ticks and its line";
    }
}

}  // namespace
