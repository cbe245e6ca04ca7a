// The table editor: slots, row buttons, the row limit, and the column menu
// that sorts or fills a column, driven by scripted events.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/table_editor.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "edit_fixture.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

struct Row {
    double value;
    int id;
};

int Row_Nodes(int, int area, int x, int y, void* record) {
    Add_Float_to_View_Area(area, x + 150, y + 14, &static_cast<Row*>(record)->value, "%6.1f", 0,
                           BLACK_CI, nullptr);
    return 0;
}

// A table on an area whose content origin is at screen (100, 50): rows of
// 20 pixels from content y 40 between x 10 and 400; per row the delete
// button at (15, y + 2)-(29, y + 18) and the duplicate button at (35, y + 2)
// -(53, y + 18), so on the screen row k (from 0) has its delete button at
// (115..129, 92 + 20 k..) and its duplicate button at (135..153, ...); the
// append button lies below the last row at (115..150); the column's menu
// button at content (100, 25), on the screen (186..214, 67..83).
class TableEditor : public Edit_Fixture {
  protected:
    void SetUp() override {
        Edit_Fixture::SetUp();
        NPIXEL_X = 1280;
        NPIXEL_Y = 1024;
        area_ = Create_View_Area(100, 50, 600, 450, 0, 0);
        table_ = Define_Table(area_, 40, 10, 400, 20, sizeof(Row), Row_Nodes);
        ASSERT_GE(table_, 0);
        Enable_Table_Row_Action(table_, TABLE_ACTION_DELETE, 5, 2);
        Enable_Table_Row_Action(table_, TABLE_ACTION_DUPLICATE, 25, 2);
        Enable_Table_Row_Action(table_, TABLE_ACTION_NUMBERS, 140, 14);
        const Row empty{0.0, 99};
        Set_Table_Default_Row(table_, &empty);
        Enable_Table_Row_Action(table_, TABLE_ACTION_APPEND, 5, 2);
        Add_Table_Column(table_, 100, 25, TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FILLABLE, "%6.1f",
                         offsetof(Row, value));
    }
    void TearDown() override {
        Free_Tables_Of_Area(area_);
        Edit_Fixture::TearDown();
    }
    void Rows(const std::vector<double>& values) {
        Clear_Table_Rows(table_);
        int id = 1;
        for (double v : values) {
            const Row r{v, id++};
            Append_Table_Row(table_, &r);
        }
        Build();
    }
    void Build() {
        Clear_View_Area(area_);
        Build_Table_View(table_);
        Update_View_Area(area_);
    }
    std::vector<double> Values() {
        std::vector<double> out;
        for (void* r = First_Table_Row(table_); r; r = Next_Table_Row(table_))
            out.push_back(static_cast<Row*>(r)->value);
        return out;
    }
    std::vector<int> Ids() {
        std::vector<int> out;
        for (void* r = First_Table_Row(table_); r; r = Next_Table_Row(table_))
            out.push_back(static_cast<Row*>(r)->id);
        return out;
    }
    // One click handed to the table: what Edit_Table answers; the page is
    // rebuilt after it, as the caller does.
    // Later clicks go to what the first one opens.
    int Click(
        int x, int y, const std::function<void()>& then = [] {}) {
        Wrx_Script_Click(x, y);
        then();
        const int result = Edit_Table(table_);
        Build();
        return result;
    }
    int Buttons_With(void** cell) const {
        int n = 0;
        for (const View_Node* v = View_Areas[area_].first_node; v; v = v->next)
            n += v->kind == VIEW_BUTTON && v->object.user && v->target.pointer_target == cell;
        return n;
    }
    bool Append_Offered() const {
        const int* cell = &Table_Of(table_)->append_cell;
        for (const View_Node* v = View_Areas[area_].first_node; v; v = v->next)
            if (v->kind == VIEW_BUTTON && !v->object.user && v->target.target == cell) return true;
        return false;
    }
    void** Cell(void* Table_Def::*cell) const {
        return const_cast<void**>(&(Table_Of(table_)->*cell));
    }
    int area_ = -1, table_ = -1;
};

