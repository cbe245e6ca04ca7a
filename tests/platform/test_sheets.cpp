// Property sheets driven by the headless window system's script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

class Sheets : public ::testing::Test {
  protected:
    void SetUp() override {
        Wrx_Reset_Sheets();
        Wrx_Script_Clear();
    }
    void TearDown() override {
        Wrx_Reset_Sheets();
        Wrx_Script_Clear();
    }
};

// A dialog as the pages build them: the toolbar's buttons over an escape area
// that covers the whole sheet, a register, alternatives, a choice list and an
// escape area that reports mouse moves.
struct Dialog {
    int selected = 0;
    int line = -1;
    int reg = 0, tab1 = 0, tab2 = 0, passive = 0;
    Dialog() {
        Define_Prop_Sheet(0, 0, 399, 299, 1, 1, "Test", 10, 1);
        Add_Single_Button_to_PS(10, 10, 1, 7, 0, SYMBOLIC_OK_RASTER, 0);  // 10..33
        passive = Add_Single_Button_to_PS(40, 10, 1, 8, 0, nullptr, 0);   // 40..63
        Change_Activity_PS(passive, 0);
        reg = Add_Register_to_PS(0, 40, 399, 299, 60);
        tab1 = Add_Member_to_Register(reg, 0, 99, 1, 1001);
        tab2 = Add_Member_to_Register(reg, 100, 199, 1, 1002);
        Add_Alternativ_Button_to_PS(10, 80, RADIO_BUTTON_LAYOUT, 3, &selected, 2, "zwei");
        const int list = Add_Stringlist_to_PS(200, 100, 299, 199, 4, &line);
        Fill_Stringlist_of_PS(list, BLACK_CI, "a");
        Fill_Stringlist_of_PS(list, BLACK_CI, "b");
        const int moves = Add_Escape_Area_to_PS(300, 250, 399, 299, 0, 20);
        Set_Escape_Area_to_MouseMoveEvent(moves, 1);
        Add_Escape_Area_to_PS(0, 0, 399, 299, 1, 99);
        Set_ClickOutsideEvent_to_PS(98);
        Activate_Prop_Sheet();
    }
};

TEST_F(Sheets, ScriptedClicksReturnTheCodeOfWhatTheyHit) {
    struct Case {
        const char* what;
        int x, y;
        int code;
    };
    const Case cases[] = {
        {"button over the escape area", 20, 20, 7},
        {"button's last pixel", 33, 33, 7},
        {"passive button: the area under it", 50, 20, 99},
        {"escape area", 150, 250, 99},
        {"second tab", 150, 50, 1002},
        {"alternative", 15, 85, 3},
        {"second line of the choice list", 250, 120, 4},
        {"outside the sheet", 500, 500, 98},
    };
    for (const Case& c : cases) {
        Dialog d;
        Wrx_Script_Click(c.x, c.y);
        EXPECT_EQ(Edit_Prop_Sheet(), c.code) << c.what;
        EXPECT_EQ(M_LEFT, 1) << c.what;  // the release is still to come
        EXPECT_EQ(Get_Mouse_Event(), 1);
        EXPECT_EQ(M_LEFT, 0) << c.what;
        if (c.code == 1002) {
            EXPECT_EQ(Current_Register_Member(d.reg), d.tab2);
        }
        if (c.code == 3) {
            EXPECT_EQ(d.selected, 2);
        }
        if (c.code == 4) {
            EXPECT_EQ(d.line, 1);
        }
        Undefine_Prop_Sheet();
        Wrx_Script_Clear();
    }
}

TEST_F(Sheets, MouseMovesEndTheEditOnlyInAnAreaThatAsksForThem) {
    Dialog d;
    EXPECT_EQ(Current_Register_Member(d.reg), d.tab1);  // the first tab is shown at start
    Wrx_Script_Move(150, 250);                          // escape area without move events
    Wrx_Script_Move(350, 280);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(M_XPOS, 350);
    EXPECT_EQ(M_YPOS, 280);
}

TEST_F(Sheets, KeysInAFloatFieldChangeTheBoundDouble) {
    struct Case {
        const char* keys;
        int last;  // the key that ends the edit
        bool auto_mode;
        double expected;
        int code;  // what the edit returns (-1: the script ran out)
    };
    const Case cases[] = {
        {"2.5", WRX_KEY_RETURN, false, 2.5, 11},  {"-12e1", WRX_KEY_RETURN, false, -120.0, 11},
        {"7", WRX_KEY_ESCAPE, false, 4.0, -1},     // dropped
        {"abc", WRX_KEY_RETURN, false, 4.0, -1},   // does not read
        {"9\b3", WRX_KEY_RETURN, false, 3.0, 11},  // backspace
        {"", WRX_KEY_UP, true, 6.0, 11},           // single step, taken at once
        {"9", WRX_KEY_UP, false, 10.0, 11},        // step beyond the maximum
    };
    for (const Case& c : cases) {
        Wrx_Reset_Sheets();
        Wrx_Script_Clear();
        double value = 4.0;
        Define_Prop_Sheet(0, 0, 299, 199, 1, 0, "Feld", 5, 1);
        Set_Windows_Break_Button(-1);
        const int field = Add_Float_to_PS(20, 20, 5, "%5.1f", 1, 11, &value);
        Add_SingleStep_to_Float(field, 0, 2, 10);
        if (c.auto_mode) Set_Prop_Sheet_Edit_Float_Auto_Mode();
        Activate_Prop_Sheet();
        Wrx_Script_Click(30, 25);
        Wrx_Script_Keys(c.keys);
        Wrx_Script_Key(c.last);
        if (c.last == WRX_KEY_UP && !c.auto_mode) Wrx_Script_Key(WRX_KEY_RETURN);
        const int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, c.code == -1 ? -1 : c.code) << c.keys;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.keys;
    }
}

