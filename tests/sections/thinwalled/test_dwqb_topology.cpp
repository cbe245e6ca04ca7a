// Winged-edge structure: angular order at the nodes, faces, cells and parts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/thinwalled/dwqb_fixture.h"

namespace {

using dwqb_test::Plate;

class DwqbTopology : public dwqb_test::Model {
  protected:
    std::string Build() {
        testing::internal::CaptureStdout();
        _Winged_Edge_Structure();
        return testing::internal::GetCapturedStdout();
    }
    static DWQB_Line* L(int id) { return DWQB_Find_Line(id); }
};

TEST_F(DwqbTopology, RectangleOfFourLinesIsOneCellInsideOneOuterFace) {
    dwqb_test::Box();
    EXPECT_EQ(Build(), "");  // Euler sum 4 + 1 - 4 - 1 = 0: no message
    for (int id = 1; id <= 4; ++id) {
        DWQB_Line* l = L(id);
        EXPECT_TRUE(l->left_flags & DWQB_SIDE_CELL) << id;  // counter-clockwise: inside on the left
        EXPECT_FALSE(l->left_flags & DWQB_SIDE_OUTER) << id;
        EXPECT_TRUE(l->right_flags & DWQB_SIDE_OUTER) << id;
        EXPECT_EQ(l->left_face, L(1));
        EXPECT_EQ(l->right_face, L(1));
        EXPECT_EQ(l->part_leader, L(1));
    }
    // At node 1 line 1 leaves at 0 and line 4 arrives from pi/2.
    EXPECT_EQ(L(1)->start_prev, L(4));
    EXPECT_EQ(L(4)->end_next, L(1));
}

TEST_F(DwqbTopology, SingleLineHasOneOuterFaceOnBothSides) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 3, 4);
    Plate(1, 1, 2, 1);
    EXPECT_EQ(Build(), "");
    DWQB_Line* l = L(1);
    EXPECT_EQ(l->left_face, l);
    EXPECT_EQ(l->right_face, l);
    EXPECT_TRUE(l->left_flags & DWQB_SIDE_OUTER);
    EXPECT_TRUE(l->right_flags & DWQB_SIDE_OUTER);
    EXPECT_FALSE((l->left_flags | l->right_flags) & DWQB_SIDE_CELL);
    EXPECT_EQ(l->start_next, nullptr);
    EXPECT_EQ(l->end_prev, nullptr);
}

TEST_F(DwqbTopology, TJunctionOrdersItsLinesByAngleAndHasNoCell) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, -10, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, -10);
    Plate(1, 1, 2, 1);  // leaves node 1 at pi
    Plate(2, 1, 3, 1);  // at 0
    Plate(3, 4, 1, 1);  // arrives from below: points away from node 1 at 3 pi/2
    EXPECT_EQ(Build(), "");
    // Order at node 1: line 2 (0), line 1 (pi), line 3 (3 pi/2).
    EXPECT_EQ(L(2)->start_next, L(1));
    EXPECT_EQ(L(2)->start_prev, L(3));
    EXPECT_EQ(L(1)->start_next, L(3));
    EXPECT_EQ(L(3)->end_prev, L(1));
    EXPECT_EQ(L(3)->end_next, L(2));
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(L(id)->left_face, L(1)) << id;  // one face runs round all sides
        EXPECT_EQ(L(id)->right_face, L(1)) << id;
        EXPECT_FALSE((L(id)->left_flags | L(id)->right_flags) & DWQB_SIDE_CELL) << id;
    }
}

TEST_F(DwqbTopology, ArcLeavesTheNodeAlongItsTangent) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    Plate(1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 5);  // half circle above the chord
    EXPECT_NEAR(DWQB_Line_Angle_At(L(1), DWQB_Model.node_head), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(DWQB_Line_Angle_At(L(1), DWQB_Model.node_tail), std::numbers::pi / 2, 1e-12);
}

