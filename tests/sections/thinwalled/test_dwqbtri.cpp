// Triangulation of the plate outlines and the stresses at its nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqbtri.h"

namespace {

struct Free {
    void operator()(DWQB_Triangulation* t) const { DWQB_Free_Triangulation(t); }
};
using Triangulation = std::unique_ptr<DWQB_Triangulation, Free>;

class Triangulation_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_Init_Model();
        DWQB_Outline_Option = 1;
    }
    void TearDown() override {
        DWQB_Outline_Option = 0;
        DWQB_Init_Model();
    }
    // One straight plate 10 long and 1 thick along y.
    static void Plate() {
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 10, 0);
        DWQB_Add_Line_Const(1, 1, 2, 1);
        ASSERT_EQ(DWQB_Calc(), 0);
    }
};

int Triangles_Of(const DWQB_Triangulation& t, int line_id) {
    int n = 0;
    for (int i = 0; i < t.triangle_count; ++i) n += t.triangles[i].line_id == line_id;
    return n;
}

}  // namespace

TEST_F(Triangulation_Test, StraightPlateHasTenFaceRows) {
    Plate();
    Triangulation t(DWQB_Triangulate_Outline(nullptr, nullptr));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->triangle_count, 40);
    EXPECT_EQ(t->node_count, 33);
    // Every node lies on the plate, with its line and its own index.
    for (int i = 0; i < t->node_count; ++i) {
        const DWQB_Triangle_Node& n = t->nodes[i];
        EXPECT_EQ(n.index, i);
        EXPECT_EQ(n.line_id, 1);
        EXPECT_EQ(n.line_position, 0);
        EXPECT_GE(n.y, -1e-9);
        EXPECT_LE(n.y, 10 + 1e-9);
        EXPECT_LE(std::fabs(n.z), 0.5 + 1e-9);
    }
    // The triangles cover the plate: their areas sum to 10.
    double area = 0;
    for (int i = 0; i < t->triangle_count; ++i) {
        const auto& a = t->nodes[t->triangles[i].nodes[0]];
        const auto& b = t->nodes[t->triangles[i].nodes[1]];
        const auto& c = t->nodes[t->triangles[i].nodes[2]];
        area += std::fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
    }
    EXPECT_NEAR(area, 10, 1e-9);

    // Outside outline mode there is none.
    DWQB_Outline_Option = 0;
    EXPECT_EQ(DWQB_Triangulate_Outline(nullptr, nullptr), nullptr);
}

TEST_F(Triangulation_Test, FilletAddsACornerZoneOfTheCornerMaximum) {
    // Angle: two plates meeting at node 2 with a fillet inside the corner.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    const double fillet[9] = {1, 1, 0, 0, 0, 0, 0, 0, 2};
    const double leg[9] = {1, 1, 0, 0, 0, 0, 2, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, fillet);
    DWQB_Add_Line(2, 0, 2, 3, leg);
    ASSERT_EQ(DWQB_Calc(), 0);
    const DWQB_Outline_Edge* o = DWQB_Find_Line_Result(1);
    int arc_segments = 0;
    for (int k : {3, 6})
        if (DWQB_Edge_Used(o[k]) && (o[k].flags & DWQB_EDGE_ARC)) arc_segments = o[k].segments;
    ASSERT_GE(arc_segments, 20);
    Triangulation t(DWQB_Triangulate_Outline(nullptr, nullptr));
    ASSERT_TRUE(t);
    // Face zone 10 rows of 4; the corner zone 10 rows (the corner maximum)
    // of 3, its sharp outer side keeping one node.
    EXPECT_EQ(Triangles_Of(*t, 1), 40 + 30);
}

TEST_F(Triangulation_Test, StripRowsFollowTheArcSegmentsUpToTheMaximum) {
    Plate();
    const DWQB_Line* line = DWQB_Find_Line(1);
    const DWQB_Outline_Edge* o = DWQB_Find_Line_Result(1);
    struct Case {
        int segments, rows_min, rows;
    } cases[] = {{1, 10, 10}, {20, 10, 20}, {40, 10, 20}, {5, 1, 5}, {5, 0, 5}};
    for (const Case& c : cases) {
        DWQB_Outline_Edge left = o[2];
        left.flags |= DWQB_EDGE_ARC;
        left.segments = c.segments;
        DWQB_Triangulation t{};
        int start[3] = {-1, -1, -1}, end[3] = {-1, -1, -1};
        ASSERT_EQ(
            DWQB_Tri_Strip(&t, line, 0, 1, nullptr, start, end, &left, &o[7], c.rows_min, 20, 1),
            1);
        EXPECT_EQ(t.triangle_count, 4 * c.rows) << c.segments;
        EXPECT_EQ(t.node_count, 3 * (c.rows + 1)) << c.segments;
        for (int k = 0; k < 3; ++k) EXPECT_GE(end[k], 0);
        std::free(t.nodes);
        std::free(t.triangles);
    }
}

