// Colour shading, screen bars and texts, and the image-button pop-ups on the
// headless window system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/screen_bars.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

TEST(Shading, ScalesTheLightnessAndKeepsTheHue) {
    struct Case {
        int r, g, b;
        double percent;
        int er, eg, eb;
    };
    const Case cases[] = {
        {0, 88, 176, 0, 0, 88, 176},
        {0, 88, 176, -100, 0, 0, 0},
        // L 0.345 -> 0.380 at saturation 1: blue 2 L', green half of it.
        {0, 88, 176, 10, 0, 97, 194},
        // Hue exactly 1 (red largest, green and blue equal): unshaded.
        {255, 0, 0, 30, 255, 0, 0},
        // Grey has no hue: all three follow the lightness, without clamping.
        {255, 255, 255, 10, 281, 281, 281},
        {100, 100, 100, -50, 50, 50, 50},
    };
    for (const Case& c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Shade_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " by " << c.percent;
        EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " by " << c.percent;
        EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " by " << c.percent;
    }
    EXPECT_EQ(Shade_Color(Nearest_RGB_Color(0, 88, 176), 10), Nearest_RGB_Color(0, 97, 194));
    EXPECT_EQ(Shade_Color(WHITE_CI, 10), WHITE_CI);  // the palette limits it
}

