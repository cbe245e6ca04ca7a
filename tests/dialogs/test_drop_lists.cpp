// Drop-down lists of choice fields and image lists: where they open, and
// how keys, clicks, the wheel and the slider choose an entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/drop_lists.h"
#include "dialogs/view_area.h"
#include "dialogs/view_nodes.h"
#include "edit_fixture.h"
#include "platform/wrx_pointer.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// Opens drop-down lists over a view area and checks where they lie, what they return and what they
// draw. Choice and Image_List build one field in a fresh area and hand back its node, on which the
// geometry and Show_ functions then work. Keys, clicks and wheel turns are queued before a Show_
// call, which consumes them and writes the choice through the field's index. Close frees the area
// and drops unread input, so that one case cannot feed the next. Drawing is checked through the
// text lines of the log.
class DropList : public Edit_Fixture {
  protected:
    // The entries point into the strings of texts_, so that vector is filled completely first and
    // must not change while the entries are in use. The index is the caller's variable and has to
    // outlive the node.
    View_Node* Choice(int count, int* index) {
        texts_.assign(std::size_t(count), "S355");
        entries_.clear();
        for (const std::string& t : texts_) entries_.push_back({BLACK_CI, t.c_str()});
        slot_ = Create_View_Area(0, 0, 639, 479, 0, 0);
        Add_Choice_Field_to_View_Area(slot_, 30, 30, entries_.data(), 0, 8, count, index, nullptr);
        return View_Areas[slot_].last_node;
    }
    View_Node* Image_List(int count, int* index) {
        slot_ = Create_View_Area(0, 0, 639, 479, 0, 0);
        Add_List_Box_to_View_Area(slot_, 30, 30, "Profile.bmp", 40, 20, count, 0, index, nullptr);
        return View_Areas[slot_].last_node;
    }
    void Close() {
        Free_View_Area(slot_);
        Wrx_Script_Clear();
    }
    // The height of the slider's thumb as drawn.
    int Thumb_Length(const Drop_List_Geometry& g) const {
        // The thumb is recognised by its fill colour and by its left edge at the slider's. The
        // first match counts, so the log must be cleared before the list is shown.
        for (const std::string& line : Lines_With("c=235,255,255")) {
            int x1, y1, x2, y2;
            if (std::sscanf(line.c_str(), "pxRect %d %d %d %d", &x1, &y1, &x2, &y2) == 4 &&
                x1 == g.right - LIST_SLIDER_WIDTH)
                return y2 - y1;
        }
        return -1;
    }
    std::vector<std::string> texts_;
    std::vector<View_Choice_Entry> entries_;
    int slot_ = -1;
};

TEST_F(DropList, ATextListOpensBelowAboveOrScrollingOnTheLargerSide) {
    struct Case {
        int count, y;
        int top, rows;
    };
    // A list of n rows is 13 n + 6 pixels high. Below, it starts 5 pixels under y; above, it ends
    // 13 pixels over y: at y 1000 three rows take 45 pixels, from 942 to 987. With 100 entries
    // neither side is enough: y 300 leaves 676 / 13 = 52 rows below, y 800 leaves 752 / 13 = 57
    // above.
    const Case cases[] = {
        {3, 100, 105, 3},                                                // below
        {3, 1000, 1000 - 45 - 13, 3},                                    // above
        {100, 300, 305, (1024 - 300 - 48) / 13},                         // more room below
        {100, 800, 800 - 13 * ((800 - 48) / 13) - 19, (800 - 48) / 13},  // more above
    };
    for (const Case& c : cases) {
        int index = 0;
        const View_Node* node = Choice(c.count, &index);
        const Drop_List_Geometry g = Text_List_Geometry(50, c.y, *node);
        EXPECT_EQ(g.top, c.top) << c.count << " at " << c.y;
        EXPECT_EQ(g.rows, c.rows) << c.count << " at " << c.y;
        EXPECT_EQ(g.bottom - g.top, 13 * c.rows + 6);
        EXPECT_EQ(g.left, 50 - 7);
        // The text width is rounded up to an even number before 32 is added: 41 would give 42 + 32
        // = 74.
        EXPECT_EQ(g.right - g.left, node->aux + (node->aux & 1) + 32);
        Close();
    }
}

