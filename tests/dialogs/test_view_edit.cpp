// Editing in view areas: clicks, fields and their chain, short keys and the
// hover wait, driven by scripted events.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/view_area.h"
#include "dialogs/view_edit.h"
#include "dialogs/view_nodes.h"
#include "edit_fixture.h"
#include "platform/px_graphics.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// Plays scripted mouse and key events into view areas and checks what editing makes of them. A
// test adds nodes, updates the area, queues the events and then calls Edit_View_Area, which works
// through them and returns whether something happened. The effects are read from the variables the
// nodes point to, from the check function's counters below and from the drawing log. These
// counters outlive a test, so they are set back before counting. Where a loop runs several cases,
// the area and unread events are removed after a case or the whole state is reset before one.
int check_calls = 0;
int check_value = -1;
void Count_Check(int value, double*) {
    ++check_calls;
    check_value = value;
}

// The rectangle a logged call saved, e.g. "Save_Screen_Rectangle 1 2 3 4".
bool Saved_Rectangle(const std::string& line, int* x1, int* y1, int* x2, int* y2) {
    // Only a result of 4 means that all four numbers were written, so callers must stop on false
    // before using them.
    return std::sscanf(line.c_str(), "Save_Screen_Rectangle %d %d %d %d", x1, y1, x2, y2) == 4;
}

class ViewEdit : public Edit_Fixture {
  protected:
    // An area whose content origin is at screen (100, 50).
    int Area(int vertical_slider = 0) {
        return Create_View_Area(100, 50, 500, 350, 0, vertical_slider);
    }
};

