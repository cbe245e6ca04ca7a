// Colours, fill patterns and dash patterns of the print-list drawings, and
// the plot-style table of colour rows that every print-list drawing fills
// before it draws.
//
// Graphic codes written here (into the current graphic block):
//   "50 r g b"       drawing colour, lightened by its percentage
//   "51 r g b"       second colour
//   " 20  n"         fill pattern 0 to 64 of the following filled shapes
//   " 38 k d g .. 0" dash pattern (k = 0 and the pattern " " for solid)
//   "61" "62 n" "59" " 20  n" "60"   pattern block
//
// A packed colour is one int 0x00BBGGRR.
#pragma once

#include <cstdio>

// ---- Plot-style table ---------------------------------------------------------

inline constexpr int Plot_Style_Rows = 30;

// 30 colour rows {r, g, b} of the print-list drawings; -1 marks an unset
// value, and a row is usable when none of its values is negative.
extern int Plot_Style_Table[Plot_Style_Rows][3];

// Row numbers of the named colours (set by Init_Plot_Styles); drawing code
// passes these instead of literal rows.
extern int Style_Black, Style_White, Style_Grey, Style_Light_Red, Style_Red, Style_Light_Blue,
    Style_Blue, Style_Dark_Blue, Style_Light_Green, Style_Dark_Green, Style_Green,
    Style_Light_Yellow, Style_Yellow, Style_Brown, Style_Olive, Style_Light_Grey, Style_Slate,
    Style_Pale_Grey, Style_Near_White, Style_Purple, Style_Crimson;
// Fill patterns of the drawings: 34, 43, 26, 59.
extern int Style_Pattern_A, Style_Pattern_B, Style_Pattern_C, Style_Pattern_D;
// Two role indexes (1 and 0) kept for Plot_Set_Default_Roles.
extern int Style_Role_First, Style_Role_Second;

// Fills the table (rows 0 to 20 named, 21 to 28 unset, row 29 untouched),
// the named rows, the patterns and the role indexes.
void Init_Plot_Styles();
void Plot_Set_Default_Roles(int first, int second);
// Copies a usable row 0 to 29 and returns 0; otherwise zeros and 1.
int Plot_Get_Style_Rgb(int row, int* r, int* g, int* b);
// Sets the drawing colour to a usable row (Oli_Colour_Rgb); else nothing.
void Plot_Set_Style_Color(int row);

// Magnitude that Round_To_Pixel gives for a value it cannot convert; far
// beyond any screen, so that a shape with such a point is not drawn, and
// small enough that sums of a few such terms stay within int.
inline constexpr int Pixel_Out_Of_Range = 1 << 28;
// sign(x) int(|x| + 5/9): drawing coordinates to pixels, degrees to steps.
// A value that is not finite or not below Pixel_Out_Of_Range in magnitude
// gives +-Pixel_Out_Of_Range (NaN the positive one).
int Round_To_Pixel(double x);
// Exactly 0, 1 or -1 within 0.001 of them; else x.
double Snap_Unit_Value(double x);

// Field slots of the input page being built: 1000 ints and a running index.
inline constexpr int Page_Field_Slot_Count = 1000;
extern int Page_Field_Slots[Page_Field_Slot_Count];
extern int Page_Field_Index;
// Zeros the slots, index -1; returns 0.
int Reset_Page_Fields();

// ---- Colours -----------------------------------------------------------------

// r, g, b lightened by p percent in HSL space (p < 0 darkens); each result
// limited to 0 .. 255.
void Oli_Lighten_Rgb(int r, int g, int b, double p, int* out_r, int* out_g, int* out_b);

void Oli_Colour_Rgb(int r, int g, int b);
void Oli_Colour_Packed(int packed);
void Oli_Colour_Lighten(double p);
void Oli_Second_Colour_Rgb(int r, int g, int b);
void Oli_Second_Colour_Packed(int packed);
void Oli_Colour_From_Second(double p);

// Each limited to 0 .. 255; r + 256 g + 65536 b.
int Oli_Rgb_Pack(int r, int g, int b);
void Oli_Rgb_Unpack(int packed, int* r, int* g, int* b);

// ---- Patterns ------------------------------------------------------------------

void Oli_Fill_Pattern(int n);
// Line type 0 (solid) to 4; any other value solid.
void Oli_Dash_Pattern(unsigned type);
void Oli_Code_61();
void Oli_Code_59();
void Oli_Code_60();
void Oli_Pattern_Fill(int pattern, int fill);

// The sample sheet of the 65 fill patterns: a bold line and a graphic block.
void Oli_Fill_Pattern_Sheet(FILE* f);

// Shows a print list: the environment's viewer call (base directory, path).
using Oli_Viewer = int (*)(const char* base_dir, const char* path);
// Installed by the program shell at start-up; none: sheets are written only.
void Oli_Set_Viewer(Oli_Viewer viewer);
// Writes the sample sheet to a new temporary file and shows it.  0 when the
// file cannot be created; else the viewer's result (1 without a viewer).
int Oli_Show_Fill_Patterns();
