// Column head of a frame corner of variant 1 and the column web stiffeners
// in the joint elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screen/joint_sketch_fixture.h"

namespace {

using namespace joint_sketch_test;

// Frame corner of variant 1 with an end plate drawn at s = 0.729 with
// x_f = 229 and y_t = 47: column 300 with flanges of 19, beam flange 13.5,
// h_p,o 50, e_o 0, stiffener plate 10, head plate 15.
class ColumnHeadSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        c.joint_type = kJoint_Frame_Corner;
        c.variant = 1;
        c.column.stiffeners = 1;
        c.column.stiffener_plate.t = 10;
        c.head_plate_thickness = 15;
        c.right.weld_flange_top.a = c.right.weld_flange_bottom.a = 0;
    }
    void Draw_Example() { Draw_Elevation(219, 0, 819, 600, 0.729); }
    bool Has_Fill(const std::string& tag, const Pts& p) {
        for (const Pts& q : Fills_In(tag))
            if (q == p) return true;
        return false;
    }
    std::vector<Pts> Plates() { return Fills_In(Tag(224, 224, 224)); }
    // Head plates: from the middle of the face flange, x_f - R(0.5 s 19).
    std::vector<Pts> Head_Plates() {
        std::vector<Pts> out;
        for (const Pts& p : Fills_In(Tag(196, 196, 255)))
            if (p[0].first == 222) out.push_back(p);
        return out;
    }
    std::vector<std::vector<int>> Welds() {
        std::vector<std::vector<int>> out;
        for (const Pts& p : Fills_In(Tag(130, 130, 130))) {
            // Radius of the wedge: distance of its second point from the apex.
            const double r = std::hypot(p[1].first - p[0].first, p[1].second - p[0].second);
            out.push_back({p[0].first, p[0].second, int(std::lround(r))});
        }
        return out;
    }
};

TEST_F(ColumnHeadSketch, PlatesOfTheWorkedExample) {
    Draw_Example();
    EXPECT_TRUE(Has_Fill(Tag(224, 224, 224), {{215, 56}, {24, 56}, {24, 49}, {215, 49}}));
    const auto heads = Head_Plates();
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0], (Pts{{222, 21}, {17, 21}, {17, 10}, {222, 10}}));

    // e_o beyond the projection: the plate rises by a pixel; without a_2
    // only the two upper welds, with the plate thickness as leg R(7.29).
    c.right.first_row_edge = 60;
    Draw_Example();
    EXPECT_TRUE(Has_Fill(Tag(224, 224, 224), {{215, 55}, {24, 55}, {24, 48}, {215, 48}}));
    const auto welds = Welds();
    ASSERT_EQ(welds.size(), 2u);
    EXPECT_EQ(welds[0], (std::vector<int>{215, 48, 7}));
    EXPECT_EQ(welds[1], (std::vector<int>{24, 48, 7}));
}

TEST_F(ColumnHeadSketch, WebPlateHangsFromThePlateAtTheFlangeLevel) {
    // Web plate 200 wide on the column axis 229 - R(109.35) = 120: from 47
    // to 193.  Its welds (leg R(0.729 x 4 sqrt 2) = 4) start on the flange
    // level plate's lower edge, 56, and the plate a leg lower; without welds
    // the plate itself starts there.
    c.column.web_plate_count = 1;
    c.column.web_plate.t = 10, c.column.web_plate.b = 200;
    for (double a : {4.0, 0.0}) {
        c.column.web_plate_weld = a;
        Draw_Example();
        int plate_top = -1, weld_top = -1;
        for (const Pts& p : Fills_In(Tag(192, 192, 214)))
            if (Min_X(p) == 47 && Max_X(p) == 193) plate_top = p[0].second;
        for (const Pts& p : Fills_In(Tag(130, 130, 130)))
            if (Min_X(p) == 43 && Max_X(p) == 197) weld_top = p[0].second;
        EXPECT_EQ(plate_top, a > 0 ? 60 : 56) << a;
        EXPECT_EQ(weld_top, a > 0 ? 56 : -1) << a;
    }
}

TEST_F(ColumnHeadSketch, WeldsAndPresence) {
    struct Case {
        const char* what;
        double a, tk, t_sp;
        size_t plates, heads, welds;
    } cases[] = {
        // Four welds at the flange-level plate, four at the head plate.
        {"with throats", 5, 15, 10, 1, 1, 8},
        {"no head plate", 5, 0.1, 10, 1, 0, 4},
        {"no stiffener plate", 5, 15, 0.1, 0, 1, 4},
    };
    for (const Case& k : cases) {
        c.column.stiffener_weld_flange = k.a;
        c.plate_weld_flange = k.a;
        c.head_plate_thickness = k.tk;
        c.column.stiffener_plate.t = k.t_sp;
        Draw_Example();
        EXPECT_EQ(Plates().size(), k.plates) << k.what;
        EXPECT_EQ(Head_Plates().size(), k.heads) << k.what;
        EXPECT_EQ(Welds().size(), k.welds) << k.what;
    }
    // Horizontal beam: right-angled welds of radius R(s a sqrt 2) = R(5.15).
    c.column.stiffener_weld_flange = 5;
    c.head_plate_thickness = 0;
    Draw_Example();
    for (const auto& w : Welds()) EXPECT_EQ(w[2], 5);
}

