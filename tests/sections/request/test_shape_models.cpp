// Thin-walled models of the profile shapes: nodes, lines, plate parts and
// the mapping of the profile library's outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dialogs/files/line_model.h"
#include "sections/request/shape_models.h"
#include "sections/thinwalled/dwqb_current.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

class ShapeModels : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_Init_Model();
        Clear_Section_Points();
    }
    void TearDown() override { DWQB_Init_Model(); }

    static const Current_Section_Part_Data& Part(int i) { return Current_Section_Global.parts[i]; }
    static int Node_Count() {
        int n = 0;
        for (DWQB_Node* p = DWQB_Model.node_head; p; p = p->next) ++n;
        return n;
    }
};

TEST_F(ShapeModels, IShapePartsUseTheRootRadiusOrTheThinnerPlate) {
    // IPE 300 in cm: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5.  EN 1993-1-1
    // Table 5.2: flange c = (b - t_w - 2 r)/2, web c = h - 2 t_f - 2 r.
    float p[36] = {30, 15, 0.71f, 1.07f};
    ASSERT_EQ(Build_Shape_Model(PROFILE_SHAPE_I, p, 1.5), 5);
    const double t_w = p[2], t_f = p[3];
    const double flange = (7.5 - t_w / 2 - 1.5) / t_f, web = (30 - 2 * t_f - 3.0) / t_w;
    const int kinds[5] = {0, 0, 2, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Part(i).support_kind, kinds[i]) << i;
        EXPECT_NEAR(Part(i).c_t, i == 2 ? web : flange, 1e-5) << i;
        EXPECT_EQ(Part(i).point_range[0], 33 * i);
        EXPECT_EQ(Part(i).point_range[1], 33 * i + 30);
    }
    EXPECT_NEAR(Part(0).c_t, 5.276, 1e-3);
    EXPECT_NEAR(Part(2).c_t, 35.01, 1e-2);
    const DWQB_Section& s = DWQB_Global_Section;
    EXPECT_EQ(s.node_count, 6);
    EXPECT_EQ(s.line_count, 5);
    EXPECT_EQ(s.line_start[2], 1);  // web from node 2 to node 5
    EXPECT_EQ(s.line_end[2], 4);
    EXPECT_FLOAT_EQ(s.line_thickness[2], 0.71f);
    EXPECT_FLOAT_EQ(s.node_z[0], static_cast<float>(t_f / 2 - 30));
    EXPECT_FLOAT_EQ(s.node_y[2], -15.0f);
    ASSERT_NE(DWQB_Find_Line(3), nullptr);

    // Parametric (r = 0): the allowance is min(t_w, t_f).
    DWQB_Init_Model();
    Build_Shape_Model(PROFILE_SHAPE_I, p, 0.0);
    EXPECT_NEAR(Part(0).c_t, (7.5 - t_w / 2 - t_w) / t_f, 1e-5);
}

TEST_F(ShapeModels, ShapeTablesGiveTheirPartsAndCounts) {
    struct Case {
        int32_t shape;
        float p[8];
        int lines, nodes;
        int kinds[3];
        double c_t[3];
    } cases[] = {
        // T 10 x 10 x 1 x 1: flange ((b - t_w)/2 - a)/t_f, stem (h - t_f - a)/t_w.
        {PROFILE_SHAPE_T, {10, 10, 1, 1}, 3, 4, {0, 0, 0}, {3.5, 3.5, 8}},
        // Channel 20 x 8 x 1 x 1.5: flanges free at the ends away from the web.
        {PROFILE_SHAPE_CHANNEL, {20, 8, 1, 1.5f}, 3, 4, {0, 2, 1}, {13 / 3.0, 15, 13 / 3.0}},
        {PROFILE_SHAPE_Z, {20, 16, 1, 1}, 3, 4, {0, 2, 0}, {6.5, 16, 6.5}},
        // Angle with the second thickness 0: both legs 1 thick.
        {PROFILE_SHAPE_ANGLE, {10, 8, 1, 0}, 2, 3, {0, 0, 0}, {8.5, 6.5, 0}},
        {PROFILE_SHAPE_RHS, {20, 10, 1, 2}, 4, 4, {2, 2, 2}, {3, 14, 3}},
        {PROFILE_SHAPE_TUBE, {20, 0, 0.5f, 0}, 16, 16, {-1, -1, -1}, {40, 40, 40}},
        {PROFILE_SHAPE_Q22, {40, 2, 1.5f, 1, 20, 30}, 5, 6, {0, 0, 2}, {4.25, 4.25, 34.5}},
    };
    for (const Case& c : cases) {
        DWQB_Init_Model();
        Clear_Section_Points();
        EXPECT_EQ(Build_Shape_Model(c.shape, c.p, 0.0), c.lines) << c.shape;
        EXPECT_EQ(Node_Count(), c.nodes) << c.shape;
        EXPECT_EQ(DWQB_Global_Section.node_count, c.nodes) << c.shape;
        for (int i = 0; i < std::min(3, c.lines); ++i) {
            EXPECT_EQ(Part(i).support_kind, c.kinds[i]) << c.shape << " line " << i;
            EXPECT_NEAR(Part(i).c_t, c.c_t[i], 1e-5) << c.shape << " line " << i;
        }
        if (c.shape == PROFILE_SHAPE_ANGLE) {
            EXPECT_FLOAT_EQ(DWQB_Global_Section.line_thickness[1], 1);
        }
    }
    // The tube closes: line 16 runs from node 16 to node 1, nodes on the
    // mid-line circle of radius (D - t)/2 about (-D/2, -D/2).
    DWQB_Init_Model();
    const float tube[8] = {20, 0, 0.5f};
    Build_Shape_Model(PROFILE_SHAPE_TUBE, tube, 0.0);
    const DWQB_Section& s = DWQB_Global_Section;
    EXPECT_EQ(s.line_start[15], 15);
    EXPECT_EQ(s.line_end[15], 0);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(std::hypot(s.node_y[k] + 10, s.node_z[k] + 10), 9.75, 1e-5) << k;

    EXPECT_EQ(Build_Shape_Model(PROFILE_SHAPE_NONE, tube, 0.0), 0);
    EXPECT_EQ(Build_Shape_Model(11, tube, 0.0), 0);
}

