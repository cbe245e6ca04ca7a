// Section models drawn into a pixel rectangle of the current window: every
// plate strip a filled polygon with its outline, scaled to fit with its
// aspect kept, starting at the left and top edges, with the ruler
// (platform/lineal.h) around the drawing.  On the screen the section's y
// axis points to the left and its z axis downwards.
//
// Every drawing sets the ruler transform that the four ruler callbacks read
// while the ruler is drawn; a drawing and its ruler must not be interleaved
// with another drawing.
#pragma once

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_database.h"

// The marker that gives a colour of the screen style its default.
inline constexpr int SCREEN_STYLE_DEFAULT = 0x40000000;

// Fill and line colour, ruler switch (0 off) and the two ruler colours;
// defaults: fill (129, 157, 186), line black, ruler (237, 228, 203) and
// (168, 137, 57), ruler on.
void Set_Line_Model_Screen_Style(int fill_colour, int line_colour, int ruler, int ruler_colour_1,
                                 int ruler_colour_2);
// Nothing for no model or a model without extent (the ruler transform is
// then left as it was).
void Draw_Line_Model_Screen(Line_Model* model, int left, int top, int right, int bottom);
// A catalogue profile by name; round bars as by Draw_Bar_Profile_Screen.
void Draw_Profile_Screen(const char* name, int left, int top, int right, int bottom);
// A flat bar ('F', width value 1, height value 0) or a round bar ('O', 60
// points on the circle of diameter value 0); other families or a zero size
// draw nothing.
void Draw_Bar_Profile_Screen(const ProfilData_Record* profile, int left, int top, int right,
                             int bottom);

// Ruler callbacks: section y and z to pixels (truncated) and back.
int Ruler_Y_To_Pixel(float y);
int Ruler_Z_To_Pixel(float z);
double Ruler_Pixel_To_Y(int x);
double Ruler_Pixel_To_Z(int y);
