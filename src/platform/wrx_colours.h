// Colour indexes of the environment's pixel graphics, headless.
//
// The stand-in canvas is true colour: a colour index is the packed value
// r + 256 g + 65536 b, so the nearest colour of the palette is the colour
// itself (components limited to 0..255).  The environment's own colours
// (window background, panels …) are a small fixed table.
#pragma once

inline constexpr int BLACK_CI = 0x000000;
inline constexpr int WHITE_CI = 0xFFFFFF;

// Environment colour numbers that GetWRXColor knows.
inline constexpr int WRX_Color_Window = -1;  // window background
inline constexpr int WRX_Color_Panel = -21;  // panels and sheets
// State colours of screen texts: a passive (grey) and a marked (dark blue) state.
inline constexpr int WRX_Color_State_Passive = -6;
inline constexpr int WRX_Color_State_Marked = -9;

int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);
// Components of a colour index.
void pxQCR(int color_index, int* r, int* g, int* b);
// The colour index of an environment colour number; unknown numbers give
// the window background.
int GetWRXColor(int number);
