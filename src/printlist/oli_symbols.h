// Symbols of structural drawings in the print-list graphics: coordinate axes
// of a cross-section, a single axis arrow, level and water-level marks, the
// support symbol with roller line and hinge, the hatched ground line and a
// bold text.  Each symbol but the bold text draws inside its own attribute
// scope and leaves the drawing state as it found it.
//
// Coordinates are window units of the open graphic block; sizes are
// centimetres on paper; angles radians unless named degrees.  Filled
// triangles are drawn only while filling is on; every fill line then becomes
// " 20  0".  The level and support symbols follow the window's directions:
// they mirror with an x running backwards or a y running downwards.
#pragma once

// Two labelled arrows of length size at (x, y): the first along the angle,
// the second turned by +90 degrees (the sketches label them "z" and "y").
void Oli_Labelled_Marker(double x, double y, const char* label_1, const char* label_2, double size,
                         double angle);
// One labelled axis arrow with a cross stroke at its foot.
void Oli_Axis_Arrow(double x, double y, double size, double angle, const char* label);
// Level triangle standing on its tip at (x, y), the level line of the given
// length to the right, the level text above and a note; fill is the pattern.
void Oli_Level_Mark(double x, double y, double length, const char* level_text,
                    const char* note_text, int fill, double size);
void Oli_Level_Triangle(double x, double y, const char* text, int filled, double size);
// Filled level triangle with two lines under its tip.
void Oli_Water_Level_Mark(double x, double y, const char* text, double size);
// Support triangle with its tip at (x, y), turned clockwise by angle_deg;
// base_line adds the line of a roller support, hinge the hinge circle; fill
// is the pattern of the triangle.
void Oli_Support_Symbol(double x, double y, double angle_deg, int fill, int hinge, int base_line,
                        double size);
// Ground line with six slanted hatch strokes, turned clockwise by angle_deg.
void Oli_Ground_Hatch(double x, double y, double angle_deg, double size);
// The text four times, a hundredth of a centimetre apart.
void Oli_Text_Bold(double x, double y, const char* text);