TEST_F(DropList, AnImageListOpensBesideItsBoxOrUsesTheScreenBelow) {
    struct Case {
        int count, y;
        int top, rows;
    };
    // Rows of 24 pixels; the box is 26 high; the area reaches from 0 to 479.
    const Case cases[] = {
        {3, 100, 126, 3},
        {3, 420, 420 - 3 * 24 - 6, 3},
        {30, 200, 226, 15},  // 9 rows fit the area; the screen below takes half the entries
    };
    for (const Case& c : cases) {
        int index = 0;
        const View_Node* node = Image_List(c.count, &index);
        // At y 420 three rows would end at 446 + 78 = 524, past the area's 479, so the list goes
        // above and starts at 342. With 30 entries the bottom is 226 + 15 x 24 + 6 = 592, outside
        // the area.
        const Drop_List_Geometry g = Image_List_Geometry(0, 479, 30, c.y, *node);
        EXPECT_EQ(g.top, c.top) << c.count << " at " << c.y;
        EXPECT_EQ(g.rows, c.rows) << c.count << " at " << c.y;
        EXPECT_EQ(g.right - g.left, 60);
        Close();
    }
}

TEST_F(DropList, KeysAndClicksChooseOrCancel) {
    // Three entries at (50, 100): the rows lie from y 107 on, 13 pixels each.
    struct Case {
        const char* what;
        std::function<void()> script;
        int result, index;
    };
    // The result is 1 only where Return ends the list; a click on a row stores its index but
    // returns 0, so 0 alone does not mean a cancel. Moving the mouse marks a row without storing
    // it: y 140 is row (140 - 107) / 13 = 2, yet the click outside leaves index 1.
    const Case cases[] = {
        {"Escape", [] { Wrx_Script_Key(WRX_KEY_ESCAPE); }, 0, 1},
        {"another key", [] { Wrx_Script_Key('a'); }, 0, 1},
        {"down, Return",
         [] {
             Wrx_Script_Key(WRX_KEY_DOWN);
             Wrx_Script_Key(WRX_KEY_RETURN);
         },
         1, 2},
        {"down past the last",
         [] {
             for (int i = 0; i < 3; ++i) Wrx_Script_Key(WRX_KEY_DOWN);
             Wrx_Script_Key(WRX_KEY_RETURN);
         },
         1, 2},
        {"up past the first",
         [] {
             for (int i = 0; i < 3; ++i) Wrx_Script_Key(WRX_KEY_UP);
             Wrx_Script_Key(WRX_KEY_RETURN);
         },
         1, 0},
        {"click on the first row", [] { Wrx_Script_Click(60, 112); }, 0, 0},
        {"the mouse on the first row, Return",
         [] {
             Wrx_Script_Move(60, 112);
             Wrx_Script_Key(WRX_KEY_RETURN);
         },
         1, 0},
        {"the mouse on the last row, a click outside",
         [] {
             Wrx_Script_Move(60, 140);
             Wrx_Script_Click(600, 400);
         },
         0, 1},
        {"no more input", [] {}, 0, 1},
    };
    for (const Case& c : cases) {
        int index = 1;
        View_Node* node = Choice(3, &index);
        c.script();
        // A position that no script uses, so finding it again afterwards shows that the list
        // restored it.
        M_XPOS = 55;
        M_YPOS = 99;
        EXPECT_EQ(Show_Text_List(50, 100, node), c.result) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_EQ(Mouse_Move_Restriction(nullptr, nullptr, nullptr, nullptr), 0) << c.what;
        EXPECT_EQ(M_XPOS, 55) << c.what << ": the mouse is put back";
        EXPECT_EQ(M_YPOS, 99) << c.what;
        // Each saved piece of the screen has to be put back, whichever way the list was left.
        EXPECT_EQ(Lines_With("Save_Screen_Rectangle").size(),
                  Lines_With("Restore_Screen_Rectangle").size())
            << c.what;
        log_.Clear();
        Close();
    }
}

