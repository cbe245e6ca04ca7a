// Closed cells: cycle basis of the node graph, cell walks, the part cell
// buffer and the cell equations (Bredt's circulation of a box).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/internal/dwqb_cells.h"
#include "sections/thinwalled/internal/dwqb_numeric.h"

namespace {

using dwqb_test::Plate;

class DwqbCells : public dwqb_test::Model {
  protected:
    void TearDown() override {
        DWQB_Free_Cells();
        DWQB_Part_Cells.count = 0;
        dwqb_test::Model::TearDown();
    }
    static DWQB_Line* L(int id) { return DWQB_Find_Line(id); }
    // Box 20 x 10 with a middle web (lines 1 to 6 round, 7 the web).
    static void Two_Cell_Box() {
        const double xy[6][2] = {{0, 0}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {0, 10}};
        for (int i = 0; i < 6; ++i) DWQB_Add_Node(i + 1, xy[i][0], xy[i][1]);
        const int ends[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};
        for (int i = 0; i < 7; ++i) Plate(i + 1, ends[i][0], ends[i][1], 1);
    }
    static std::vector<std::pair<int, int>> Lines_Of(int cell, int other = -1) {
        std::vector<std::pair<int, int>> out;
        DWQB_Begin_Cell_Lines(cell, other);
        int sign;
        while (DWQB_Line* l = DWQB_Next_Cell_Line(&sign)) out.push_back({l->id, sign});
        return out;
    }
};

TEST_F(DwqbCells, OpenSectionHasNoCellsSeparatePartsFailTheSearch) {
    dwqb_test::I_Section(30, 15, 1, 1, 0);
    DWQB_Find_Cells();
    EXPECT_EQ(DWQB_Cells.count, 0);
    EXPECT_EQ(DWQB_Global_Section.cell_count, 0);
    EXPECT_TRUE(Lines_Of(0).empty());

    DWQB_Add_Node(7, 50, 0);
    DWQB_Add_Node(8, 60, 0);
    Plate(6, 7, 8, 1);
    DWQB_Find_Cells();
    EXPECT_EQ(DWQB_Cells.count, -1);
    EXPECT_EQ(DWQB_Global_Section.cell_count, -1);
}

TEST_F(DwqbCells, TwoCellBoxSharesItsMiddleWebWithOppositeSigns) {
    Two_Cell_Box();
    testing::internal::CaptureStdout();
    DWQB_Find_Cells();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(DWQB_Cells.count, 2);
    using V = std::vector<std::pair<int, int>>;
    // Cell 0 closed by line 5 from node 6 to 5: 6 -> 5 -> 2 -> 1 -> 6.
    EXPECT_EQ(Lines_Of(0), (V{{5, -1}, {7, -1}, {1, -1}, {6, -1}}));
    // Cell 1 closed by line 4 from node 5 to 4: 5 -> 4 -> 3 -> 2 -> 5.
    EXPECT_EQ(Lines_Of(1), (V{{4, -1}, {3, -1}, {2, -1}, {7, 1}}));
    EXPECT_EQ(Lines_Of(0, 1), (V{{7, -1}}));
}

TEST_F(DwqbCells, TubeOfTwoHalfArcsIsOneCellOfBothLines) {
    // Two half circles R = 10 between the same two nodes, counter-clockwise.
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 10, 0);
    Plate(1, 1, 2, 2, 0, 0, 0, 0, 0, 0, -10);  // below the chord
    Plate(2, 2, 1, 2, 0, 0, 0, 0, 0, 0, -10);  // above it
    DWQB_Find_Cells();
    ASSERT_EQ(DWQB_Cells.count, 1);
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Lines_Of(0), (V{{2, -1}, {1, -1}}));  // the closing line, then the tree line

    EXPECT_EQ(dwqb_test::Build_Outlines(), "");  // 2 + 1 - 2 - 1 = 0
    EXPECT_TRUE(L(1)->left_flags & DWQB_SIDE_CELL);
    EXPECT_TRUE(L(2)->left_flags & DWQB_SIDE_CELL);
    EXPECT_EQ(L(2)->left_face, L(1));
    // The half circles meet tangentially; the ring has pi (11² - 9²), its
    // faces in chords.
    EXPECT_NEAR(dwqb_test::Total_Outline_Area(), std::numbers::pi * 40, 0.2);
}

TEST_F(DwqbCells, TraversalStartsAtFreeEndsThenCutsAClosingLine) {
    dwqb_test::Box();
    DWQB_Find_Cells();
    ASSERT_EQ(DWQB_Cells.count, 1);
    for (DWQB_Node* n = DWQB_Model.node_head; n; n = n->next) n->mark = n->references;
    DWQB_Begin_Traversal();
    DWQB_Line* cut = nullptr;
    DWQB_Node* start = DWQB_Traversal_Start(&cut);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->id, 3);  // reached from nodes 2 and 4
    EXPECT_EQ(cut, L(3));
    EXPECT_EQ(DWQB_Traversal_Start(&cut), nullptr);  // the only closing line is used
    DWQB_Model.node_tail->mark = 1;
    EXPECT_EQ(DWQB_Traversal_Start(&cut), DWQB_Model.node_tail);
    EXPECT_EQ(cut, nullptr);
}