TEST_F(ColumnHeadSketch, InclinedHeadGivesParallelograms) {
    for (Joint_Side* s : {&c.right, &c.left}) s->beam.beam_angle = 10, s->beam.inclined = 1;
    Draw_Example();
    // The long edges rise by R(s w tan 10) = R(33.7) and R(s L tan 10) = R(36.2).
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0][1].second - plates[0][0].second, 34);
    EXPECT_EQ(plates[0][2].second - plates[0][3].second, 34);
    bool head = false;
    for (const Pts& p : Head_Plates())
        head |= p.size() == 4 && p[1].second - p[0].second == 36 && p[0].first == 222;
    EXPECT_TRUE(head);

    // The left side mirrors: the plate reaches right of its face.
    c.joint_side = kSide_Left;
    Draw_Example();
    const auto left = Plates();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_GT(left[0][1].first, left[0][0].first);
}

// Stiffeners of a beam-to-column joint at 1 pixel per mm (x_f 300, y_t 50):
// first level 13.5 below the beam top, the second 373 below it.
class ColumnStiffenerSketch : public JointSketch {
  protected:
    void SetUp() override {
        JointSketch::SetUp();
        c.joint_side = kSide_Right;
        for (Joint_Side* s : {&c.right, &c.left})
            s->weld_flange_top.a = s->weld_flange_bottom.a = 0;
        Column_Member& m = c.column;
        m.stiffeners = 1;
        m.stiffener_plate.t = 10;
        m.stiffener_plate.l = 100;
        m.stiffener_weld_flange = 4;
        m.stiffener_top_position = 6.75;
        m.stiffener_distance = 386.5;
    }
    // At 1 pixel per mm with x_f = 300.
    void Draw_At(int selector = 0) { Draw_Elevation(290, 0, 2290, 2000, 1.0, selector); }
    // The stiffener boxes as (x1, y1, x2, y2).
    std::vector<std::vector<int>> Boxes() {
        std::vector<std::vector<int>> out;
        for (const Pts& p : Fills_In(Tag(224, 224, 224)))
            out.push_back({p[0].first, p[0].second, p[2].first, p[2].second});
        return out;
    }
    size_t Weld_Count() { return Fills_In(Tag(130, 130, 130)).size(); }
};

TEST_F(ColumnStiffenerSketch, LevelsLengthsAndWelds) {
    struct Case {
        const char* what;
        int setting;
        double l, a, d_st;
        size_t boxes, welds;
        int far_x;  // far end of the first box
    } cases[] = {
        {"two levels", 1, 100, 4, 386.5, 2, 4, 181},
        {"none", 0, 100, 4, 386.5, 0, 0, 0},
        // l below 0.1: flange to flange, 300 - 2 x 19.
        {"full depth", 1, 0.05, 4, 386.5, 2, 4, 19},
        {"leg of 0.1", 1, 100, 0.1 / std::sqrt(2.0), 386.5, 2, 0, 181},
        {"no second level", 1, 100, 4, 0.4, 1, 2, 181},
    };
    for (const Case& k : cases) {
        c.column.stiffeners = k.setting;
        c.column.stiffener_plate.l = k.l;
        c.column.stiffener_weld_flange = k.a;
        c.column.stiffener_distance = k.d_st;
        Draw_At();
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), k.boxes) << k.what;
        EXPECT_EQ(Weld_Count(), k.welds) << k.what;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0][0], 281) << k.what;  // 300 - R(19)
            EXPECT_EQ(boxes[0][2], k.far_x) << k.what;
        }
    }
}

TEST_F(ColumnStiffenerSketch, IntermediateStiffenerOfTheLeftSide) {
    c.joint_side = kSide_Both;
    c.left.intermediate_stiffeners_given = 1;
    c.left.intermediate_stiffener_position = 100;
    c.left.intermediate_stiffener_length = 50;
    Draw_At(2);
    // Right side: two levels; left side: only its intermediate stiffener,
    // 50 long from the first flange's inner face, welds at its near end.
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2][2] - boxes[2][0], 50);
    EXPECT_EQ(Weld_Count(), 6u);
}

}  // namespace
