// Screen colours and font codes shared by every page, dialog and screen
// sketch: colour indexes of the environment's palette, filled once at start.
#pragma once

struct Screen_Color_Set {
    int Enabled_Always, Enabled_Never;
    int Font_Normal, Font_Alt, Font_Bold, Font_Bold_Alt;
    int Color_Black, Color_White;
    int Color_Grey_130, Color_Grey_160, Color_Grey_180, Color_Grey_192, Color_Grey_224,
        Color_Grey_233;
    int Color_Panel, Color_Window;
    int Color_Brown, Color_Brown_2;
    int Color_Blue;
    int Color_Red, Color_Dark_Red, Color_Dusky_Red, Color_Light_Red;
    int Color_Green, Color_Mid_Green;
    int Color_Orange;
    int Color_Pale_Blue, Color_Pale_Blue_2, Color_Grey_Blue;
    int Color_Pale_Green, Color_Pale_Green_2, Color_Pale_Green_3;
    int Color_Pale_Orange, Color_Pale_Orange_2;
    int Color_Pale_Red, Color_Pale_Red_2;
    int Color_Pale_Yellow, Color_Pale_Olive;
};

extern Screen_Color_Set Screen_Colors;

void Init_Screen_Colors();
void Screen_Set_Panel_Colour(int color_index);

// A packed colour (r + 256 g + 65536 b) with its HSL lightness scaled by
// 1 + p/100 (lighter) or 1 - p/100 (darker), as a palette colour index.
int Oli_Screen_Colour_Lighter(int packed, double p);
int Oli_Screen_Colour_Darker(int packed, double p);
