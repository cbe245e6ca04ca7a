// Walk over the part tree, the sampling rule of the range callbacks and the
// position codes of lines in walk order.
#include <gtest/gtest.h>

#include <vector>

#include "sections/thinwalled/dwqb_fixture.h"
#include "sections/thinwalled/dwqb_walk.h"

namespace {

// Root with two part groups: part 1 with lines 1 to 3, part 2 with lines 4, 5.
class DwqbWalk : public dwqb_test::Model {
  protected:
    void SetUp() override {
        dwqb_test::Model::SetUp();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 1, 0);
        for (int id = 1; id <= 6; ++id) dwqb_test::Plate(id, 1, 2, 1);
        for (int i = 0; i < 5; ++i) {
            entries[i] = {};
            entries[i].kind = DWQB_PART_LINE;
            entries[i].child_count = 1;
            entries[i].children = DWQB_Find_Line(i + 1);
            items[i] = {0, DWQB_Find_Line(i + 1)};
        }
        part_children[0] = {&entries[0], &entries[1], &entries[2]};
        part_children[1] = {&entries[3], &entries[4]};
        for (int p = 0; p < 2; ++p) {
            parts[p] = {};
            parts[p].kind = DWQB_PART_GROUP;
            // The part keeps a raw pointer into the vector. Overwriting an element later changes
            // the tree, but resizing the vector would leave this pointer dangling.
            parts[p].children = part_children[p].data();
            parts[p].child_count = static_cast<int>(part_children[p].size());
            // Both parts share one item array: part 1 takes indices 0 to 2, part 2 takes 3 and 4.
            parts[p].items = p == 0 ? items : items + 3;
            parts[p].item_count = parts[p].child_count;
        }
        root_children = {&parts[0], &parts[1]};
        root = {};
        root.kind = DWQB_PART_GROUP;
        root.children = root_children.data();
        root.child_count = 2;
        DWQB_Result_Root = &root;
    }
    void TearDown() override {
        // The global root points into this fixture object, so it must be cleared before the object
        // goes away.
        DWQB_Result_Root = nullptr;
        dwqb_test::Model::TearDown();
    }

    DWQB_Part entries[5], parts[2], root;
    DWQB_Part_Item items[5];
    std::vector<DWQB_Part*> part_children[2], root_children;
};

// Records one letter per callback, so that a whole walk can be compared as a string.
struct Trace {
    std::string calls;
    int stop_at = -1;  // call number that returns 0
    int n = 0;
    int Next(char c) {
        calls += c;
        // Compares the count before this call, so stop_at is zero-based and -1 matches no call.
        // The stopping call has already logged its letter.
        return n++ == stop_at ? 0 : 1;
    }
};

int Group(DWQB_Part*, void* t) {
    return static_cast<Trace*>(t)->Next('G');
}
int Post(DWQB_Part*, void* t) {
    return static_cast<Trace*>(t)->Next('g');
}
int Entry(void*, int kind, void* t) {
    return static_cast<Trace*>(t)->Next(kind == 1 ? 'e' : '?');
}
int Item(DWQB_Part_Item*, void* t) {
    return static_cast<Trace*>(t)->Next('i');
}
int Root(DWQB_Part*, void* t) {
    return static_cast<Trace*>(t)->Next('R');
}
// Drops the result of Next, so the walk's return value can be traced to this callback.
int Root_Post_Zero(DWQB_Part*, void* t) {
    static_cast<Trace*>(t)->Next('r');
    return 0;
}

TEST_F(DwqbWalk, VisitsPartsEntriesAndItemsInOrder) {
    Trace t;
    DWQB_Visitor v = {Root, Group, Entry, Item, Post, Root, &t, &t, &t, &t};
    EXPECT_EQ(DWQB_Walk_Tree(&v), 1);
    // Within a part all entries come before all items, and the group's post callback closes it
    // before the next part opens.
    EXPECT_EQ(t.calls, "RGeeeiiigGeeiigR");

    part_children[0][1] = nullptr;  // a null entry is passed over
    Trace u;
    u.stop_at = 5;  // the fifth callback after the root stops the walk
    v.root_user = v.group_user = v.entry_user = v.item_user = &u;
    EXPECT_EQ(DWQB_Walk_Tree(&v), 0);
    // Calls 0 to 5 are R, G, two entries and two items. The null removes an entry but no item, and
    // after the stop no post callback runs.
    EXPECT_EQ(u.calls, "RGeeii");
}