TEST_F(TableEditor, RowButtonsDeleteDuplicateAndAppend) {
    struct Case {
        const char* what;
        int x, y;
        int result;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"delete the second row", 120, 115, 2, {1, 3}},
        {"duplicate the last row", 140, 135, 2, {1, 2, 3, 3}},
        {"duplicate the first row", 140, 95, 2, {1, 1, 2, 3}},
        {"append from the template", 120, 155, 2, {1, 2, 3, 99}},
        {"in the table on no button", 380, 100, 1, {1, 2, 3}},
        {"beside the table", 520, 100, 0, {1, 2, 3}},
        {"below the append row", 120, 190, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Rows({1.0, 2.0, 3.0});
        EXPECT_EQ(Click(c.x, c.y), c.result) << c.what;
        EXPECT_EQ(Ids(), c.ids) << c.what;
        EXPECT_EQ(Table_Row_Count(table_), static_cast<int>(c.ids.size())) << c.what;
        if (c.result) {
            EXPECT_EQ(M_LEFT, 0) << c.what << ": returns after the release";
        }
        Wrx_Script_Clear();
        M_LEFT = 0;
    }
    // The copy of a duplicated last row is the new last row.
    Rows({1.0, 2.0});
    Click(140, 115);
    void* last = nullptr;
    for (void* r = First_Table_Row(table_); r; r = Next_Table_Row(table_)) last = r;
    EXPECT_EQ(Table_Row_Number(table_, last), 3);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 2}));
}

TEST_F(TableEditor, TheRowLimitWithdrawsDuplicateAndAppendUntilARowGoes) {
    Set_Table_Option(table_, 3);
    Rows({1.0, 2.0});
    EXPECT_EQ(Buttons_With(Cell(&Table_Def::duplicate_cell)), 2);
    EXPECT_TRUE(Append_Offered());
    Rows({1.0, 2.0, 3.0});
    EXPECT_EQ(Buttons_With(Cell(&Table_Def::duplicate_cell)), 0);
    EXPECT_EQ(Buttons_With(Cell(&Table_Def::delete_cell)), 3);
    EXPECT_FALSE(Append_Offered());
    EXPECT_EQ(Click(140, 115), 1) << "the unavailable duplicate icon does nothing";
    EXPECT_EQ(Table_Row_Count(table_), 3);
    EXPECT_EQ(Click(120, 115), 2);
    EXPECT_EQ(Buttons_With(Cell(&Table_Def::duplicate_cell)), 2);
    EXPECT_TRUE(Append_Offered());
}

TEST_F(TableEditor, RowsAreNumberedAndFoundByRecord) {
    Rows({5.0, 6.0, 7.0});
    std::vector<std::string> numbers;
    for (const View_Node* v = View_Areas[area_].first_node; v; v = v->next)
        if (v->kind == VIEW_TEXT) numbers.emplace_back(v->text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1:", "2:", "3:"}));
    First_Table_Row(table_);
    void* second = Next_Table_Row(table_);
    EXPECT_EQ(Table_Row_Number(table_, second), 2);
    const Row stranger{0, 0};
    EXPECT_EQ(Table_Row_Number(table_, &stranger), 0);
}

TEST_F(TableEditor, TheColumnMenuSortsAscendingAndDescending) {
    // The column button opens the menu at the mouse (200, 75): "Spalte
    // sortieren" from y 79, "Spalte belegen" from 95; the order menu opens
    // at (205, 85): "aufsteigend" from 89, "absteigend" from 105.
    struct Case {
        int order_y;
        std::vector<double> values;
    };
    for (const Case& c : {Case{95, {1.0, 2.0, 3.0}}, Case{110, {3.0, 2.0, 1.0}}}) {
        Rows({3.0, 1.0, 2.0});
        EXPECT_EQ(Click(200, 75,
                        [&] {
                            Wrx_Script_Click(205, 85);
                            Wrx_Script_Click(210, c.order_y);
                        }),
                  1);
        EXPECT_EQ(Values(), c.values) << c.order_y;
        EXPECT_EQ(Ids().size(), 3u);
        Wrx_Script_Clear();
    }
    // Equal values are never exchanged: the records keep their order.
    Rows({2.0, 1.0, 2.0});
    Click(200, 75, [] {
        Wrx_Script_Click(205, 85);
        Wrx_Script_Click(210, 95);
    });
    EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 3}));
}