TEST_F(Sheets, TextFieldsKeepTheirCapacity) {
    char text[6] = "ab";
    Define_Prop_Sheet(0, 0, 299, 199, 1, 0, "Text", 5, 1);
    Add_Text_to_PS(20, 20, 5, 1, 12, text);
    Activate_Prop_Sheet();
    Wrx_Script_Click(25, 25);
    Wrx_Script_Keys("0123456789");
    Wrx_Script_Key(WRX_KEY_RETURN);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_STREQ(text, "01234");
}

int closes = 0;
void Count_Close() {
    ++closes;
}

TEST_F(Sheets, AScriptThatRunsOutClosesTheSheetAsItsCloseButtonWould) {
    closes = 0;
    WRXSetCloseFct(Count_Close);
    Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "Leer", 1, 1);
    Activate_Prop_Sheet();
    // Without a break button the frame's close function runs.
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(closes, 1);
    // With one, its code ends the edit, the same as the close button.
    Set_Windows_Break_Button(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Wrx_Script_Close();
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    // The waiting calls give up instead of hanging.
    EXPECT_EQ(Get_Mouse_Event(), 0);
    EXPECT_EQ(getkey(), -1);
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(GetWRXMessage(WRX_MSG_LEFT, nullptr), 0);
    double v = 1.5;
    EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
    EXPECT_EQ(v, 1.5);
    EXPECT_EQ(closes, 1);
}

TEST_F(Sheets, MessagesComeOnlyInTheClassesAsked) {
    Set_MouseWheel_Activity(1);
    Wrx_Script_Move(5, 6);
    Wrx_Script_Key('x');
    Wrx_Script_Wheel(-2);
    Wrx_Script_Idle();  // no timer: not a message
    Wrx_Script_Press(7, 8);
    WRX_Message m;
    InitWRXMessage(&m);
    EXPECT_EQ(GetWRXMessage(WRX_MSG_LEFT | WRX_MSG_WHEEL, &m), WRX_MSG_WHEEL);
    EXPECT_EQ(m.wheel, -2);
    EXPECT_EQ(m.key, 'x');  // the key stays pending
    EXPECT_EQ(M_SCROLL, -2);
    EXPECT_EQ(GetWRXMessage(WRX_MSG_LEFT | WRX_MSG_TIMEOUT, &m), WRX_MSG_LEFT);
    EXPECT_EQ(m.x, 7);
    EXPECT_EQ(m.buttons, 1);
    EXPECT_EQ(hitkey(), 'x');
    EXPECT_EQ(getkey(), 'x');
    EXPECT_EQ(hitkey(), -1);
    // With the timer on an idle tick is a timer message; the wheel can be off.
    EXPECT_EQ(WRXSetTimer(1), 0);
    Set_MouseWheel_Activity(0);
    Wrx_Script_Wheel(1);
    Wrx_Script_Idle();
    EXPECT_EQ(GetWRXMessage(WRX_MSG_WHEEL | WRX_MSG_TIMEOUT, &m), WRX_MSG_TIMEOUT);
    EXPECT_EQ(M_SCROLL, -2);
}

int ticks = 0, idles = 0;
void Tick() {
    ++ticks;
}
void Idle() {
    ++idles;
}

TEST_F(Sheets, IdleTicksRunThePeriodicAndTheIdleFunction) {
    ticks = idles = 0;
    Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "Leer", 1, 1);
    Activate_Prop_Sheet();
    Set_CallSometimesFunc_to_PS(Tick);
    Define_Call_Allways_Function(Idle);
    Wrx_Script_Idle(3);
    Edit_Prop_Sheet();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(idles, 0);  // not switched on
    Activate_Call_Allways_Function(1);
    Set_CallSometimesFunc_to_PS(nullptr);
    Wrx_Script_Idle(2);
    Edit_Prop_Sheet();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(idles, 2);
}

// A periodic function that ends the edit on its second tick.
void End_On_Second_Tick() {
    if (++ticks == 2) End_Edit_Prop_Sheet(7);
}

