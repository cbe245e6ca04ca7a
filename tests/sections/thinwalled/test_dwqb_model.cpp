// The one thin-walled model: nodes, lines, free lists, export arrays and
// input snapshots.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <string>

#include "sections/thinwalled/dwqb_model.h"

namespace {

// Drives the global DWQB_Model through its add, find, clear and export calls, then checks the
// linked lists, DWQB_Status and DWQB_Global_Section directly. A line resolves its node ids at the
// moment it is added, so the tests add nodes first unless the missing node is the point. Because
// that state outlives a test, the fixture initialises it both before and after each one. The
// snapshot tests at the end need no fixture: they fill local snapshots with a Key record and
// compare, copy and free them.
class DwqbModel : public ::testing::Test {
  protected:
    void SetUp() override { DWQB_Init_Model(); }
    void TearDown() override { DWQB_Init_Model(); }
};

// Walks the next links up to the null end; shows that a line is kept in the list even when its
// nodes were not found.
int Line_Count() {
    int n = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) ++n;
    return n;
}

TEST_F(DwqbModel, LineAddedWithItsNodesGetsGeometryAndThickness) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 30, 40);
    // The first two entries are the start and end thickness, with mean (10 + 20) / 2 = 15. Entries
    // 3 to 8 arrive as l->plate[0] to l->plate[5], so 0.1 comes first and 4 last.
    const double plate[9] = {10, 20, 0, 0.1, 0.2, 1, 2, 3, 4};
    DWQB_Add_Line(7, 1, 1, 2, plate);
    ASSERT_EQ(DWQB_Status, 0);
    DWQB_Line* l = DWQB_Find_Line(7);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->kind, 1);
    EXPECT_EQ(l->mean_thickness, 15);
    EXPECT_EQ(l->t_start, 10);
    EXPECT_EQ(l->t_end, 20);
    EXPECT_EQ(l->plate[0], 0.1);
    EXPECT_EQ(l->plate[5], 4);
    // From (0, 0) to (30, 40): sqrt(900 + 1600) = 50.
    EXPECT_EQ(l->geometry.length, 50);
    EXPECT_EQ(l->geometry.half_thickness_mean, 7.5);
    EXPECT_EQ(l->result, nullptr);
    for (const DWQB_Outline_Edge& e : l->outline) EXPECT_EQ(e.flags, DWQB_EDGE_UNSET);
    EXPECT_EQ(DWQB_Model.node_head->references, 1);
    EXPECT_EQ(DWQB_Model.node_tail->references, 1);
}

TEST_F(DwqbModel, LineBeforeItsNodesSetsStatusSixUntilCleared) {
    // Neither node exists yet. The line is still added, with a null start and zero length, and the
    // nodes added afterwards are not linked to it.
    DWQB_Add_Line_Const(1, 1, 2, 1.0);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    EXPECT_EQ(DWQB_Status, DWQB_UNKNOWN_NODE);
    EXPECT_EQ(Line_Count(), 1);
    DWQB_Line* l = DWQB_Find_Line(1);
    EXPECT_EQ(l->start, nullptr);
    EXPECT_EQ(l->geometry.length, 0);
    DWQB_Add_Line_Const(2, 1, 2, 1.0);  // a good line does not clear the status
    EXPECT_EQ(DWQB_Status, DWQB_UNKNOWN_NODE);
    DWQB_Clear_Model();
    EXPECT_EQ(DWQB_Status, 0);
}

TEST_F(DwqbModel, NullPlateGivesZeroThickness) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    DWQB_Add_Line(1, 0, 1, 2, nullptr);
    DWQB_Line* l = DWQB_Find_Line(1);
    EXPECT_EQ(l->mean_thickness, 0);
    EXPECT_EQ(l->geometry.segments, 0);
    EXPECT_EQ(DWQB_Status, 0);
}