// The fill dialog spans (477, 393)-(803, 631): "Zeilenausschnitt" at
// (597, 453), the fields first row (597, 483), last row (597, 508), start
// (597, 538) and increment (597, 573); confirm at (763, 601).
void Type_Into(int x, int y, const char* text) {
    Wrx_Script_Click(x, y);
    Wrx_Script_Keys(text);
    Wrx_Script_Key(WRX_KEY_RETURN);
}

TEST_F(TableEditor, TheFillDialogFillsTheWholeColumnOrASectionOfRows) {
    struct Case {
        const char* what;
        int rows;
        std::function<void()> choose;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"whole column", 5, [] {}, {10, 15, 20, 25, 30}},
        {"rows 2 to 3",
         5,
         [] {
             Wrx_Script_Click(600, 458);
             Type_Into(605, 490, "2");
             Type_Into(605, 515, "3");
         },
         {1, 10, 15, 4, 5}},
        {"first row 8 after last row 5 moves the last row to 8",
         10,
         [] {
             Wrx_Script_Click(600, 458);
             Type_Into(605, 515, "5");
             Type_Into(605, 490, "8");
         },
         {1, 2, 3, 4, 5, 6, 7, 10, 9, 10}},
        {"the row fields are passive for the whole column",
         5,
         [] { Type_Into(605, 490, "4"); },
         {10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        std::vector<double> start;
        for (int i = 1; i <= c.rows; ++i) start.push_back(i);
        Rows(start);
        EXPECT_EQ(Click(200, 75,
                        [&] {
                            Wrx_Script_Click(205, 101);  // "Spalte belegen"
                            c.choose();
                            Type_Into(605, 545, "10");
                            Type_Into(605, 580, "5");
                            Wrx_Script_Click(770, 608);
                        }),
                  1)
            << c.what;
        EXPECT_EQ(Values(), c.values) << c.what;
        EXPECT_EQ(Current_Prop_Sheet(), 1) << c.what << ": only the page's sheet is left";
        Wrx_Script_Clear();  // the release of the confirm button
        M_LEFT = 0;
    }
}

// Cursor down ends the edit of a field and opens the same column's field
// one row lower: two values typed in the first row's field and the next
// one's.  The fields lie at screen x 260.., row k at y 90 + 20 k.
TEST_F(TableEditor, CursorDownMovesTheEditToTheNextRow) {
    Rows({1.0, 2.0, 3.0});
    Wrx_Script_Click(270, 100);
    Wrx_Script_Key(WRX_KEY_CTRL_A);
    Wrx_Script_Key(WRX_KEY_DELETE);
    Wrx_Script_Keys("7.5");
    Wrx_Script_Key(WRX_KEY_DOWN);
    Wrx_Script_Key(WRX_KEY_CTRL_A);
    Wrx_Script_Key(WRX_KEY_DELETE);
    Wrx_Script_Keys("8.5");
    Wrx_Script_Key(WRX_KEY_RETURN);
    Edit_Table(table_);
    Build();
    EXPECT_EQ(Values(), (std::vector<double>{7.5, 8.5, 3.0}));
}

// Cursor up ends the edit of a plain number field, takes its text and
// clicks the same column one row higher: 7.5 into the third row, 8.5 into
// the second.
TEST_F(TableEditor, CursorUpMovesTheEditToTheRowAbove) {
    Rows({1.0, 2.0, 3.0});
    Wrx_Script_Click(270, 140);
    Wrx_Script_Key(WRX_KEY_CTRL_A);
    Wrx_Script_Key(WRX_KEY_DELETE);
    Wrx_Script_Keys("7.5");
    Wrx_Script_Key(WRX_KEY_UP);
    Wrx_Script_Key(WRX_KEY_CTRL_A);
    Wrx_Script_Key(WRX_KEY_DELETE);
    Wrx_Script_Keys("8.5");
    Wrx_Script_Key(WRX_KEY_RETURN);
    EXPECT_EQ(Edit_Table(table_), 1);
    Build();
    EXPECT_EQ(Values(), (std::vector<double>{1.0, 8.5, 7.5}));
    EXPECT_EQ(Wrx_Script_Pending(), 0);
}

TEST_F(TableEditor, FiftyFiveSlotsAndBadSlotsAreIgnored) {
    std::vector<int> slots;
    for (int slot; (slot = Define_Table(area_, 0, 0, 10, 10, 8, nullptr)) >= 0;)
        slots.push_back(slot);
    EXPECT_EQ(slots.size(), std::size_t(MAX_TABLES - 1)) << "one is the fixture's";
    for (int slot : slots) Free_Table(slot);
    EXPECT_EQ(Append_Table_Row(MAX_TABLES, nullptr), nullptr);
    EXPECT_EQ(Append_Table_Row(-1, nullptr), nullptr);
    EXPECT_EQ(Table_Row_Count(slots[0]), 0) << "a freed slot";
    EXPECT_EQ(Edit_Table(slots[0]), 0);
}

TEST_F(TableEditor, MovingTheTableMovesItsColumnButtons) {
    Move_Table(table_, 60, 30);
    const Table_Def* t = Table_Of(table_);
    EXPECT_EQ(t->x1, 30);
    EXPECT_EQ(t->x2, 420);
    EXPECT_EQ(t->row_origin_y, 60);
    EXPECT_EQ(t->first_column->x, 120);
    EXPECT_EQ(t->first_column->y, 45);
}

}  // namespace

