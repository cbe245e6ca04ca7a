// Stored print positions and the inline line and box commands of table rows.
//
// The layout library can remember the current vertical print position under
// an index and return to it, so that a writer can draw a frame first and
// fill it afterwards; ten such indexes are handed out as slots 0 to 9.
// Heights: a line is 0.38 cm, a small line 0.286 cm.
#pragma once

#include <cstdio>

inline constexpr int Oli_Y_Slot_Count = 10;
inline constexpr double Oli_Line_Height = 0.38;
inline constexpr double Oli_Small_Line_Height = 0.286;

// Stores the position in the first free slot and returns it; -1 without a
// file or when all ten are taken.
int Oli_Store_Y_Slot(FILE* file);
// Back to the position of a taken slot, which becomes free.
void Oli_Restore_Y_Slot(FILE* file, int slot);
// Back to the position of a taken slot, which stays taken.
void Oli_Restore_Y_Slot_Keep(FILE* file, int slot);
void Oli_Free_Y_Slot(int slot);
void Oli_Free_Y_Slots();

void Oli_Move_Lines(FILE* file, double n);
void Oli_Reserve_Lines(FILE* file, double n);
void Oli_Reserve_Small_Lines(FILE* file, double n);
void Oli_Y_Position_Mode4(FILE* file);
void Oli_Move_Cm(FILE* file, double cm);

// Inline commands (y values clamped to 0..1):
// " ╬{╬L 0 x1 x2 y1 y2 } "
void Oli_Inline_Line(FILE* file, double x1, double x2, double y1, double y2);
// " ╬{╬L 0 -1 -1 y y }": a line across the row.
void Oli_Inline_Row_Line(FILE* file, double y);
// Two lines across the row at y - 0.1 and y + 0.1.
void Oli_Inline_Double_Line(FILE* file, double y);
// " ╬{╬R p x1 x2 ymin ymax } ": box p (above 64: 0), plus 3840 for variant
// not 0.
void Oli_Inline_Box(FILE* file, int variant, int p, double x1, double x2, double y1, double y2);
// " ╬{╬R p -1 -1 -1 -1} ": a box across the row.
void Oli_Inline_Row_Box(FILE* file, int variant, int p);