class Screen_Tools : public ::testing::Test {
  protected:
    void SetUp() override {
        Wrx_Reset_Sheets();
        Wrx_Script_Clear();
        old_ = Px_Set_Canvas(&log_);
        Px_Reset_State();
    }
    void TearDown() override {
        Define_Call_Allways_Function(nullptr);
        Activate_Call_Allways_Function(0);
        Wrx_Script_Clear();
        Wrx_Reset_Sheets();
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    std::vector<std::string> Lines_With(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& l : log_.Lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    Px_Recording_Canvas log_;
    Px_Canvas* old_ = nullptr;
};

TEST_F(Screen_Tools, BarsAndStateTexts) {
    Screen_Bar(10, 20, 2.5, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(log_.Lines().back(), "pxRect 9 23 30 10 c=255,0,0");
    int colour = 0;
    pxQFgc(&colour);
    EXPECT_EQ(colour, Nearest_RGB_Color(255, 0, 0));
    Screen_Bar_Clear(10, 20, 2.5);
    pxQFgc(&colour);
    EXPECT_EQ(colour, Nearest_RGB_Color(255, 0, 0));

    for (auto [state, expected] : {std::pair{-1, "c=-6"}, {0, "c=-1"}, {5, "c=-9"}}) {
        log_.Clear();
        Screen_Text_State(5, 16, "Nachweis", 4096, state);
        const auto texts = Lines_With("pxText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(expected), std::string::npos) << texts[0];
    }
}

// What the sheet of a pop-up looked like while it was edited.
struct Seen {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int mouse_x = 0, mouse_y = 0;  // where the pop-up put the mouse
    std::vector<Wrx_Member> buttons;
    int extra_code = 0;  // a button with this code is added over the pop-up's corner
} seen;

void Look_At_Popup() {
    const Wrx_Sheet* s = Wrx_Sheet_Of(Current_Prop_Sheet());
    if (!s) return;
    seen.x1 = s->x1, seen.y1 = s->y1, seen.x2 = s->x2, seen.y2 = s->y2;
    seen.mouse_x = M_XPOS, seen.mouse_y = M_YPOS;
    seen.buttons.clear();
    for (const Wrx_Member& m : s->members)
        if (m.kind == Wrx_Member_Kind::Button) seen.buttons.push_back(m);
    if (seen.extra_code) {
        Add_Single_Button_to_PS(s->x1, s->y1, 1, seen.extra_code, 0, nullptr, 0);
        seen.extra_code = 0;
    }
}

TEST_F(Screen_Tools, ButtonRowIsAsWideAsItsButtonsOrItsTitle) {
    Define_Call_Allways_Function(Look_At_Popup);
    Activate_Call_Allways_Function(1);
    const char* comments[3] = {"eins", "zwei", "drei"};
    Image_Button_Popup popup;
    popup.start_x = popup.start_y = 5;
    popup.popup_x = 100;
    popup.popup_y = 80;
    popup.w = 20;
    popup.h = 20;
    popup.n = 3;
    popup.comments = comments;
    struct Case {
        const char* title;
        int width;
        int first_x;
    };
    // 3 x 20 + 2 x 5 + 16 = 86; a title of 120 pixels (ten M of 11 and an
    // m of 10) centres the buttons: (120 + 21 - 75) / 2 - 1 = 32.
    for (const Case& c : {Case{"ab", 86, 7}, Case{"MMMMMMMMMMm", 136, 32}}) {
        popup.title = c.title;
        Wrx_Script_Idle();
        Wrx_Script_Click(0, 0);  // outside the pop-up
        EXPECT_EQ(Image_Button_Row(popup), 99);
        EXPECT_EQ(seen.x2 - seen.x1, c.width) << c.title;
        ASSERT_EQ(seen.buttons.size(), 3u);
        EXPECT_EQ(seen.buttons[0].x1 - seen.x1, c.first_x);
        EXPECT_EQ(seen.buttons[2].x1 - seen.buttons[1].x1, 25);
        EXPECT_EQ(seen.buttons[1].comment, "zwei");
    }
}

TEST_F(Screen_Tools, PopupGivesTheButtonClickedAndMinusOneForCountPlusOne) {
    Define_Call_Allways_Function(Look_At_Popup);
    Activate_Call_Allways_Function(1);
    Image_Button_Popup popup;
    popup.popup_x = 100;
    popup.popup_y = 80;
    popup.title = "Wahl";
    popup.w = 30;
    popup.h = 20;
    popup.n = 2;
    // Button 2 of the row lies at x 7 + 35, y 16 + 12 from the corner.
    Wrx_Script_Idle();
    Wrx_Script_Click(100 + 42 + 5, 80 + 28 + 5);
    EXPECT_EQ(Image_Button_Row(popup), 2);

    seen.extra_code = 3;
    Wrx_Script_Idle();
    Wrx_Script_Click(101, 81);
    EXPECT_EQ(Image_Button_Row(popup), -1);

    // The column: buttons stacked at the right edge.
    Wrx_Script_Idle();
    Wrx_Script_Click(0, 0);
    EXPECT_EQ(Image_Button_Column(popup), 99);
    ASSERT_EQ(seen.buttons.size(), 2u);
    EXPECT_EQ(seen.buttons[0].x1 - seen.x1, seen.x2 - seen.x1 - 30 - 8);
    EXPECT_EQ(seen.buttons[1].y1 - seen.buttons[0].y1, 25);
    EXPECT_EQ(seen.y2 - seen.y1, 16 + 2 * 25 + 15);
}

TEST_F(Screen_Tools, EachPopupKindReopensWithTheMouseWhereItWasLeft) {
    Define_Call_Allways_Function(Look_At_Popup);
    Activate_Call_Allways_Function(1);
    Image_Button_Popup popup;
    popup.popup_x = 100;
    popup.popup_y = 80;
    popup.title = "Wahl";
    popup.w = 30;
    popup.h = 20;
    popup.n = 2;
    // Closed by clicks at (47, 33) into the row (its button 2) and at (3, 40)
    // into the column beside its buttons.  A click ends the edit when
    // pressed: its release is dropped before the next pop-up.
    Wrx_Script_Idle();
    Wrx_Script_Click(100 + 47, 80 + 33);
    EXPECT_EQ(Image_Button_Row(popup), 2);
    Wrx_Script_Clear();
    Wrx_Script_Idle();
    Wrx_Script_Click(100 + 3, 80 + 40);
    EXPECT_EQ(Image_Button_Column(popup), 99);

    popup.popup_x = 300;
    popup.popup_y = 200;
    for (bool row : {true, false}) {
        Wrx_Script_Clear();
        Wrx_Script_Idle();
        Wrx_Script_Click(0, 0);
        EXPECT_EQ(row ? Image_Button_Row(popup) : Image_Button_Column(popup), 99);
        EXPECT_EQ(seen.mouse_x, 300 + (row ? 47 : 3)) << row;
        EXPECT_EQ(seen.mouse_y, 200 + (row ? 33 : 40)) << row;
    }
}

TEST_F(Screen_Tools, ZoomDrawsSevenFramesTwiceInExclusiveOr) {
    Zoom_Rect_Animation(0, 0, 6, 6, 60, 30, 120, 90);
    const auto lines = Lines_With("pxLine");
    ASSERT_EQ(lines.size(), 7u * 8u);
    EXPECT_NE(lines.front().find("pxLine 0 0 6 0"), std::string::npos) << lines.front();
    EXPECT_NE(lines.front().find("xor"), std::string::npos) << lines.front();
    EXPECT_NE(lines[8].find("pxLine 10 5 25 5"), std::string::npos) << lines[8];
    EXPECT_NE(lines.back().find("60 90 60 30"), std::string::npos) << lines.back();
}

}  // namespace
