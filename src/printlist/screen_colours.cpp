/*
 * Fills the one shared set of palette indexes and font codes, and turns packed colours into
 * lighter or darker palette indexes. RGB values pass through Nearest_RGB_Color, so the colour
 * fields hold indexes and not packed colours. Until Init_Screen_Colors has run every field is 0,
 * so it must come before any drawing that reads the set.
 */
#include "printlist/screen_colours.h"

#include "platform/wrx_colours.h"
#include "printlist/oli_colours.h"

Screen_Color_Set Screen_Colors{};

void Init_Screen_Colors() {
    Screen_Color_Set& s = Screen_Colors;
    auto rgb = [](int r, int g, int b) { return Nearest_RGB_Color(r, g, b); };
    s.Enabled_Always = 1;
    s.Enabled_Never = 0;
    s.Font_Normal = 4096;
    s.Font_Alt = 4098;
    s.Font_Bold = 0x11000;
    s.Font_Bold_Alt = 0x11001;
    s.Color_Black = rgb(0, 0, 0);
    s.Color_White = rgb(255, 255, 255);
    s.Color_Grey_130 = rgb(130, 130, 130);
    s.Color_Grey_160 = rgb(160, 160, 160);
    s.Color_Grey_180 = rgb(180, 180, 180);
    s.Color_Grey_192 = rgb(192, 192, 192);
    s.Color_Grey_224 = rgb(224, 224, 224);
    s.Color_Grey_233 = rgb(233, 233, 233);
    s.Color_Panel = GetWRXColor(-21);
    s.Color_Window = GetWRXColor(-1);
    s.Color_Brown = s.Color_Brown_2 = rgb(128, 64, 0);
    s.Color_Blue = rgb(4, 2, 252);
    s.Color_Red = rgb(255, 0, 0);
    s.Color_Dark_Red = rgb(170, 0, 0);
    s.Color_Dusky_Red = rgb(177, 99, 99);
    s.Color_Light_Red = rgb(255, 100, 100);
    s.Color_Green = rgb(0, 128, 0);
    s.Color_Mid_Green = rgb(125, 172, 125);
    s.Color_Orange = rgb(255, 128, 0);
    s.Color_Pale_Blue = rgb(213, 213, 255);
    s.Color_Pale_Blue_2 = rgb(196, 196, 255);
    s.Color_Grey_Blue = rgb(192, 192, 214);
    s.Color_Pale_Green = rgb(196, 217, 196);
    s.Color_Pale_Green_2 = rgb(219, 232, 219);
    s.Color_Pale_Green_3 = rgb(230, 238, 230);
    s.Color_Pale_Orange = rgb(255, 231, 206);
    s.Color_Pale_Orange_2 = rgb(255, 219, 183);
    s.Color_Pale_Red = rgb(255, 196, 196);
    s.Color_Pale_Red_2 = rgb(255, 231, 231);
    s.Color_Pale_Yellow = rgb(255, 255, 196);
    s.Color_Pale_Olive = rgb(228, 228, 196);
}

// Call it after Init_Screen_Colors, which sets Color_Panel itself and would overwrite an index
// stored here earlier.
void Screen_Set_Panel_Colour(int color_index) {
    Screen_Colors.Color_Panel = color_index;
}

namespace {

// p is signed: 20 arrives as 20 from the lighter call and as -20 from the darker one, so a
// negative p reverses either. The result is a palette index and cannot be passed in again as
// packed.
int Scaled_Lightness(int packed, double p) {
    int r, g, b;
    Oli_Rgb_Unpack(packed, &r, &g, &b);
    Oli_Lighten_Rgb(r, g, b, p, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

}  // namespace

int Oli_Screen_Colour_Lighter(int packed, double p) {
    return Scaled_Lightness(packed, p);
}

int Oli_Screen_Colour_Darker(int packed, double p) {
    return Scaled_Lightness(packed, -p);
}