TEST_F(DwqbModel, DuplicateNodeIdsLinkTheLaterNodeAndCountBoth) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(5, 9, 9);
    DWQB_Add_Node(5, 3, 4);
    // Id 5 stands for two nodes. The line ends at the later one, (3, 4), which gives length 5, yet
    // the reference count of the earlier one at (9, 9) rises as well.
    DWQB_Add_Line_Const(1, 1, 5, 1.0);
    DWQB_Line* l = DWQB_Find_Line(1);
    EXPECT_EQ(l->end, DWQB_Model.node_tail);
    EXPECT_EQ(l->geometry.length, 5);
    EXPECT_EQ(DWQB_Model.node_head->next->references, 1);
    EXPECT_EQ(DWQB_Model.node_tail->references, 1);
}

TEST_F(DwqbModel, ClearKeepsTheSectionAndReusesRecordsNewestFirst) {
    DWQB_Section& s = DWQB_Global_Section;
    std::strcpy(s.name, "HEA 200");
    s.flags = DWQB_FLAG_OUTLINE;
    s.values.A = 53.8;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    DWQB_Add_Line_Const(1, 1, 2, 1.0);
    // These pointers are kept to compare addresses after the clear; line is dereferenced only once
    // its record has been handed out again.
    DWQB_Node* first_node = DWQB_Model.node_head;
    DWQB_Node* last_node = DWQB_Model.node_tail;
    DWQB_Line* line = DWQB_Model.line_head;
    ASSERT_EQ(DWQB_Find_Line(1), line);

    DWQB_Clear_Model();
    EXPECT_EQ(DWQB_Model.node_head, nullptr);
    EXPECT_EQ(DWQB_Model.line_head, nullptr);
    EXPECT_EQ(DWQB_Find_Line(1), nullptr);  // the cache is cleared too
    EXPECT_STREQ(s.name, "HEA 200");
    EXPECT_EQ(s.flags, DWQB_FLAG_OUTLINE);
    EXPECT_EQ(s.values.A, 53.8);

    // The free list hands out the records of the cleared model first.
    DWQB_Add_Node(3, 5, 5);
    DWQB_Add_Node(4, 6, 5);
    EXPECT_EQ(DWQB_Model.node_head, first_node);
    EXPECT_EQ(DWQB_Model.node_tail, last_node);
    // This record had one reference from the old line; 0 shows that reuse resets the count. Check
    // it before the next line is added, which refers to this node.
    EXPECT_EQ(DWQB_Model.node_tail->references, 0);
    EXPECT_EQ(DWQB_Model.node_tail->y, 6);
    DWQB_Add_Line_Const(9, 3, 4, 2.0);
    EXPECT_EQ(DWQB_Model.line_head, line);
    EXPECT_EQ(line->id, 9);
    EXPECT_EQ(line->next, nullptr);

    // Unlike the clear, initialising also resets the section: the name becomes one blank, and kind
    // and the reserved entries become -1.
    DWQB_Init_Model();
    EXPECT_STREQ(s.name, " ");
    EXPECT_EQ(s.flags, 0);
    EXPECT_EQ(s.kind, -1);
    EXPECT_EQ(s.reserved[0], -1);
    EXPECT_EQ(s.reserved[1], -1);
    EXPECT_EQ(s.values.A, 0);
}

TEST_F(DwqbModel, ClearReleasesTheCompositeLink) {
    // Static, because only a lambda without captures converts to the plain function pointer; it is
    // zeroed separately so that a repeated run starts from 0.
    static int released;
    released = 0;
    void (*const link)() = DWQB_Clear_Composite_Link;  // the composite link's own
    DWQB_Clear_Composite_Link = [] { ++released; };
    DWQB_Clear_Model();
    // Put back before TearDown and later tests, which would otherwise find the counting function
    // in the global pointer.
    DWQB_Clear_Composite_Link = link;
    EXPECT_EQ(released, 1);
}