TEST_F(DwqbWalk, RootChildThatIsNoGroupStopsAllButRootCallbacks) {
    // entries[4] has the kind of a line, not of a group; the first child stays valid and is still
    // visited.
    root_children[1] = &entries[4];
    Trace t;
    DWQB_Visitor inner = {nullptr, Group, nullptr, nullptr, nullptr, nullptr, &t, &t, &t, &t};
    EXPECT_EQ(DWQB_Walk_Tree(&inner), 0);
    EXPECT_EQ(t.calls, "G");
    Trace r;
    DWQB_Visitor outer = {Root, nullptr, nullptr, nullptr, nullptr, Root_Post_Zero, &r, &r, &r, &r};
    EXPECT_EQ(DWQB_Walk_Tree(&outer), 0);  // root-post decides
    EXPECT_EQ(r.calls, "Rr");
    DWQB_Result_Root = nullptr;
    EXPECT_EQ(DWQB_Walk_Tree(&outer), 0);
    // Without a root the walk returns 0 before any callback, so the trace has not grown.
    EXPECT_EQ(r.calls, "Rr");
}

TEST_F(DwqbWalk, LinePositionCountsTheItemsOfEarlierParts) {
    struct Case {
        int line;
        int32_t flags;
        int code, sign;
    };
    const Case cases[] = {
        {3, DWQB_ITEM_CHAIN_START | DWQB_ITEM_REVERSED, -1003, -1},  // third item met
        {4, 0, 4, 1},                                                // first of part 2
        {4, DWQB_ITEM_CHAIN_START, 1004, 1},
        {4, DWQB_ITEM_REVERSED, -4, -1},
        {5, DWQB_ITEM_CHAIN_END | DWQB_ITEM_CELL_LINE, 12005, 1},
        {6, 0, 0, 0},   // a line without an item
        {99, 0, 0, 0},  // no such line
    };
    for (const Case& c : cases) {
        for (DWQB_Part_Item& i : items) i.flags = 0;
        if (c.line <= 5) items[c.line - 1].flags = c.flags;
        // The start value 7 shows that the sign is written even when the code is 0.
        int sign = 7;
        EXPECT_EQ(DWQB_Line_Position(c.line, &sign), c.code) << c.line;
        EXPECT_EQ(sign, c.sign) << c.line;
    }
    DWQB_Result_Root = nullptr;  // before any calculation
    int sign = 7;
    EXPECT_EQ(DWQB_Line_Position(1, &sign), 0);
    EXPECT_EQ(sign, 0);
    EXPECT_EQ(DWQB_Line_Kind(nullptr), 0);
    EXPECT_EQ(DWQB_Line_Kind(DWQB_Find_Line(1)), 0);
}

TEST(DwqbSampling, ParametersAndTheExtremeRule) {
    EXPECT_EQ(DWQB_Sample_Parameter(0, 11), -1);
    // Eleven samples lie 2 / 10 apart from -1 to 1, so index 1 gives -1 + 0.2.
    EXPECT_NEAR(DWQB_Sample_Parameter(1, 11), -0.8, 1e-15);
    EXPECT_EQ(DWQB_Sample_Parameter(10, 11), 1);
    EXPECT_EQ(DWQB_Sample_Parameter(1, 3), 0);

    int32_t started = 0;
    double lo[3] = {}, hi[3] = {};
    const double first[3] = {5, 5, 5}, second[3] = {7, 1, 9}, third[3] = {-1, 8, 3};
    DWQB_Sample_Extremes(&started, first, 3, 0x7, lo, hi);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(lo[0], 5);  // the first sample sets both, not compared with 0
    // Mask 0x5 has bits 0 and 2 set. The 1 in the middle would otherwise have lowered lo[1] from
    // 5.
    DWQB_Sample_Extremes(&started, second, 3, 0x5, lo, hi);  // value 1 keeps the first sample
    EXPECT_EQ(hi[0], 7);
    EXPECT_EQ(lo[1], 5);
    EXPECT_EQ(hi[2], 9);
    DWQB_Sample_Extremes(&started, third, 3, 0x7, lo, hi);
    EXPECT_EQ(lo[0], -1);
    EXPECT_EQ(hi[1], 8);
    EXPECT_EQ(lo[2], 3);
}

}  // namespace
