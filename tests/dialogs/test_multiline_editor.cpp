// The multi-line text editor: layout, caret, keys, selection, clipboard,
// context menu and wheel, driven by scripted events.  The editor runs in
// font 0, in which n characters measure 8n - 3 pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/multiline_editor.h"
#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "edit_fixture.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// Line 0 of the box (10, 10)-(210, 110) is at y 17..30; character boundary
// i is at x = 10 + 7 + 8i - 3 + 2 (boundary 0 at 19).  The wrap width is
// 180 pixels: 22 characters fit, the 23rd overflows.
constexpr int kLine0 = 22;
// For i = 0 there is no character yet and so no gap of 3 to take off: 10 + 7 + 2 = 19. Otherwise
// the sum is 16 + 8i, for example 24 for boundary 1 and 48 for boundary 4.
int Boundary(int i) {
    return i ? 16 + 8 * i : 19;
}

class Multiline : public Edit_Fixture {
  protected:
    // The editor works directly in the caller's buffer, which must outlive the area and hold
    // capacity + 1 bytes, since the terminating null is not counted. The text has to end in a line
    // feed. A non-null enable points to a flag; 0 there makes the editor ignore clicks.
    Multiline_Editor_State* Open(char* buffer, int capacity, int* enable = nullptr) {
        slot_ = Create_View_Area(0, 0, 400, 300, 0, 0);
        Add_Multiline_Text_to_View_Area(slot_, 10, 10, 210, 110, buffer, capacity, BLACK_CI,
                                        WHITE_CI, 1, enable);
        Set_Multiline_Font(slot_, 0);
        Update_View_Area(slot_);
        // The editor was the last node added, so its state hangs on last_node. The pointer is good
        // only until Close frees the area.
        return static_cast<Multiline_Editor_State*>(View_Areas[slot_].last_node->data.state);
    }
    // Clicks into the box, runs the script, leaves with a click outside.
    int Edit(int x, const std::function<void()>& script) {
        // Nothing happens yet: the click, the script and the leaving click are only queued, and
        // Edit_View_Area then works through them in this order. The point (300, 250) lies outside
        // the box but inside the 400 x 300 area.
        Wrx_Script_Click(x, kLine0);
        script();
        Wrx_Script_Click(300, 250);
        const int result = Edit_View_Area(slot_);
        // A test may call Edit twice, and a button still held from the leaving click would disturb
        // the second run. The loop also ends when no event is left.
        while (M_LEFT && Get_Mouse_Event()) {  // the sheet takes the release
        }
        return result;
    }
    // Clears the script as well, so that events a case did not use cannot reach the next case of a
    // table.
    void Close() {
        Free_View_Area(slot_);
        Wrx_Script_Clear();
    }
    int slot_ = -1;
};

TEST_F(Multiline, AnEmptyTextIsOneEmptyLineAndTypingGoesBeforeItsLineFeed) {
    char buffer[20] = "\n";
    Multiline_Editor_State* s = Open(buffer, 19);
    Draw_Multiline_Text(View_Areas[slot_].last_node, 10, 10, 210, 110);
    // A single line feed already gives a line_count of 2, so the count is one more than the lines
    // the user sees.
    EXPECT_EQ(s->line_count, 2);
    EXPECT_EQ(s->visible_lines, 5);
    EXPECT_TRUE(Lines_With("pxText").empty());
    EXPECT_EQ(Edit(Boundary(0), [] { Wrx_Script_Keys("abc"); }), 0);
    EXPECT_STREQ(buffer, "abc\n");
    EXPECT_EQ(s->caret, buffer + 3);
    // The length includes the final line feed: three letters and one.
    EXPECT_EQ(s->length, 4);
    EXPECT_EQ(Current_Multiline_Editor(), nullptr);
    EXPECT_FALSE(Lines_With("pxText 17 26 \"abc\" 3").empty());
}