TEST_F(DwqbModel, FindLineReturnsTheFirstLineWithTheId) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    DWQB_Add_Line_Const(4, 1, 2, 1.0);
    DWQB_Add_Line_Const(4, 2, 1, 2.0);
    EXPECT_EQ(DWQB_Find_Line(4), DWQB_Model.line_head);
    EXPECT_EQ(DWQB_Find_Line(4), DWQB_Model.line_head);
    // An unknown id asked for right after a hit must give null, not the line found last.
    EXPECT_EQ(DWQB_Find_Line(5), nullptr);

    DWQB_Model.line_head->omega_start = 1.5;
    DWQB_Model.line_head->omega_end = -2.5;
    double a = 9, b = 9;
    EXPECT_EQ(DWQB_Line_Warping_Ends(4, &a, &b), 1);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, -2.5);
    // A failed lookup returns 0 and leaves the caller's value as it was.
    a = b = 9;
    EXPECT_EQ(DWQB_Line_Warping_Ends(8, &a, &b), 0);
    EXPECT_EQ(a, 9);
}

TEST_F(DwqbModel, ExportArrays) {
    DWQB_Section& s = DWQB_Global_Section;
    for (int i = 0; i < 100; ++i) DWQB_Add_Node(1000 + i, i, -i);
    for (int i = 0; i < 100; ++i) DWQB_Add_Line_Const(i, 1000 + i, 1000 + (i + 1) % 100, 0.5);
    EXPECT_EQ(DWQB_Export_Arrays(), 0);
    EXPECT_EQ(s.node_count, 100);
    EXPECT_EQ(s.line_count, 100);
    EXPECT_EQ(s.node_id[99], 1099);
    EXPECT_EQ(s.node_z[99], -99.0f);
    EXPECT_EQ(s.line_start[99], 99);
    EXPECT_EQ(s.line_end[99], 0);
    EXPECT_EQ(s.line_thickness[0], 0.5f);

    DWQB_Add_Node(2000, 0, 0);  // the 101st node: nothing more exported
    EXPECT_EQ(DWQB_Export_Arrays(), 1);
    EXPECT_EQ(s.node_count, 100);
    EXPECT_EQ(s.line_count, 0);
    // The mark is the node's zero-based position, set even for the node that no longer fits.
    EXPECT_EQ(DWQB_Model.node_tail->mark, 100);
}

TEST_F(DwqbModel, ExportOfMoreThanHundredLinesAndOfAMissingNode) {
    DWQB_Section& s = DWQB_Global_Section;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    // Node 7 does not exist, so its exported position is -1; the export still returns 0.
    DWQB_Add_Line_Const(1, 7, 2, 1.0);
    EXPECT_EQ(DWQB_Export_Arrays(), 0);
    EXPECT_EQ(s.line_start[0], -1);
    EXPECT_EQ(s.line_end[0], 1);
    // With the first line this makes 101. Excess lines are cut at 100 and reported by 1, whereas
    // excess nodes leave line_count at 0.
    for (int i = 0; i < 100; ++i) DWQB_Add_Line_Const(10 + i, 1, 2, 1.0);
    EXPECT_EQ(DWQB_Export_Arrays(), 1);
    EXPECT_EQ(s.line_count, 100);
}