TEST_F(ShapeModels, PlateBuiltShapesWithZeroWebDistance) {
    // B = 30, t_o = 2, e = 0, webs 2 x 1, H = 40: e becomes 0.001 cm.
    for (int32_t shape : {PROFILE_SHAPE_Q23, PROFILE_SHAPE_Q24, PROFILE_SHAPE_Q31}) {
        DWQB_Init_Model();
        const float p[8] = {12, 1.5f, 0, 4, 30, 2, 2, 40};
        ASSERT_EQ(Build_Shape_Model(shape, p, 0.0), 10) << shape;
        const DWQB_Section& s = DWQB_Global_Section;
        EXPECT_NEAR(s.node_y[0] - s.node_y[1], 0.001, 1e-5) << shape;
        EXPECT_EQ(Part(4).support_kind, 2) << shape;
        EXPECT_EQ(Part(3).support_kind, 0) << shape;
    }
    // Q31 web: (H - 2 min(t_u, t_o, t_w) - (t_u + t_o))/t_w = (40 - 2 - 3.5)/1.
    EXPECT_NEAR(Part(2).c_t, 34.5, 1e-9);
}

// An angle outline of the profile library: the second line runs the other
// way in the model.
TEST_F(ShapeModels, OutlineOfAnAngleIsMappedThroughItsTemplate) {
    Line_Model* m = New_Line_Model(3, 2);
    Set_Line_Model_Node(m, 0, 0.5, 10);
    Set_Line_Model_Node(m, 1, 0.5, 0.5);
    Set_Line_Model_Node(m, 2, 8, 0.5);
    Set_Line_Model_Line(m, 0, 0, 1, 0, 1.0, 1.0, 0, 90, 0.1, 0.2, 0.3, 0.4);
    Set_Line_Model_Line(m, 1, 1, 2, 0.25, 1.2, 0.8, 45, 0, 0.5, 0.6, 0.7, 0.8);
    const float p[36] = {10, 8};
    ASSERT_EQ(Build_Outline_Shape_Model('L', m, p), 1);

    const DWQB_Line* l1 = DWQB_Find_Line(1);
    const DWQB_Line* l2 = DWQB_Find_Line(2);
    ASSERT_TRUE(l1 && l2);
    EXPECT_EQ(l1->start->id, 1);
    EXPECT_EQ(l1->end->id, 2);
    EXPECT_NEAR(l1->start->y, 0.5 - 8, 1e-12);  // shifted by (-b, -h)
    EXPECT_NEAR(l1->start->z, 10 - 10, 1e-12);
    EXPECT_NEAR(l1->plate[1], std::numbers::pi / 2, 1e-12);  // end angle in radians
    // Reversed: from node 3 to node 2, thicknesses and end angles exchanged,
    // the rise negated, radii A start <-> B end and B start <-> A end.
    EXPECT_EQ(l2->start->id, 3);
    EXPECT_EQ(l2->end->id, 2);
    EXPECT_DOUBLE_EQ(l2->t_start, 0.8);
    EXPECT_DOUBLE_EQ(l2->t_end, 1.2);
    EXPECT_DOUBLE_EQ(l2->geometry.rise, -0.25);
    EXPECT_NEAR(l2->plate[0], 0.0, 1e-12);
    EXPECT_NEAR(l2->plate[1], std::numbers::pi / 4, 1e-12);
    const double radii[4] = {0.8, 0.6, 0.7, 0.5};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(l2->plate[2 + k], radii[k]) << k;
    EXPECT_EQ(DWQB_Global_Section.line_start[1], 2);
    EXPECT_FLOAT_EQ(DWQB_Global_Section.line_thickness[1], 1.0f);

    // A family without template, or counts that differ, add nothing.
    DWQB_Init_Model();
    EXPECT_EQ(Build_Outline_Shape_Model('K', m, p), 0);
    EXPECT_EQ(Build_Outline_Shape_Model('D', m, p), 0);
    EXPECT_EQ(Node_Count(), 0);
    Free_Line_Model(m);
}

}  // namespace