TEST_F(Multiline, LinesBreakAfterTheLastBlankOrAfterTheOverflowingCharacter) {
    struct Case {
        std::string text;
        int first_line;
    };
    // Character 23 is the first to overflow. In the second text it lies in "eeee", and the last
    // blank before it ends the fourth word, so the line takes 4 * 5 = 20 characters. Without a
    // blank the line keeps the overflowing character, giving 23. A line feed ends the line earlier
    // and counts as part of it.
    const Case cases[] = {
        {std::string(30, 'x') + "\n", 23},
        {"aaaa bbbb cccc dddd eeee ffff\n", 20},
        {std::string(23, 'a') + " bb\n", 24},  // the blank after the overflowing one counts
        {"ab\ncd\n", 3},
        {"\n\nx\n", 1},
    };
    for (const Case& c : cases) {
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        Multiline_Editor_State* s = Open(buffer.data(), static_cast<int>(c.text.size()));
        // An empty script is enough, since entering and leaving the box lays out the text.
        // Wrapping must not write into the buffer, which the comparison below checks.
        Edit(Boundary(0), [] {});
        EXPECT_EQ(s->lines[1] - s->lines[0], c.first_line) << c.text;
        EXPECT_STREQ(buffer.data(), c.text.c_str());
        Close();
    }
}

