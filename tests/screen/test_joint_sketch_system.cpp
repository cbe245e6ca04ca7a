// System lines, system-point dots, guide lines and the turned bolt rows of
// the diagonal frame corner in the joint elevation.  The example joint is
// drawn from x1 = 400 at 1 pixel per mm: its connection face lies at
// x_f = 410, the column's system line at 410 - 150 = 260, the beam top at
// y_t = 100 (e'1 40 - e_o 0 + h_po 50 below the top margin 10) and the
// beam's system line 200 below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

using Seg = std::vector<int>;  // x1, y1, x2, y2

class SystemSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        for (Joint_Side* s : {&c.right, &c.left}) {
            s->beam.profile.z_s = 200;
            s->beam.face_profile.z_s = 200;
        }
        c.column.stiffener_top_position = 6.75;
        c.column.stiffener_distance = 386.5;
    }
    void Draw_At(int x1, int y1, double scale, int selector = 0) {
        Draw_Elevation(x1, y1, x1 + 2000, y1 + 2000, scale, selector);
    }
    // Lines 2 pixels wide in the broken style of the system lines.
    std::vector<Seg> System_Lines() {
        std::vector<Seg> out;
        for (const std::string& l : Calls("pxTkLn"))
            if (l.find(" s=5") != std::string::npos) {
                const std::vector<int> n = Numbers_Of(l);
                if (n[4] == 2) out.push_back({n[0], n[1], n[2], n[3]});
            }
        return out;
    }
    // Centres of the 5 x 5 dots in the colour.
    Pts Dots(const std::string& tag) {
        Pts out;
        for (const std::string& l : Calls("pxMask"))
            if (l.find(tag) != std::string::npos) {
                const std::vector<int> n = Numbers_Of(l);
                EXPECT_EQ(n[2] - n[0], 4);
                EXPECT_EQ(n[3] - n[1], 4);
                out.emplace_back(n[0] + 2, n[1] + 2);
            }
        return out;
    }
    Pts Blue_Dots() { return Dots(Tag(4, 2, 252)); }
    Pts Red_Dots() { return Dots(Tag(255, 0, 0)); }
    size_t Index_Of(const Seg& s) {
        const std::string want = "pxTkLn " + std::to_string(s[0]) + " " + std::to_string(s[1]) +
                                 " " + std::to_string(s[2]) + " " + std::to_string(s[3]) + " ";
        const auto& log = Log();
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].rfind(want, 0) == 0) return i;
        return log.size();
    }
};

TEST_F(SystemSketch, ColumnAndBeamLinesOfABeamToColumnJoint) {
    // The column line runs from the column's free end (e'1 above the first
    // row, the row e_o below the plate's top, the plate h_po above the
    // beam) to 10 pixels above the rectangle's bottom 2000; without a free
    // end from the top of the side's drawing.  The beam line runs from the
    // column line over the plate (20) and the drawn beam (h_c = 300).
    struct Case {
        const char* what;
        double e1, e_o;
        int y_t, column_top;
    } cases[] = {
        {"free end at the drawing's top", 40, 0, 100, 10},
        // e'1 <= e_o: the plate reaches above the column's end.
        {"free end below the plate's top", 20, 45, 60, 60 - 20 + 45 - 50},
        {"no free end", 0, 0, 210, 10},
    };
    for (const Case& k : cases) {
        c.right.column_end_e1 = k.e1, c.right.first_row_edge = k.e_o;
        Draw_At(400, 0, 1.0);
        EXPECT_EQ(System_Lines(), (std::vector<Seg>{{260, k.column_top, 260, 1990},
                                                    {260, k.y_t + 200, 730, k.y_t + 200}}))
            << k.what;
        // The style goes back to solid after the lines.
        const auto styles = Calls("pxSLn");
        ASSERT_FALSE(styles.empty());
        EXPECT_EQ(styles.back(), "pxSLn 0") << k.what;
    }

    // A system line inclined by 5 degrees starts at the plate's outer face
    // t_p tan 5 lower: from the column line at 302 + R(150 tan 5) = 315 to
    // the beam's end R(300 tan 5) = 26 above the plate's outer face.
    c.right.column_end_e1 = 40, c.right.first_row_edge = 0;
    c.right.beam.face_angle = 5;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(System_Lines(), (std::vector<Seg>{{260, 10, 260, 1990}, {260, 315, 730, 274}}));
}