TEST_F(ViewEdit, AClickActsOnTheFirstNodeHitAndSaysWhetherSomethingHappened) {
    // The node sits at content (40, 40), on the screen at (140, 90).
    struct Case {
        const char* what;
        int kind;  // 0: no node under the mouse
        int enabled;
        int start;
        int x, y;
        int result, value, checks;
    };
    // The check box and radio clicks at (125, 86) are content (25, 36), to the left of the label
    // at x 40. A radio button that already holds its value still counts as an action and calls its
    // check function; a disabled box does neither.
    const Case cases[] = {
        {"empty space", 0, 1, 0, 400, 300, 0, 0, 0},
        {"empty space clears a selection", VIEW_SELECTABLE_TEXT, 1, 4, 400, 300, 1, 0, 0},
        {"check box set", VIEW_CHECKBOX, 1, 0, 125, 86, 1, 1, 1},
        {"check box cleared", VIEW_CHECKBOX, 1, 1, 125, 86, 1, 0, 1},
        {"radio that already held its value", VIEW_RADIO_BUTTON, 1, 2, 125, 86, 1, 2, 1},
        {"selectable text", VIEW_SELECTABLE_TEXT, 1, 0, 142, 86, 1, 4, 0},
        {"button", VIEW_BUTTON, 1, 0, 140, 90, 1, 6, 0},
        {"disabled check box", VIEW_CHECKBOX, 0, 0, 125, 86, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const int slot = Area();
        int value = c.start, enabled = c.enabled;
        check_calls = 0;
        // A plain text heads the list in every case, so the search for a hit has to get past a
        // node that takes no clicks.
        Add_Text_to_View_Area(slot, 10, 250, "Beschriftung", 0, BLACK_CI, 0);
        switch (c.kind) {
            case VIEW_CHECKBOX:
                Add_Checkbox_to_View_Area(slot, 40, 40, "Wert", 0, BLACK_CI, &value, &enabled);
                // Applies to the node added last, so it must come directly after the adder.
                Set_Check_Function_of_Last_Node(slot, Count_Check);
                break;
            case VIEW_RADIO_BUTTON:
                Add_Radio_Button_to_View_Area(slot, 40, 40, "Wert", 0, BLACK_CI, 2, &value,
                                              &enabled);
                Set_Check_Function_of_Last_Node(slot, Count_Check);
                break;
            case VIEW_SELECTABLE_TEXT:
                Add_Selectable_Text_to_View_Area(slot, 40, 40, "Zeile", 0, BLACK_CI, 0, WHITE_CI, 4,
                                                 &value);
                break;
            case VIEW_BUTTON:
                Add_Button_to_View_Area(slot, 30, 30, 60, 50, 6, &value);
                break;
        }
        Update_View_Area(slot);
        Wrx_Script_Click(c.x, c.y);
        EXPECT_EQ(Edit_View_Area(slot), c.result) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
        EXPECT_EQ(check_calls, c.checks) << c.what;
        // Without a call, check_value still holds what an earlier case left, so it is compared
        // only when a call is expected.
        if (c.checks) {
            EXPECT_EQ(check_value, c.value) << c.what;
        }
        EXPECT_EQ(M_LEFT, 0) << c.what << ": returns after the release";
        Free_View_Area(slot);
        Wrx_Script_Clear();
    }
    EXPECT_EQ(Edit_View_Area(-1), 0);
    EXPECT_EQ(Edit_View_Area(MAX_VIEW_AREAS), 0);
}

TEST_F(ViewEdit, ANumberFieldTooCloseToTheAreasTopIgnoresClicks) {
    struct Case {
        int y;
        int result;
        double value;
    };
    // Both clicks are 4 pixels above the field's baseline, so only the distance from the area's
    // top differs: 11 is refused and 12 accepted.
    for (const Case& c : {Case{11, 0, 1.0}, Case{12, 1, 2.5}}) {
        const int slot = Area();
        double number = 1.0;
        Add_Float_to_View_Area(slot, 20, c.y, &number, "%6.2f", 0, BLACK_CI, nullptr);
        Update_View_Area(slot);
        Wrx_Script_Click(122, 50 + c.y - 4);
        Wrx_Script_Keys("2.5\r");
        EXPECT_EQ(Edit_View_Area(slot), c.result) << c.y;
        EXPECT_EQ(number, c.value) << c.y;
        Free_View_Area(slot);
        // The refused field does not take the typed keys, and they must not reach the next case.
        Wrx_Script_Clear();
    }
}

// A number or text field being edited shows what is typed so far at its
// place (the text at the field's (X, Y), here (120, 80)) with the caret
// after it, key by key before Return takes the value.
TEST_F(ViewEdit, AFieldShowsWhatIsTypedWithItsCaretBeforeReturn) {
    for (const bool number_field : {true, false}) {
        const int slot = Area();
        double number = 1.0;
        // Room for the ten characters set below and the terminating zero.
        char text[11] = "alt";
        if (number_field) {
            Add_Float_to_View_Area(slot, 20, 30, &number, "%6.2f", 0, BLACK_CI, nullptr);
        } else {
            Add_Text_Field_to_View_Area(slot, 20, 30, text, 0, BLACK_CI, nullptr);
            Set_Text_Field_Max_Length(slot, 10);
        }
        Update_View_Area(slot);
        // Drops what the update drew, so that only the drawing done while editing is searched.
        log_.Clear();
        Wrx_Script_Click(125, 76);
        // The first key replaces the old content instead of adding to it: "alt" becomes "7" and
        // then "75".
        Wrx_Script_Keys("75\r");
        EXPECT_EQ(Edit_View_Area(slot), 1);
        const std::vector<std::string>& log = log_.Lines();
        // Where the typed text is drawn, and whether the caret follows it.
        const auto shown = [&](const std::string& typed) {
            // Builds the start of the logged call, for example pxText 120 80 "75" 2, with the
            // place from 100 + 20 and 50 + 30. The blank at the end keeps a length of 2 from
            // matching 20.
            const std::string call =
                "pxText 120 80 \"" + typed + "\" " + std::to_string(typed.size()) + " ";
            for (std::size_t i = 0; i + 1 < log.size(); ++i)
                if (log[i].rfind(call, 0) == 0 && log[i + 1].rfind("pxLine ", 0) == 0) return i;
            // Stands for "not found". As the largest possible result it makes both EXPECT_LT
            // checks fail if the text or its caret is missing.
            return log.size();
        };
        EXPECT_LT(shown("7"), shown("75")) << number_field;
        EXPECT_LT(shown("75"), log.size()) << number_field;
        if (number_field)
            EXPECT_EQ(number, 75.0);
        else
            EXPECT_STREQ(text, "75");
        Free_View_Area(slot);
        Wrx_Script_Clear();
    }
}

TEST_F(ViewEdit, AnImageButtonFiresOnReleaseEvenAfterTheMouseLeftIt) {
    const int slot = Area();
    int result = 0, disabled = 0;
    Add_Image_Button_to_View_Area(slot, 20, 20, 36, 36, "Glory3.bmp", 36, WHITE_CI, 18, "OK", 3,
                                  &result, nullptr);
    Add_Image_Button_to_View_Area(slot, 100, 20, 36, 36, "Glory3.bmp", 0, WHITE_CI, 18, "Nein", 4,
                                  &result, &disabled);
    Update_View_Area(slot);
    // The press hits the button, which covers (120, 70) to (155, 105) on the screen; the release
    // is far outside and still fires it.
    Wrx_Script_Press(130, 80);
    Wrx_Script_Move(400, 300);
    Wrx_Script_Release(400, 300);
    log_.Clear();
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(result, 3);
    // The pressed picture (fourth column of the atlas row), then the normal one.
    const auto pictures = Lines_With("pxDrawPartialTransparentDIB \"Glory3.bmp\"");
    ASSERT_GE(pictures.size(), 2u);
    EXPECT_NE(pictures[0].find("\"Glory3.bmp\" 108 36 143 71 120 70 155 105"), std::string::npos);
    // The pictures are 36 wide, so x 108 is the fourth column and x 36 the second. The y of 36 is
    // the row given when the button was added.
    EXPECT_NE(pictures[1].find("\"Glory3.bmp\" 36 36 71 71 120 70 155 105"), std::string::npos);

    result = 0;
    Wrx_Script_Click(210, 80);  // the disabled one
    EXPECT_EQ(Edit_View_Area(slot), 0);
    EXPECT_EQ(result, 0);
}

TEST_F(ViewEdit, ReturnOnAListChainsToTheNextFieldScrolledIntoView) {
    const int slot = Area(1);
    const View_Choice_Entry entries[] = {
        {BLACK_CI, "S235"}, {BLACK_CI, "S355"}, {BLACK_CI, "S460"}};
    int index = 0;
    double number = 1.0;
    char text[] = "fest";
    check_calls = 0;
    // The order of adding is the order of the chain: list, number, text.
    Add_Choice_Field_to_View_Area(slot, 30, 30, entries, 0, 8, 3, &index, nullptr);
    Set_Check_Function_of_Last_Node(slot, Count_Check);
    Add_Float_to_View_Area(slot, 30, 600, &number, "%6.2f", 0, BLACK_CI, nullptr);
    Add_Text_Field_to_View_Area(slot, 30, 640, text, 0, BLACK_CI, nullptr);
    Update_View_Area(slot);
    Wrx_Script_Click(135, 76);
    Wrx_Script_Key(WRX_KEY_DOWN);
    Wrx_Script_Key(WRX_KEY_RETURN);  // takes the list and goes on
    Wrx_Script_Keys("7\r");          // takes the number and stops
    // A single call edits both fields. Return in the list moves on, but Return in the number ends
    // the edit, so the text field after it keeps "fest".
    EXPECT_EQ(Edit_View_Area(slot), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(check_calls, 1);
    EXPECT_EQ(check_value, 1);
    EXPECT_EQ(number, 7.0);
    EXPECT_STREQ(text, "fest");
    // The number's baseline 600 now stands 5 pixels above the area's bottom.
    EXPECT_EQ(View_Areas[slot].scroll_y, 50 + 600 + 5 - 350);
    EXPECT_EQ(Wrx_Script_Pending(), 0);
}

TEST_F(ViewEdit, ATextFieldEditNeverWritesPastTheCallersBuffer) {
    struct Case {
        std::string text;  // its length is the field's capacity
        const char* keys;
        std::string result;
    };
    // "abc" leaves room for three characters although the limit set below is 10, so "uvw" is
    // dropped.
    const Case cases[] = {
        {"abc", "\bxyzuvw\r", "xyz"},
        // The edit works on 511 characters at most: a longer text is cut.
        {std::string(600, 'a'), "\r", std::string(VIEW_EDIT_BUFFER - 1, 'a')},
    };
    for (const Case& c : cases) {
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        // This byte lies right behind the terminating zero. One character too many, such as
        // "xyzu", would put its zero exactly here.
        buffer.push_back('#');  // beyond the buffer
        const int slot = Area();
        Add_Text_Field_to_View_Area(slot, 30, 30, buffer.data(), 0, BLACK_CI, nullptr);
        Set_Text_Field_Max_Length(slot, 10);
        Update_View_Area(slot);
        Wrx_Script_Click(135, 76);
        Wrx_Script_Keys(c.keys);
        EXPECT_EQ(Edit_View_Area(slot), 1);
        EXPECT_EQ(std::string(buffer.data()), c.result);
        EXPECT_EQ(buffer.back(), '#');
        Free_View_Area(slot);
        Wrx_Script_Clear();
    }
}

TEST_F(ViewEdit, ShortKeysAreTakenOnlyWithTheirSettingAndATarget) {
    struct Case {
        const char* what;
        // Points to the global switch to turn on, or is null to leave them all off.
        int* setting;
        int key;
        bool bound;
        int result, pending, target;
    };
    const Case cases[] = {
        {"Return without a target", &Use_Sheet_Ok_Short_Key, WRX_KEY_RETURN, false, 0,
         WRX_KEY_RETURN, 0},
        {"Return bound", &Use_Sheet_Ok_Short_Key, WRX_KEY_RETURN, true, 1, -1, 5},
        {"Return bound, setting off", nullptr, WRX_KEY_RETURN, true, 0, WRX_KEY_RETURN, 0},
        {"Escape bound", &Use_Sheet_Break_Short_Key, WRX_KEY_ESCAPE, true, 1, -1, 6},
        {"F1 bound", &Use_Sheet_Help_Short_Key, WRX_KEY_F1, true, 1, -1, 7},
        {"another key", &Use_Sheet_Ok_Short_Key, 'a', true, 0, 'a', 0},
    };
    for (const Case& c : cases) {
        // The third case expects the Return switch to be off after the second turned it on, so
        // each case has to begin from a reset state with a new sheet.
        Reset();
        Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Seite", 10, 1);
        if (c.setting) *c.setting = 1;
        const int slot = Area();
        int target = 0;
        if (c.bound) {
            // All three keys are bound at once with different values, so the target tells which
            // binding fired.
            Set_View_Area_Return_Key(slot, 5, &target);
            Set_View_Area_Escape_Key(slot, 6, &target);
            Set_View_Area_Help_Key(slot, 7, &target);
        }
        Wrx_Script_Move(200, 100);
        Wrx_Script_Key(c.key);
        EXPECT_EQ(Edit_View_Area(slot), c.result) << c.what;
        // A key that is not taken stays in the queue for whoever reads it next; -1 means that none
        // is waiting.
        EXPECT_EQ(hitkey(), c.pending) << c.what;
        EXPECT_EQ(target, c.target) << c.what;
    }
}

TEST_F(ViewEdit, HoveringAnImageButtonShowsItsPictureCursorAndCaptionInsideTheScreen) {
    // Narrows the screen so that a caption starting at the mouse's x of 560 would run over the
    // right edge.
    NPIXEL_X = 640;
    const int slot = Create_View_Area(100, 50, 600, 350, 0, 0);
    int result = 0;
    Add_Image_Button_to_View_Area(slot, 440, 20, 36, 36, "Glory3.bmp", 0, WHITE_CI, 18,
                                  "Speichern und beenden", 1, &result, nullptr);
    Update_View_Area(slot);
    // The first move enters the button, which spans x 540 to 575, and the second leaves it, which
    // ends the hovering without a click.
    Wrx_Script_Move(560, 80);
    Wrx_Script_Move(300, 300);
    log_.Clear();
    EXPECT_EQ(Edit_View_Area(slot), 0);
    EXPECT_EQ(result, 0);
    const auto pictures = Lines_With("pxDrawPartialTransparentDIB \"Glory3.bmp\"");
    ASSERT_EQ(pictures.size(), 2u);
    // Hovering uses the third column (2 * 36 = 72); on leaving, the normal picture from the second
    // is drawn again.
    EXPECT_NE(pictures[0].find("\"Glory3.bmp\" 72 0 107 35 540 70 575 105"), std::string::npos);
    EXPECT_NE(pictures[1].find("\"Glory3.bmp\" 36 0 71 35 540 70 575 105"), std::string::npos);
    EXPECT_EQ(Lines_With("\"Speichern und beenden\"").size(), 1u);
    const auto saved = Lines_With("Save_Screen_Rectangle");
    ASSERT_EQ(saved.size(), 1u);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Saved_Rectangle(saved[0], &x1, &y1, &x2, &y2));
    EXPECT_EQ(x2, 640 - 9);
    EXPECT_EQ(y1, 80 + 20);
    // The background saved under the caption is put back exactly once.
    EXPECT_EQ(Lines_With("Restore_Screen_Rectangle").size(), 1u);
    EXPECT_EQ(currentMouseCursor(), 0);
}

TEST_F(ViewEdit, AHoverTextIsKeptNinePixelsInsideTheScreen) {
    struct Case {
        int mouse_x, mouse_y;
        int right, bottom;  // -1: where the mouse puts it
    };
    NPIXEL_X = 640;
    NPIXEL_Y = 480;
    // At x 630 the box is pushed left until it ends at 640 - 9 = 631, and at y 470 up until it
    // ends at 480 - 9 = 471. The third case has room both ways and stays at the mouse's x and 20
    // below its y.
    for (const Case& c : {Case{630, 100, 631, -1}, Case{50, 470, -1, 471}, Case{50, 100, -1, -1}}) {
        M_XPOS = c.mouse_x;
        M_YPOS = c.mouse_y;
        log_.Clear();
        Show_Hover_Text("erste Zeile\nzweite", 1);
        Show_Hover_Text("", 0);
        const auto saved = Lines_With("Save_Screen_Rectangle");
        ASSERT_EQ(saved.size(), 1u);
        int x1, y1, x2, y2;
        ASSERT_TRUE(Saved_Rectangle(saved[0], &x1, &y1, &x2, &y2));
        // Two lines of 16 pixels plus 5 make a height of 37, also when the box was moved.
        EXPECT_EQ(y2 - y1, 2 * 16 + 5) << c.mouse_x;
        // Compares the edge that was pushed in, or the left edge with the mouse where no limit
        // applied.
        EXPECT_EQ(c.right >= 0 ? x2 : x1, c.right >= 0 ? c.right : c.mouse_x);
        EXPECT_EQ(c.bottom >= 0 ? y2 : y1, c.bottom >= 0 ? c.bottom : c.mouse_y + 20);
        EXPECT_EQ(Lines_With("Restore_Screen_Rectangle").size(), 1u);
    }
    log_.Clear();
    // A null text draws nothing and saves no background, even with the flag to show it.
    Show_Hover_Text(nullptr, 1);
    EXPECT_TRUE(log_.Lines().empty());
}

}  // namespace
