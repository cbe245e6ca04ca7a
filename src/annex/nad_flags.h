// Flags of the national annexes: cells of the flag picture NAD\EuroFlags.bmp
// under DATA, one cell of 25 x 19 pixels a flag index, row k from y = 19 k.
// Without DATA nothing is drawn.
#pragma once

inline constexpr int kNAD_Flag_Cell_Height = 19;
// The row that legacy flag indexes above 19 show.
inline constexpr int kNAD_Legacy_Flag_Fallback = 17;

// The flag of the active annex with its upper left corner at (x, y).
void Draw_NAD_Flag(int x, int y);
// The flag of the index pointed to at (x1, y1): the drawing function of the
// list rows of the selection sheet (a callback box of the view area).
void Draw_NAD_List_Flag(int x1, int y1, int x2, int y2, void* flag_index);
// The flag of a legacy annex index into the rectangle, drawn in `mode`.
void Draw_Legacy_NAD_Flag(int x1, int y1, int x2, int y2, int mode, int flag_index);