TEST_F(SystemSketch, LinesOfSplicesAndTwoSidedJoints) {
    // A beam splice has no column: the line starts at the splice plane and
    // runs over the plate and the drawn beam (h_b = 400); beam top 10 + 50.
    // The other beam end, drawn first, is its mirror image.
    c.joint_type = kJoint_Beam_Splice;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(System_Lines(), (std::vector<Seg>{{410, 260, -10, 260}, {410, 260, 830, 260}}));

    // Both sides drawn together: one column line, drawn with the right side
    // while the left beam's system line is not lower (offset above -0.001),
    // else with the left.  Drawn from x1 = 800: right face 810, left 510.
    c = Example_Joint();
    SetUp();
    c.joint_side = kSide_Both;
    struct Case {
        double v;
        int y_right;
        bool by_right;
    } cases[] = {{0.0, 100, true}, {-30.0, 130, false}};
    for (const Case& k : cases) {
        c.beam_level_offset = k.v;
        Draw_At(800, 0, 1.0, kSide_Both);
        const std::vector<Seg> lines = System_Lines();
        const Seg column{660, 10, 660, 1990};
        EXPECT_EQ(std::count(lines.begin(), lines.end(), column), 1) << k.v;
        EXPECT_EQ(lines.size(), 3u) << k.v;
        const Seg right_beam{660, k.y_right + 200, 1130, k.y_right + 200};
        ASSERT_EQ(std::count(lines.begin(), lines.end(), right_beam), 1) << k.v;
        EXPECT_EQ(Index_Of(column) < Index_Of(right_beam), k.by_right) << k.v;
    }
}

TEST_F(SystemSketch, CornerLineOfAHaunchedHorizontalFrameCorner) {
    // Beam on the column, haunch L_v 300 at 45 degrees under the 20 mm end
    // plate: the column line starts at the haunch flange's middle,
    // y_t + R(300 + 420 - 5 / cos 45) = 10 + 713.  The corner line runs
    // along the haunch's bisector (22.5 degrees off the plumb: 41 across
    // per 100 up) to the beam's system line at y_t + 200 = 210:
    // x = 260 + 513 x 41 / 100 = 470.33.
    c.joint_type = kJoint_Frame_Corner, c.variant = 2;
    Beam_Member& b = c.right.beam;
    b.has_haunch = 1, b.haunch_length = 300, b.haunch_angle = 45, b.haunch_flange_thickness = 10;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(
        System_Lines(),
        (std::vector<Seg>{{260, 723, 260, 1990}, {260, 723, 470, 210}, {910, 210, 470, 210}}));
    // The blue dot at the corner, the red one at the column line's top.
    EXPECT_EQ(Blue_Dots(), (Pts{{470, 210}}));
    EXPECT_EQ(Red_Dots(), (Pts{{260, 723}}));

    // At 0.004 pixels per mm the bisector's step rounds to nothing and the
    // two lines are parallel: there is no corner, and nothing is drawn to or
    // marked at the canvas origin.
    Draw_At(400, 300, 0.004);
    for (const Seg& s : System_Lines())
        EXPECT_FALSE((s[0] == 0 && s[1] == 0) || (s[2] == 0 && s[3] == 0));
    for (const auto& d : Blue_Dots()) EXPECT_NE(d, std::make_pair(0, 0));
    EXPECT_EQ(Blue_Dots().size(), 0u);
    EXPECT_EQ(Red_Dots().size(), 1u);
}