TEST_F(DwqbCells, MoreThanFiftyLinesAtANodeFailTheSearchThroughTheStatus) {
    DWQB_Add_Node(0, 0, 0);
    for (int i = 1; i <= 51; ++i) {
        DWQB_Add_Node(i, std::cos(i * 0.1), std::sin(i * 0.1));
        Plate(i, 0, i, 0.01);
    }
    testing::internal::CaptureStdout();
    DWQB_Find_Cells();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "DWQB_Find_Cells: Knoten 0: mehr als 50 Verbindungen\n");
    EXPECT_EQ(DWQB_Cells.count, -1);
    EXPECT_EQ(DWQB_Status, DWQB_NODE_OVERFLOW);
}

TEST_F(DwqbCells, BufferGrowsByElevenCellsAndKeepsItsKeys) {
    DWQB_Part_Cells.count = 0;
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(reinterpret_cast<DWQB_Line*>(0x1000 + 16 * i), i), 1);
    EXPECT_EQ(DWQB_Part_Cells.count, 12);
    EXPECT_GE(DWQB_Part_Cells.capacity, 22);
    EXPECT_EQ(DWQB_Cells_Keys()[11].side_flags, 11);
    EXPECT_EQ(DWQB_Cells_Index(reinterpret_cast<DWQB_Line*>(0x1000 + 16 * 4), 4), 4);
    DWQB_Cells_Zero_System();
    EXPECT_EQ(DWQB_Cells_Rhs(2)[11], 0);
    DWQB_Part_Cells.count = -1;
    EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0), 0);
}

// A closed box as one part with line result blocks: Bredt's circulation.
TEST_F(DwqbCells, BoxCellEquationsGiveBredtsTorsionCirculation) {
    dwqb_test::Box();  // 10 x 5, t = 1
    _Winged_Edge_Structure();

    std::vector<DWQB_Line_Result> results(4);
    std::vector<DWQB_Part*> children;
    double omega = 0;  // open-section warping ordinate: twice the swept area
    for (int i = 0; i < 4; ++i) {
        DWQB_Line* l = L(i + 1);
        DWQB_Line_Result& r = results[i];
        r = {};
        r.entry.kind = DWQB_PART_LINE;
        r.entry.child_count = 1;
        r.entry.children = l;
        l->result = &r.entry;
        r.flexibility = l->geometry.length / l->mean_thickness;
        r.omega_start = omega;
        omega += l->start->y * l->end->z - l->end->y * l->start->z;
        r.omega_end = omega;
        children.push_back(&r.entry);
    }
    DWQB_Part part = {};
    part.kind = DWQB_PART_GROUP;
    part.child_count = 4;
    part.children = children.data();

    DWQB_Part_Cells.count = 0;
    DWQB_Cell_Callbacks reg = {
        [](DWQB_Line* f, int32_t s) { return REALLOC_DWQB_CELLS_BUFFER(f, s); }, nullptr, nullptr};
    ASSERT_EQ(DWQB_Visit_Cells(&part, &reg), 1);
    ASSERT_EQ(DWQB_Part_Cells.count, 1);
    DWQB_Cells_Zero_System();
    DWQB_Cell_Callbacks assemble = {nullptr, DWQB_Cells_Assemble_3, nullptr};
    ASSERT_EQ(DWQB_Visit_Cells(&part, &assemble), 1);
    EXPECT_DOUBLE_EQ(DWQB_Cells_Matrix()[0], 30);    // perimeter / t
    EXPECT_DOUBLE_EQ(DWQB_Cells_Rhs(2)[0], 2 * 50);  // twice the cell area
    DWQB_Gauss_Solve(DWQB_Cells_Matrix(), 1, DWQB_Cells_Rhs(0), DWQB_Cells_Rhs(1),
                     DWQB_Cells_Rhs(2), 3);
    DWQB_Cell_Callbacks back = {nullptr, DWQB_Cells_Add_Back_3, nullptr};
    ASSERT_EQ(DWQB_Visit_Cells(&part, &back), 1);
    // psi = 2 A / (perimeter / t); I_t = 2 A psi = 4 A² t / perimeter.
    for (const DWQB_Line_Result& r : results) EXPECT_DOUBLE_EQ(r.torsion_share, 100.0 / 30);
    EXPECT_NEAR(2 * 50 * results[0].torsion_share, 4 * 50.0 * 50 / 30, 1e-9);
    for (int i = 0; i < 4; ++i) L(i + 1)->result = nullptr;
}

}  // namespace
