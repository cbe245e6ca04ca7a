// Part tree: visits, bottom-up sums and the small callbacks.
#include <gtest/gtest.h>

#include <string>

#include "sections/thinwalled/dwqb_parts.h"

namespace {

// Builds a child entry with values that keep the sums apart: the centre-line area is the outline
// area plus 1, so a mix-up of the two arrays shows. For an entry, children holds the line itself,
// not an array of parts.
DWQB_Part Entry(int kind, DWQB_Line* line, double area, double y_min, double y_max) {
    DWQB_Part p = {};
    p.kind = kind;
    p.child_count = 1;
    p.children = line;
    p.outline[DWQB_INT_A] = area;
    p.centreline[DWQB_INT_A] = area + 1;
    p.extremes[DWQB_EXT_Y_MIN] = y_min;
    p.extremes[DWQB_EXT_Y_MAX] = y_max;
    p.extremes[DWQB_EXT_Z_MIN] = 2;
    p.extremes[DWQB_EXT_Z_MAX] = 3;
    p.extremes[DWQB_EXT_T_MIN] = 1;
    p.extremes[DWQB_EXT_T_MAX] = 1;
    p.open_torsion = 0.5;
    p.closed_torsion = 100;
    p.totals[1] = 10;
    p.sectorial[0] = 4;
    return p;
}

// Keeps the caller's pointer array without copying it, so the array must outlive the group. A slot
// may be null.
DWQB_Part Group(DWQB_Part** children, int count) {
    DWQB_Part g = {};
    g.kind = DWQB_PART_GROUP;
    g.child_count = count;
    g.children = children;
    g.outline[0] = 999;  // stale values are cleared by the sum
    // Left uncleared, this would show in the group of shear lines only, where every extreme has to
    // end at 0.
    g.extremes[0] = -999;
    return g;
}

TEST(DwqbPartTree, SumsNestedGroupsFirstAndLeavesShearLinesOutOfTheOutline) {
    DWQB_Part a = Entry(DWQB_PART_LINE, nullptr, 5, 3, 7);
    DWQB_Part b = Entry(DWQB_PART_LINE, nullptr, 6, 4, 9);
    DWQB_Part shear = Entry(DWQB_PART_SHEAR_LINE, nullptr, 50, -100, 100);
    // The null slot has to be skipped, and the shear line's wide range of -100 to 100 must not
    // reach the extremes.
    DWQB_Part* inner_children[] = {&a, nullptr, &shear};
    DWQB_Part inner = Group(inner_children, 3);
    DWQB_Part* root_children[] = {&inner, &b};
    DWQB_Part root = Group(root_children, 2);

    // One call on the root is enough: inner is summed first to 5, then b's 6 makes 11.
    DWQB_Sum_Part_Values(&root);
    EXPECT_EQ(inner.outline[DWQB_INT_A], 5);
    EXPECT_EQ(root.outline[DWQB_INT_A], 11);
    EXPECT_EQ(root.centreline[DWQB_INT_A], 6 + 7 + 51);  // shear lines count here
    // Extremes: the first child's are copied (not compared with zero).
    EXPECT_EQ(root.extremes[DWQB_EXT_Y_MIN], 3);
    EXPECT_EQ(root.extremes[DWQB_EXT_Y_MAX], 9);
    // All entries have z from 2 to 3, so a minimum that started at zero would give 0 here.
    EXPECT_EQ(root.extremes[DWQB_EXT_Z_MIN], 2);
    EXPECT_EQ(root.extremes[DWQB_EXT_T_MIN], 1);
    // Open torsion includes the shear line, 3 x 0.5, and so does totals[1] with 3 x 10. Closed
    // torsion stays 0 although each entry carries 100, so it is not summed from the entries.
    EXPECT_EQ(root.open_torsion, 1.5);
    EXPECT_EQ(root.closed_torsion, 0);
    EXPECT_EQ(root.totals[1], 30);

    root.sectorial[0] = 1;  // the sectorial sum adds to what is there
    // inner gets 4 + 4 from a and the shear line. Because the sum adds to what is there, a second
    // call without clearing would count the same values again.
    DWQB_Sum_Sectorial_Integrals(&root);
    EXPECT_EQ(inner.sectorial[0], 8);
    EXPECT_EQ(root.sectorial[0], 1 + 8 + 4);
}

TEST(DwqbPartTree, GroupOfShearLinesOnlyKeepsZeroOutline) {
    DWQB_Part s1 = Entry(DWQB_PART_SHEAR_LINE, nullptr, 5, 3, 7);
    DWQB_Part* children[] = {&s1};
    DWQB_Part g = Group(children, 1);
    DWQB_Sum_Part_Values(&g);
    EXPECT_EQ(g.outline[DWQB_INT_A], 0);
    for (double e : g.extremes) EXPECT_EQ(e, 0);
    EXPECT_EQ(g.centreline[DWQB_INT_A], 6);

    // A null child array is valid as long as the count is 0.
    DWQB_Part empty = Group(nullptr, 0);
    DWQB_Sum_Part_Values(&empty);
    EXPECT_EQ(empty.outline[0], 0);
}

// Records the order of the callbacks.
std::string order;
// The comma operator appends to the log first and then returns the int behind u, so the test can
// stop the visit by setting it to 0.
int Pre(DWQB_Part*, void* u) {
    return order += "pre ", *static_cast<int*>(u);
}
// Returns 7 to show that the result of this callback is not passed on: the full visit still
// returns 1.
int Post(DWQB_Part*, void*) {
    return order += "post ", 7;
}
int On_Entry(void*, int kind, void*) {
    return order += "e" + std::to_string(kind) + " ", 1;
}
// A flags value of 99 returns 0, which ends the visit.
int On_Item(DWQB_Part_Item* item, void*) {
    order += "i" + std::to_string(item->flags) + " ";
    return item->flags != 99;
}

TEST(DwqbPartTree, VisitCallsPreEntriesItemsPost) {
    DWQB_Part a = Entry(DWQB_PART_LINE, nullptr, 1, 0, 0);
    DWQB_Part b = Entry(DWQB_PART_SHEAR_LINE, nullptr, 1, 0, 0);
    DWQB_Part* children[] = {&a, nullptr, &b};
    DWQB_Part g = Group(children, 3);
    DWQB_Part_Item items[] = {{1, nullptr}, {2, nullptr}};
    g.items = items;
    g.item_count = 2;
    int go = 1;
    // The members are filled by position, so their order in DWQB_Visitor matters here. &go is the
    // user pointer that Pre reads.
    DWQB_Visitor v = {nullptr, Pre,     On_Entry, On_Item, Post,
                      nullptr, nullptr, &go,      nullptr, nullptr};

    order.clear();
    EXPECT_EQ(DWQB_Visit_Part(&g, &v), 1);
    // e1 and e2 are the kinds of a and b; the null child between them causes no callback.
    EXPECT_EQ(order, "pre e1 e2 i1 i2 post ");

    order.clear();
    items[0].flags = 99;  // an item callback that stops
    EXPECT_EQ(DWQB_Visit_Part(&g, &v), 0);
    // After the stop neither the second item nor the post callback runs.
    EXPECT_EQ(order, "pre e1 e2 i99 ");

    order.clear();
    go = 0;
    EXPECT_EQ(DWQB_Visit_Part(&g, &v), 0);
    EXPECT_EQ(order, "pre ");

    order.clear();
    EXPECT_EQ(DWQB_Visit_Part(&a, &v), 0);  // a line entry is not visited
    EXPECT_EQ(DWQB_Visit_Part(nullptr, &v), 0);
    EXPECT_EQ(order, "");

    // Callbacks may all be null; the visit then still counts as completed.
    DWQB_Visitor none = {};
    EXPECT_EQ(DWQB_Visit_Part(&g, &none), 1);
}

// The code is the line's place in the walk plus thousands for its flags, negated when reversed:
// place 3 at a reversed chain start gives -(1000 + 3) = -1003.
TEST(DwqbPartTree, PositionCodeOfALineInTheWalk) {
    DWQB_Line l1 = {}, l2 = {}, l3 = {};
    struct Case {
        int32_t flags;
        int code, sign;
    } cases[] = {
        {0, 3, 1},
        {DWQB_ITEM_CHAIN_START | DWQB_ITEM_REVERSED, -1003, -1},
        {DWQB_ITEM_CHAIN_END | DWQB_ITEM_CELL_LINE, 12003, 1},
    };
    for (const Case& c : cases) {
        // The fourth item comes after the sought line l3, so visited stays 3 only if the callback
        // returns 0 on the match.
        DWQB_Part_Item items[] = {{0, &l1}, {0, &l2}, {c.flags, &l3}, {0, &l1}};
        // The context is made anew for each case because the counter runs on from item to item.
        DWQB_Position_Context ctx = {&l3, 0, 0};
        int visited = 0;
        for (DWQB_Part_Item& item : items) {
            ++visited;
            if (!DWQB_Line_Position_Code(&item, &ctx)) break;
        }
        EXPECT_EQ(visited, 3);
        EXPECT_EQ(ctx.counter, c.code);
        EXPECT_EQ(ctx.sign, c.sign);
    }
}

TEST(DwqbPartTree, CountAndScaleCallbacks) {
    DWQB_Line line = {};
    DWQB_Part_Item items[] = {{0, &line}, {0, nullptr}, {0, &line}};
    int count = 0;
    // An item without a line is not counted but still returns 1, so the walk goes on.
    for (DWQB_Part_Item& item : items) EXPECT_EQ(DWQB_Count_Entry(&item, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(DWQB_Count_Entry(nullptr, &count), 1);

    DWQB_Line_Result result = {};
    result.torsion_share = 3;
    // The line points only to the entry inside the result record, yet the callback scales
    // torsion_share in the record around it.
    line.result = &result.entry;
    double factor = 0.5;
    EXPECT_EQ(DWQB_Scale_Line_Torsion(&line, DWQB_PART_LINE, &factor), 1);
    EXPECT_EQ(result.torsion_share, 1.5);
    // A group child hands its child array, not a line: left alone.
    DWQB_Part* children[] = {nullptr};
    EXPECT_EQ(DWQB_Scale_Line_Torsion(children, DWQB_PART_GROUP, &factor), 1);
    line.result = nullptr;
    EXPECT_EQ(DWQB_Scale_Line_Torsion(&line, DWQB_PART_LINE, &factor), 1);
    EXPECT_EQ(result.torsion_share, 1.5);
}

}  // namespace
