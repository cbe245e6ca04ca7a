// Attribute lines of the symbol writers (dimension lines, markers, section
// lines, force arrows, styled shapes), written into the current graphic block
// (oli_graphic.h) like every other graphic code:
//
//   " 4 n"      pen number of what follows
//   " 6 v"      size value of the following lines (0.015 to 0.035 here)
//   " 8 n"      set before dimension and load texts (6, one writer 0)
//   " 13 h"     text height in paper units
//   " 16 v"     size value of the level note
#pragma once

void Oli_Pen_Code(int pen);
void Oli_Size_Code(double value);
void Oli_Code_8(int value);
void Oli_Text_Height(double height);
void Oli_Code_16(double value);