// Rows of 1.5 GiB: the first is taken while the address space allows it,
// then the address space is limited so that no second one fits.  Left out
// of the sanitizer run (its allocator ends the program instead of failing).
class TableEditorMemory : public TableEditor {
  protected:
    static constexpr int kHugeRow = 3 << 29;
    void Limit_Address_Space() {
        getrlimit(RLIMIT_AS, &saved_);
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        rlimit small = saved_;
        small.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
        setrlimit(RLIMIT_AS, &small);
    }
    void TearDown() override {
        setrlimit(RLIMIT_AS, &saved_);
        TableEditor::TearDown();
    }
    rlimit saved_{};
};

TEST_F(TableEditorMemory, AppendingAndDuplicatingLeaveTheTableAsItWasWhenMemoryRunsOut) {
    const int huge = Define_Table(area_, 40, 10, 400, 20, kHugeRow, nullptr);
    ASSERT_GE(huge, 0);
    Enable_Table_Row_Action(huge, TABLE_ACTION_DUPLICATE, 25, 2);
    ASSERT_NE(Append_Table_Row(huge, nullptr), nullptr);
    Free_Table(table_);  // only the huge table on the page
    table_ = huge;
    Limit_Address_Space();
    EXPECT_EQ(Append_Table_Row(huge, nullptr), nullptr);
    EXPECT_EQ(Table_Row_Count(huge), 1);
    Build();
    EXPECT_EQ(Click(140, 95), 1) << "handled, nothing to rebuild";
    EXPECT_EQ(Table_Row_Count(huge), 1);
    EXPECT_EQ(Table_Of(huge)->duplicate_cell, nullptr);
}