TEST_F(Sheets, APeriodicFunctionEndsTheEditAfterItsTick) {
    ticks = 0;
    Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "Leer", 1, 1);
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    Set_CallSometimesFunc_to_PS(End_On_Second_Tick);
    Wrx_Script_Idle(4);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Wrx_Script_Pending(), 2);
    // The end is taken once: the next edit runs on to the script's end.
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(Wrx_Script_Pending(), 0);
    // Asked outside an edit, the next edit ends at once.
    End_Edit_Prop_Sheet(5);
    Wrx_Script_Idle(1);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_EQ(Wrx_Script_Pending(), 1);
}

struct Paint {
    int handle, sx, sy;
    int vx1, vy1, vx2, vy2;
};
std::vector<Paint> paints;
void Record_Paint(int handle, int sx, int sy, int, int, int, int, void*) {
    Paint p{handle, sx, sy, 0, 0, 0, 0};
    pxQVwp(&p.vx1, &p.vy1, &p.vx2, &p.vy2);
    paints.push_back(p);
}

TEST_F(Sheets, ScrollableAreasArePaintedInTheirRectangleAndScrollWithTheWheel) {
    paints.clear();
    Set_MouseWheel_Activity(1);
    Define_Prop_Sheet(0, 0, 299, 299, 1, 0, "Bild", 5, 1);
    const int area =
        Add_Scrollable_Area_to_PS(10, 20, 109, 119, 1, 0, 10, 10, Record_Paint, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 100, 150);  // 50 pixels to scroll
    Set_Scrollable_Area_PS(area, 0, 500);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 51);            // kept within the content: 150 - (119 - 20)
    EXPECT_TRUE(paints.empty());  // nothing is painted before the sheet is shown
    Activate_Prop_Sheet();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].handle, area);
    EXPECT_EQ(paints[0].sy, 51);
    EXPECT_EQ(paints[0].vx1, 10);
    EXPECT_EQ(paints[0].vy2, 119);
    Wrx_Script_Move(50, 50);
    Wrx_Script_Wheel(1);   // 30 pixels up
    Wrx_Script_Wheel(-1);  // and down again
    Wrx_Script_Move(200, 200);
    Wrx_Script_Wheel(1);  // not over the area
    Edit_Prop_Sheet();
    ASSERT_EQ(paints.size(), 3u);
    EXPECT_EQ(paints[1].sy, 21);
    EXPECT_EQ(paints[2].sy, 51);
    Change_Activity_PS(area, 0);
    Redraw_Scrollable_Area_PS(area);
    EXPECT_EQ(paints.size(), 3u);  // a passive area is not painted
}

TEST_F(Sheets, ShortEditsTakeWithReturnAndGoOnWithTab) {
    char text[8] = "alt";
    Wrx_Script_Keys("neu");
    Wrx_Script_Key(WRX_KEY_RETURN);
    EXPECT_EQ(Short_Edit_Text(0, 0, text, 7, 0), 0);
    EXPECT_STREQ(text, "neu");
    double v = 1.0;
    Wrx_Script_Keys("0.25\t");
    EXPECT_EQ(Short_Edit_Float(0, 0, "%6.2f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 0.25);
    // A format that is not one double's does not reach printf.
    Wrx_Script_Key(WRX_KEY_RETURN);
    EXPECT_EQ(Short_Edit_Float(0, 0, "%s%s", &v), 0);
    EXPECT_DOUBLE_EQ(v, 0.25);
}

// A short edit in a drawn field ends with a click elsewhere or the close
// button: the text is taken (dropped on a close), and the click or the close
// then reaches the sheet as it would without the edit.
TEST_F(Sheets, TheClickOrCloseThatEndsAShortEditReachesTheSheet) {
    Define_Prop_Sheet(0, 0, 199, 99, 1, 0, "Feld", 2, 1);
    Add_Single_Button_to_PS(10, 10, 1, 7, 0, SYMBOLIC_OK_RASTER, 0);  // 10..33
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    char text[8] = "alt";
    Wrx_Script_Keys("neu");
    Wrx_Script_Click(20, 20);
    EXPECT_EQ(Short_Edit_Text(0, 0, text, 7, 0), 0);
    EXPECT_STREQ(text, "neu");
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    double v = 1.0;
    Wrx_Script_Keys("2.5");
    Wrx_Script_Close();
    EXPECT_EQ(Short_Edit_Float(0, 0, "%g", &v), 0);
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
}

TEST_F(Sheets, ClipboardAndFrame) {
    char buffer[4];
    WRXSetClipboardText("abcdef");
    EXPECT_EQ(WRXGetClipboardText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(WRXGetClipboardText(nullptr, 4), -1);
    int x1 = 900, y1 = -20, x2 = 1099, y2 = 79;
    const int w = NPIXEL_X, h = NPIXEL_Y;
    NPIXEL_X = 1000;
    NPIXEL_Y = 800;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 800);
    EXPECT_EQ(x2, 999);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(y2, 99);
    NPIXEL_X = w;
    NPIXEL_Y = h;
}

}  // namespace