TEST_F(DwqbTopology, TwoCellBoxAndSeparatePlates) {
    // Box 20 x 10 with a middle web, plus a separate plate: 7 + 2 - 8 - 2 = 0.
    const double xy[6][2] = {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}};
    for (int i = 0; i < 6; ++i) DWQB_Add_Node(i + 1, xy[i][0], xy[i][1]);
    DWQB_Add_Node(7, 30, 0);
    DWQB_Add_Node(8, 40, 0);
    const int ends[8][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}, {7, 8}};
    for (int i = 0; i < 8; ++i) Plate(i + 1, ends[i][0], ends[i][1], 1);
    EXPECT_EQ(Build(), "");
    int cells = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        if ((l->left_flags & DWQB_SIDE_CELL) && l->left_face == l) ++cells;
        if ((l->right_flags & DWQB_SIDE_CELL) && l->right_face == l) ++cells;
    }
    EXPECT_EQ(cells, 2);
    // The middle web bounds both cells.
    EXPECT_TRUE(L(7)->left_flags & DWQB_SIDE_CELL);
    EXPECT_TRUE(L(7)->right_flags & DWQB_SIDE_CELL);
    EXPECT_NE(L(7)->left_face, L(7)->right_face);
    EXPECT_EQ(L(7)->part_leader, L(1));
    EXPECT_EQ(L(8)->part_leader, L(8));
}

TEST_F(DwqbTopology, MoreThanHundredLinesAtANodeAreReportedThroughTheStatus) {
    DWQB_Add_Node(0, 0, 0);
    for (int i = 1; i <= 101; ++i) {
        double a = 2 * std::numbers::pi * i / 101;
        DWQB_Add_Node(i, std::cos(a), std::sin(a));
        Plate(i, 0, i, 0.01);
    }
    std::string out = Build();
    EXPECT_NE(out.find("node 0, 101 Linien > 100"), std::string::npos) << out;
    EXPECT_EQ(DWQB_Status, DWQB_NODE_OVERFLOW);
    EXPECT_NE(L(100)->start_next, nullptr);
    EXPECT_EQ(L(101)->start_next, nullptr);  // beyond the hundredth: no neighbours
    EXPECT_EQ(L(101)->start_prev, nullptr);
}

TEST(DwqbFixOutlineCorner, MovesACrossedCornerOntoTheOffendingPoint) {
    // Line from (0, 0) to (10, 0); start corner: edge 9 ends and edge 0 starts
    // at the node (0, 0); the axis points from the end node to the start node.
    DWQB_Outline_Edge e9 = {}, e0 = {};
    auto set = [](DWQB_Outline_Edge& e, double y1, double z1, double y2, double z2) {
        e.y1 = y1, e.z1 = z1, e.y2 = y2, e.z2 = z2;
    };
    set(e9, 0, 1, 0, 0);   // from the face +1 corner to the node
    set(e0, 0, 0, 0, -1);  // from the node to the face -1 corner
    DWQB_Fix_Outline_Corner(&e9, &e0, 10, 0);
    EXPECT_EQ(e0.y1, 0);  // sound corner: unchanged
    EXPECT_EQ(e0.z1, 0);

    set(e9, 2, -0.5, 0, 0);  // the face +1 corner crossed to the other side
    set(e0, 0, 0, 0, -1);
    DWQB_Fix_Outline_Corner(&e9, &e0, 10, 0);
    EXPECT_EQ(e0.y1, 2);
    EXPECT_EQ(e0.z1, -0.5);
    EXPECT_EQ(e9.y2, 2);
    EXPECT_EQ(e9.z2, -0.5);

    set(e9, 0, 1, 0, 0);
    set(e0, 0, 0, 2, 0.5);  // the face -1 corner crossed
    DWQB_Fix_Outline_Corner(&e9, &e0, 10, 0);
    EXPECT_EQ(e0.y1, 2);
    EXPECT_EQ(e9.z2, 0.5);
}

}  // namespace