TEST_F(DropList, ALongListScrollsWithTheWheelAndItsSlider) {
    // 100 entries at (50, 300): 52 rows from y 305; index 50 shows rows 24 to
    // 75; the thumb (338 pixels) lies 156 pixels down the track.
    int index = 50;
    View_Node* node = Choice(100, &index);
    const Drop_List_Geometry g = Text_List_Geometry(50, 300, *node);
    const int slider_x = g.right - 7;
    struct Case {
        const char* what;
        std::function<void()> script;
        int index;
    };
    // The choice moves along with the scrolled rows. A click below the thumb can raise the first
    // row from 24 only to 100 - 52 = 48, and these 24 rows turn 50 into 74; a click above lowers
    // it to 0 and gives 26.
    const Case cases[] = {
        {"wheel towards the user", [] { Wrx_Script_Wheel(-1); }, 51},
        {"wheel away", [] { Wrx_Script_Wheel(1); }, 49},
        {"down arrow", [&] { Wrx_Script_Click(slider_x, g.bottom - 5); }, 51},
        {"up arrow", [&] { Wrx_Script_Click(slider_x, g.top + 5); }, 49},
        {"track below the thumb", [&] { Wrx_Script_Click(slider_x, g.top + 600); }, 74},
        {"track above the thumb", [&] { Wrx_Script_Click(slider_x, g.top + 100); }, 26},
        {"thumb dragged 13 pixels (2 rows)",
         [&] {
             Wrx_Script_Press(slider_x, g.top + 300);
             Wrx_Script_Move(slider_x, g.top + 313);
             Wrx_Script_Release(slider_x, g.top + 313);
         },
         52},
    };
    for (const Case& c : cases) {
        index = 50;
        c.script();
        // Scrolling leaves the list open; Return then stores the moved choice.
        Wrx_Script_Key(WRX_KEY_RETURN);
        log_.Clear();
        EXPECT_EQ(Show_Text_List(50, 300, node), 1) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_EQ(Thumb_Length(g), 338) << c.what;
        Wrx_Script_Clear();
    }
    // slot_ remembers one area only, so this one is freed before Choice overwrites the number.
    Close();

    // However many entries: a thumb of at least 6 pixels.
    index = 0;
    node = Choice(10000, &index);
    // In proportion the thumb would be 650 x 52 / 10000, about 3 pixels, so the minimum applies.
    Wrx_Script_Key(WRX_KEY_ESCAPE);
    log_.Clear();
    EXPECT_EQ(Show_Text_List(50, 300, node), 0);
    EXPECT_EQ(Thumb_Length(Text_List_Geometry(50, 300, *node)), LIST_THUMB_MIN);
}

TEST_F(DropList, AnImageListChoosesLikeATextList) {
    int index = 0;
    View_Node* node = Image_List(3, &index);
    // Rows of 24 pixels below the box at (30, 100): the third from y 174.
    Wrx_Script_Click(50, 180);
    EXPECT_EQ(Show_Image_List(0, 479, 30, 100, node), 0);
    EXPECT_EQ(index, 2);
    // The pictures lie below each other in the bitmap, 20 pixels each, so the third covers y 40 to
    // 60.
    const auto rows = Lines_With("pxDrawPartialTransparentDIB \"Profile.bmp\" 0 40 40 60");
    EXPECT_FALSE(rows.empty()) << "the third row shows the atlas' third picture";
    // The second run starts from index 2, left by the click, and one step up gives 1.
    Wrx_Script_Key(WRX_KEY_UP);
    Wrx_Script_Key(WRX_KEY_RETURN);
    EXPECT_EQ(Show_Image_List(0, 479, 30, 100, node), 1);
    EXPECT_EQ(index, 1);
}

}  // namespace
