// Partial-section list of the thin-walled model and its tree with the
// stress table of the leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/plastic/tsg.h"
#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_partial.h"

namespace {

class Partial_Sections : public ::testing::Test {
  protected:
    void SetUp() override {
        DWQB_Init_Model();
        DWQB_Outline_Option = 1;
    }
    void TearDown() override {
        DWQB_Free_Partial_Sections(list);
        DWQB_Outline_Option = 0;
        DWQB_Init_Model();
    }
    TSG_List* list = nullptr;
};

// Sums of V1 .. V4 over the leaves of a list.
void Leaf_Sums(const TSG_List* l, double s[4]) {
    for (int i = 0; i < l->count; ++i) {
        const TSG_Node& n = l->nodes[i];
        if (n.sub_rows && n.sub_rows->count > 0) {
            Leaf_Sums(n.sub_rows, s);
            continue;
        }
        for (int k = 0; k < 4; ++k) s[k] += n.shear[k];
    }
}

}  // namespace

TEST_F(Partial_Sections, ListOfAnISectionWithMinimumRows) {
    // Six lines: web and four flange halves plus a stiffener half.
    dwqb_test::I_Section(30, 30, 1, 2, 0);
    DWQB_Add_Node(7, 10, 0);
    DWQB_Add_Node(8, 0, 0);
    DWQB_Add_Line_Const(6, 8, 7, 1);
    ASSERT_EQ(DWQB_Calc(), 0);
    ASSERT_EQ(DWQB_Build_Partial_Sections(&list, 50), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->capacity, 50);
    EXPECT_EQ(list->count, 6);
    EXPECT_EQ(DWQB_Sort_Partial_Sections(list), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list->nodes[i].number, i + 1);
    // The balanced unit flows carry the unit forces.
    double s[4] = {};
    Leaf_Sums(list, s);
    EXPECT_NEAR(s[0], 1, 1e-9);
    EXPECT_NEAR(s[1], 0, 1e-9);
    EXPECT_NEAR(s[2], 0, 1e-9);
    EXPECT_NEAR(s[3], 1, 1e-9);
    // A second build reuses the block.
    TSG_List* before = list;
    ASSERT_EQ(DWQB_Build_Partial_Sections(&list, 0), 1);
    EXPECT_EQ(list, before);
}

TEST_F(Partial_Sections, BuildBeforeAnyCalculationFails) {
    EXPECT_EQ(DWQB_Build_Partial_Sections(nullptr, 0), 0);
    EXPECT_EQ(DWQB_Build_Partial_Sections(&list, 3), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(list->capacity, 3);
}

TEST(Partial_Section_Tree, LeavesOfTwoTopNodes) {
    // First top node with three leaf children, second without children.
    TSG_Node children[3] = {};
    for (int i = 0; i < 3; ++i) children[i].number = 10 + i;
    TSG_List child_list{children, 3, 3, 0, {}, {}};
    TSG_Node top[2] = {};
    top[0].number = 1;
    top[0].sub_rows = &child_list;
    top[1].number = 2;
    TSG_List list{top, 2, 2, 0, {}, {}};
    EXPECT_EQ(TSG_Row_Count(&list, 1), 4);
    EXPECT_EQ(TSG_Row_Count(&list, 0), 2);
    struct Case {
        int index, leaves;
        int number, top, sub;
    };
    const Case cases[] = {
        {3, 1, 2, 1, -1}, {1, 1, 11, 0, 1}, {0, 1, 10, 0, 0},
        {1, 0, 2, 1, -1}, {4, 1, 0, 4, -1},  // beyond the leaves: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        int t = -7, s = -7;
        TSG_Node* n = TSG_Get(&list, c.index, c.leaves, &t, &s);
        if (c.number) {
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->number, c.number);
        } else {
            EXPECT_EQ(n, nullptr);
        }
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(s, c.sub);
    }
    // A node with a single child is a leaf itself.
    TSG_List one{children, 1, 1, 0, {}, {}};
    top[0].sub_rows = &one;
    EXPECT_EQ(TSG_Row_Count(&list, 1), 2);
    EXPECT_EQ(TSG_Get(&list, 0, 1, nullptr, nullptr), &top[0]);
}

TEST(Partial_Section_Tree, EmptyListGivesTheForcesAsResiduals) {
    TSG_List list{nullptr, 0, 0, 0, {}, {}};
    TSG_Node none[1] = {};
    list.nodes = none;
    const Section_Force_Vector F{10, 3, 4, 5, 0, 0, 6, 0};
    TSG_Table* table = nullptr;
    ASSERT_EQ(TSG_Build(&F, &list, 23.5, &table, 0, 1), 1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->count, 0);
    EXPECT_EQ(table->residual_V_y, -3);
    EXPECT_EQ(table->residual_V_z, -4);
    EXPECT_EQ(table->residual_T, -11);
    EXPECT_EQ(table->U_max, 0);
    TSG_Free(table);
    EXPECT_EQ(TSG_Build(&F, &list, 23.5, nullptr, 0, 1), 0);
}