TEST_F(SystemSketch, SystemPointDots) {
    // One-sided end plate: blue on the plate's outer face line and on the
    // column's axis at the two stiffener levels 100 + R(6.75) and
    // 100 + R(393.25); red at the node on the column's axis.
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(Blue_Dots(), (Pts{{410, 300}, {260, 493}, {260, 107}}));
    EXPECT_EQ(Red_Dots(), (Pts{{260, 300}}));
    // The system line inclined by 5 degrees: the plate's point R(20 tan 5)
    // = 2 lower, the node another R(150 tan 5) = 13.
    c.right.beam.face_angle = 5;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(Blue_Dots(), (Pts{{410, 302}, {260, 493}, {260, 107}}));
    EXPECT_EQ(Red_Dots(), (Pts{{260, 315}}));

    // Which dots each joint type shows.
    struct Case {
        const char* what;
        int type, variant;
        size_t blue, red;
    } cases[] = {{"beam splice", kJoint_Beam_Splice, 1, 1, 1},
                 {"T-joint of variant 1: the lower column dot only", kJoint_T_Joint, 1, 2, 1},
                 {"frame corner: none on the column", kJoint_Frame_Corner, 1, 1, 1}};
    for (const Case& k : cases) {
        c = Example_Joint();
        SetUp();
        c.joint_type = k.type, c.variant = k.variant;
        Draw_At(400, 0, 1.0);
        EXPECT_EQ(Blue_Dots().size(), k.blue) << k.what;
        EXPECT_EQ(Red_Dots().size(), k.red) << k.what;
    }
    // The splice's dots coincide at the splice plane, beam top 60.
    c = Example_Joint();
    SetUp();
    c.joint_type = kJoint_Beam_Splice;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(Blue_Dots(), (Pts{{410, 260}}));
    EXPECT_EQ(Red_Dots(), (Pts{{410, 260}}));
    // Each dot keeps the caller's colour around it.
    EXPECT_EQ(Foreground(), caller_colour_);
}

TEST_F(SystemSketch, DiagonalFrameCorner) {
    c.joint_type = kJoint_Frame_Corner, c.variant = 3;
    c.right.end_plate_angle = 45;
    c.right.bolt.d = 20, c.right.bolt.e = 37, c.right.bolt.t_k = 13, c.right.bolt.t_m = 16;
    c.right.bolt.t_p = 4, c.right.bolt.d_p = 37;
    auto numbers = [&] {
        std::vector<std::string> out;
        for (const std::string& l : Calls("pxRTxt")) {
            EXPECT_NE(l.find(Tag(0, 128, 0)), std::string::npos) << l;
            const size_t a = l.find('"'), z = l.rfind('"');
            out.push_back(l.substr(a + 1, z - a - 1));
        }
        return out;
    };
    c.right.row_count = 1;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1"}));

    // Guide lines in style 2, four of them, then back to solid.
    std::vector<std::string> guides;
    bool in_guides = false;
    for (const std::string& l : Log()) {
        if (l == "pxSLn 2") in_guides = true;
        if (in_guides && l.rfind("pxTkLn ", 0) == 0) guides.push_back(l);
        if (in_guides && l.rfind("pxSLn ", 0) == 0 && l != "pxSLn 2") {
            EXPECT_EQ(l, "pxSLn 0");
            break;
        }
    }
    EXPECT_EQ(guides.size(), 4u);
    for (const std::string& g : guides) EXPECT_NE(g.find(" s=2"), std::string::npos) << g;

    // Horizontal plates: twelve rows 60 apart in a line, numbered 1 to 9,
    // each number 20 + R(4) - R(13) above its row.
    c.right.end_plate_angle = 0;
    c.right.row_count = 12;
    for (double& p : c.right.row_pitches) p = 60;
    Draw_At(400, 0, 1.0);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    const auto texts = Calls("pxRTxt");
    for (size_t i = 1; i < texts.size(); ++i) {
        const std::vector<int> a = Numbers_Of(texts[i - 1]), b = Numbers_Of(texts[i]);
        EXPECT_EQ(b[0] - a[0], 60);
        EXPECT_EQ(b[1], a[1]);
    }
}

}  // namespace
