/*
 * Checks the screen colour table against the nearest palette entries and the values of
 * GetWRXColor, then the scaling of a packed colour's lightness. The table is shared state: the
 * first test changes the panel colour and fills the table again, which must undo the change.
 */
#include <gtest/gtest.h>

#include "platform/wrx_colours.h"
#include "printlist/oli_colours.h"
#include "printlist/screen_colours.h"

namespace {

TEST(ScreenColours, FilledFromThePalette) {
    Init_Screen_Colors();
    EXPECT_EQ(Screen_Colors.Color_Black, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Screen_Colors.Color_Blue, Nearest_RGB_Color(4, 2, 252));
    EXPECT_EQ(Screen_Colors.Color_Pale_Olive, Nearest_RGB_Color(228, 228, 196));
    EXPECT_EQ(Screen_Colors.Color_Window, GetWRXColor(-1));
    EXPECT_EQ(Screen_Colors.Font_Bold_Alt, 69633);
    Screen_Set_Panel_Colour(Screen_Colors.Color_Red);
    EXPECT_EQ(Screen_Colors.Color_Panel, Nearest_RGB_Color(255, 0, 0));
    Init_Screen_Colors();
    EXPECT_EQ(Screen_Colors.Color_Panel, GetWRXColor(-21));
}

TEST(ScreenColours, LighterAndDarkerScaleTheLightness) {
    // (200, 100, 50): lightness 0.49; by 50 % to 0.735 and 0.245.
    const int packed = Oli_Rgb_Pack(200, 100, 50);
    int r, g, b;
    // Hue and saturation stay, so green keeps its third of the spread between blue and red: 147 +
    // 81 / 3 = 174.
    pxQCR(Oli_Screen_Colour_Lighter(packed, 50), &r, &g, &b);
    EXPECT_EQ(r, 228);
    EXPECT_EQ(g, 174);
    EXPECT_EQ(b, 147);
    pxQCR(Oli_Screen_Colour_Darker(packed, 50), &r, &g, &b);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 50);
    EXPECT_EQ(b, 25);
    // White already has lightness 1, so red must stay at 255 instead of running past it.
    pxQCR(Oli_Screen_Colour_Lighter(Oli_Rgb_Pack(255, 255, 255), 50), &r, &g, &b);
    EXPECT_EQ(r, 255);
}

}  // namespace