TEST_F(Triangulation_Test, SubdivisionOrders) {
    Plate();
    struct Case {
        int order, triangles, nodes;
    } cases[] = {{1, 1, 0}, {2, 4, 6}, {3, 9, 10}, {4, 1, 0}};
    for (const Case& c : cases) {
        DWQB_Triangulation t{};
        const int a = DWQB_Tri_Add_Node_At(&t, 0, 1, DWQB_Find_Line(1), -1, -1, nullptr);
        const int b = DWQB_Tri_Add_Node_At(&t, 0, 1, DWQB_Find_Line(1), 1, -1, nullptr);
        const int d = DWQB_Tri_Add_Node_At(&t, 0, 1, DWQB_Find_Line(1), 0, 1, nullptr);
        ASSERT_EQ(t.node_count, 3);
        ASSERT_EQ(DWQB_Tri_Add_Subdivided(&t, 0, 1, a, b, d, c.order, nullptr), 1);
        EXPECT_EQ(t.triangle_count, c.triangles) << c.order;
        EXPECT_EQ(t.node_count, 3 + c.nodes) << c.order;
        // Order 2: the mid-point of a-b is node 3 + 1.
        if (c.order == 2) {
            EXPECT_NEAR(t.nodes[4].y, 5, 1e-9);
            EXPECT_NEAR(t.nodes[4].z, t.nodes[a].z, 1e-9);
        }
        std::free(t.nodes);
        std::free(t.triangles);
    }
}

TEST_F(Triangulation_Test, NodeStresses) {
    Plate();
    DWQB_Stress_Parameters at_centroid;
    at_centroid.force_system = DWQB_REF_CENTROID;
    Triangulation t(DWQB_Triangulate_Outline(&at_centroid, nullptr));
    ASSERT_TRUE(t);
    // N = 100 at the centroid of the 10 x 1 plate: sigma = N / A = 10, tau 0.
    const double normal[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t.get(), normal, lo, hi), 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lo[k], k == 1 ? 0 : 10, 1e-9) << k;
        EXPECT_NEAR(hi[k], k == 1 ? 0 : 10, 1e-9) << k;
    }
    ASSERT_EQ(DWQB_Line_Id_Stress_Range(t.get(), 1, normal, lo, hi), 1);
    EXPECT_NEAR(hi[0], 10, 1e-9);
    // A line position without nodes: six zeros and 1.
    ASSERT_EQ(DWQB_Line_Position_Stress_Range(t.get(), 7, normal, lo, hi), 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lo[k] + hi[k], 0);

    // Pure shear tau = 2 gives sqrt(3) · 2 as equivalent stress; a bending
    // moment gives the minimum and maximum of opposite sign.
    DWQB_Triangle_Node n{};
    n.shear[0] = 0.5;
    const double shear[8] = {0, 0, 0, 4, 0, 0, 0, 0};
    double v[3];
    ASSERT_EQ(DWQB_Node_Stress(&n, shear, v), 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_DOUBLE_EQ(v[2], std::sqrt(3.0) * 2);
    EXPECT_EQ(DWQB_Node_Stress(&n, nullptr, v), 0);

    // Missing triangulation or forces: 0 with zeroed outputs; a node count
    // without a node array: 0.
    hi[0] = 5;
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, normal, lo, hi), 0);
    EXPECT_EQ(hi[0], 0);
    DWQB_Triangulation broken{};
    broken.node_count = 3;
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&broken, normal, lo, hi), 0);
}

TEST_F(Triangulation_Test, AMissingLineFailsTheWholeTriangulation) {
    Plate();
    DWQB_Global_Section.line_id[0] = 99;  // listed but not in the model
    EXPECT_EQ(DWQB_Triangulate_Outline(nullptr, nullptr), nullptr);
}