// A failed allocation of a node or line record ends the program through the
// out-of-memory exit (code 0 after the message), never through a null
// pointer.
TEST(DwqbModelDeathTest, FailedAllocationEndsThroughTheOutOfMemoryExit) {
    // The style flag is process-wide, so the old value is saved here and restored at the end.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto exhaust = [](bool lines) {
        DWQB_Init_Model();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 1, 0);
        // Soft and hard limit of 64 MiB. It binds only the child process in which EXPECT_EXIT runs
        // the lambda.
        rlimit limit = {64 << 20, 64 << 20};
        setrlimit(RLIMIT_DATA, &limit);
        // No end condition: only the exit on a failed allocation leaves this loop.
        for (int i = 0;; ++i) {
            if (lines)
                DWQB_Add_Line_Const(i, 1, 2, 1.0);
            else
                DWQB_Add_Node(i, 0, 0);
        }
    };
    EXPECT_EXIT(exhaust(false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(exhaust(true), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

// ---- input snapshots -------------------------------------------------------

// A caller's fixed record with padding between its fields.
struct Key {
    int32_t code;
    double offset;
    char mark;
    float value;
};

// The garbage goes in first so that padding bytes differ between snapshots, and the init must
// follow it. Never call this on a snapshot that owns a tail buffer, since the memset overwrites
// the pointer.
void Fill(DWQB_Input_Snapshot* snapshot, unsigned char garbage, int32_t code) {
    std::memset(static_cast<void*>(snapshot), garbage, sizeof *snapshot);
    DWQB_Input_Init(snapshot);
    Key* k = DWQB_Input_Fixed<Key>(snapshot);
    k->code = code;
    k->offset = 2.5;
    k->mark = '-';
    k->value = 1.25f;
}

TEST(DwqbInputSnapshot, EqualFieldsCompareEqualWhateverTheMemoryHeldBefore) {
    DWQB_Input_Snapshot a, b;
    Fill(&a, 0xAB, 4);
    Fill(&b, 0x11, 4);
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), 0);
    Fill(&b, 0x11, 5);
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), -1);
    EXPECT_EQ(DWQB_Input_Compare(&b, &a), 1);
    EXPECT_EQ(DWQB_Input_Compare(nullptr, nullptr), 0);
    // A null snapshot sorts before an existing one, and two nulls are equal.
    EXPECT_EQ(DWQB_Input_Compare(nullptr, &a), -1);
    EXPECT_EQ(DWQB_Input_Compare(&a, nullptr), 1);
}

TEST(DwqbInputSnapshot, TailsAndCopies) {
    DWQB_Input_Snapshot a, b, c;
    Fill(&a, 0, 1);
    Fill(&b, 0, 1);
    unsigned char ta[3] = {1, 2, 3}, tb[3] = {1, 2, 4};
    // The tails of a and b point at local arrays, so these two must not go to DWQB_Input_Free;
    // only c, which gets its own buffer from the copy, is freed.
    a.tail = ta;
    b.tail = tb;
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), 0);  // tail length 0: tails not compared
    a.tail_length = b.tail_length = 3;
    // The tails first differ in the last byte, 3 against 4, so a sorts first. With a length above
    // 0, a null tail sorts before a present one.
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), -1);
    b.tail = nullptr;
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), 1);
    a.tail = nullptr;
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), 0);
    b.tail = tb;
    EXPECT_EQ(DWQB_Input_Compare(&a, &b), -1);

    a.tail = ta;
    // The target is initialised before the copy, which looks at its existing buffer; the code 99
    // must be replaced by 1 for the comparison to give 0.
    Fill(&c, 0x5A, 99);
    ASSERT_EQ(DWQB_Input_Copy(&c, &a), 1);
    EXPECT_EQ(c.tail_capacity, 3);
    EXPECT_NE(c.tail, ta);
    EXPECT_EQ(DWQB_Input_Compare(&c, &a), 0);
    unsigned char* kept = c.tail;
    a.tail_length = 2;  // a shorter tail reuses the buffer
    ASSERT_EQ(DWQB_Input_Copy(&c, &a), 1);
    EXPECT_EQ(c.tail, kept);
    EXPECT_EQ(DWQB_Input_Compare(&c, &a), 0);
    EXPECT_EQ(DWQB_Input_Copy(nullptr, &a), 0);
    DWQB_Input_Free(&c);
    EXPECT_EQ(c.tail, nullptr);
    EXPECT_EQ(c.tail_capacity, 0);
}

}  // namespace