TEST_F(Multiline, KeysEditAroundTheCaretAndNeverTouchTheFinalLineFeed) {
    struct Case {
        const char* what;
        const char* text;
        int capacity;
        std::vector<int> keys;
        const char* result;
        int caret;
        const char* clipboard;  // NULL: not looked at
    };
    // In the key lists 375 goes to the start of the text, 373 to its end and 333 one character to
    // the right. For "down keeps the column" the caret goes 0, 1, then to 5 in the second line,
    // which starts at 4; the X lands there and leaves the caret at 6. Selecting all stops before
    // the final line feed, so cut and copy give "abc" without it. The full buffer has capacity 3,
    // exactly the length of "ab\n".
    const Case cases[] = {
        {"select all, Delete", "abc\ndef\n", 20, {1, 339}, "\n", 0, nullptr},
        {"Delete on the last character", "ab\n", 20, {373, 339}, "ab\n", 2, nullptr},
        {"Backspace at the start", "ab\n", 20, {375, 8}, "ab\n", 0, nullptr},
        {"Backspace", "ab\n", 20, {375, 333, 8}, "b\n", 0, nullptr},
        {"Return", "ab\n", 20, {375, 333, 13}, "a\nb\n", 2, nullptr},
        {"End of the line", "ab\ncd\n", 20, {375, 335, 'X'}, "abX\ncd\n", 3, nullptr},
        {"down keeps the column",
         "abc\ndef\n",
         20,
         {375, 333, 336, 'X'},
         "abc\ndXef\n",
         6,
         nullptr},
        {"up on the first line", "abc\ndef\n", 20, {375, 333, 328, 'X'}, "aXbc\ndef\n", 2, nullptr},
        {"right stops before the last character",
         "ab\n",
         20,
         {333, 333, 333, 333, 'X'},
         "abX\n",
         3,
         nullptr},
        {"cut", "abc\n", 20, {1, 24}, "\n", 0, "abc"},
        {"copy", "abc\n", 20, {1, 3}, "abc\n", 3, "abc"},
        {"a full buffer takes nothing", "ab\n", 3, {'X', 13}, "ab\n", 0, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[32] = {};
        std::strcpy(buffer, c.text);
        // Emptied first, so that text left by an earlier case cannot pass for the result of cut or
        // copy.
        WRXSetClipboardText("");
        Multiline_Editor_State* s = Open(buffer, c.capacity);
        Edit(Boundary(0), [&] {
            for (int key : c.keys) Wrx_Script_Key(key);
        });
        EXPECT_STREQ(buffer, c.result) << c.what;
        EXPECT_EQ(s->caret - buffer, c.caret) << c.what;
        EXPECT_EQ(s->length, static_cast<int>(std::strlen(c.result))) << c.what;
        if (c.clipboard) {
            char clip[32];
            WRXGetClipboardText(clip, sizeof clip);
            EXPECT_STREQ(clip, c.clipboard) << c.what;
        }
        Close();
    }
}

TEST_F(Multiline, TypingOverASelectionDraggedToTheRightReplacesIt) {
    char buffer[20] = "abcdef\n";
    Multiline_Editor_State* s = Open(buffer, 19);
    Edit(Boundary(1), [] {
        // The drag from boundary 1 to boundary 4 covers "bcd". The X takes their place, the caret
        // stands behind it at 2, and the selection is gone.
        Wrx_Script_Press(Boundary(1), kLine0);
        Wrx_Script_Move(Boundary(4), kLine0);
        Wrx_Script_Release(Boundary(4), kLine0);
        Wrx_Script_Key('X');
    });
    EXPECT_STREQ(buffer, "aXef\n");
    EXPECT_EQ(s->caret, buffer + 2);
    EXPECT_EQ(s->selection_start, nullptr);

    // A press without moving more than 5 pixels selects nothing.
    Edit(Boundary(1), [] {
        Wrx_Script_Press(Boundary(1), kLine0);
        // Exactly 5 pixels, the largest movement that still counts as a plain click. The Y is
        // therefore inserted at boundary 1 and replaces nothing.
        Wrx_Script_Move(Boundary(1) + 5, kLine0);
        Wrx_Script_Release(Boundary(1) + 5, kLine0);
        Wrx_Script_Key('Y');
    });
    EXPECT_STREQ(buffer, "aYXef\n");
}

TEST_F(Multiline, APasteInsertsAsMuchAsFitsWithOneLineFeedForEachLineEnd) {
    struct Case {
        std::string text;
        int capacity;
        std::string clipboard;
        std::string result;
    };
    // The first text uses 4 of 104 characters, so 100 of the 300 pasted ones fit and the rest is
    // dropped. In the second, "\r\n" and a lone "\r" both become one line feed, and the text goes
    // in before the one already there.
    const Case cases[] = {
        {"abc\n", 104, std::string(300, 'p'), std::string(100, 'p') + "abc\n"},
        {"\n", 50, "a\r\nb\rc", "a\nb\nc\n"},
        {"\n", 50, "", "\n"},
    };
    for (const Case& c : cases) {
        std::vector<char> buffer(std::size_t(c.capacity) + 1, '\0');
        std::memcpy(buffer.data(), c.text.data(), c.text.size());
        WRXSetClipboardText(c.clipboard.c_str());
        Multiline_Editor_State* s = Open(buffer.data(), c.capacity);
        Edit(Boundary(0), [] { Wrx_Script_Key(WRX_KEY_CTRL_V); });
        EXPECT_EQ(std::string(buffer.data()), c.result);
        EXPECT_EQ(s->length, static_cast<int>(c.result.size()));
        // The first case fills the buffer to its capacity, so the terminating null has to stand in
        // the one byte beyond it.
        EXPECT_EQ(buffer[std::size_t(c.capacity)], '\0');
        Close();
    }
}

TEST_F(Multiline, TheWheelScrollsOnlyWhenLinesAreHidden) {
    struct Case {
        const char* text;
        int caret;  // after one step down
    };
    // Five lines are visible. Three lines leave nothing to scroll and the caret stays at 0; with
    // twelve, one step down takes the caret along to the second line, which starts at offset 2.
    for (const Case& c : {Case{"a\nb\nc\n", 0}, Case{"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\n", 2}}) {
        char buffer[40] = {};
        std::strcpy(buffer, c.text);
        Multiline_Editor_State* s = Open(buffer, 39);
        Edit(Boundary(0), [] { Wrx_Script_Wheel(-1); });
        EXPECT_EQ(s->caret - buffer, c.caret) << c.text;
        EXPECT_EQ(s->first_line, 0) << "leaving shows the start again";
        Close();
    }
}

TEST_F(Multiline, TheContextMenuInsertsASpecialCharacter) {
    char buffer[20] = "ab\n";
    Open(buffer, 19);
    // Button 2 opens the menu, the click a little below and to the right chooses its entry, and
    // the key then picks the character to insert.
    Edit(Boundary(0), [] {
        Wrx_Script_Click(40, kLine0, 2);  // the menu opens at the mouse
        Wrx_Script_Click(45, kLine0 + 2 + 2 + 8);
        Wrx_Script_Key(0x81);
    });
    // The expected string is in two parts because a hex escape takes in all hex digits that
    // follow, and "ab" would be read as part of it.
    EXPECT_STREQ(buffer,
                 "\x81"
                 "ab\n");
    EXPECT_FALSE(Lines_With("\"Sonderzeichen\"").empty());
}

TEST_F(Multiline, ADisabledEditorIgnoresClicks) {
    char buffer[20] = "ab\n";
    int enabled = 0;
    Open(buffer, 19, &enabled);
    // Queued directly instead of through Edit, whose leaving click would also count as pending.
    // The click is used up without entering the editor, so only the key remains.
    Wrx_Script_Click(Boundary(0), kLine0);
    Wrx_Script_Keys("x");
    EXPECT_EQ(Edit_View_Area(slot_), 0);
    EXPECT_STREQ(buffer, "ab\n");
    EXPECT_EQ(Wrx_Script_Pending(), 1) << "the key was not taken";
}

}  // namespace
