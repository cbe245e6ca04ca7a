// Small drawing steps shared by the component sketches (internal to the
// sketches library).
#pragma once

#include "sketches/component_sketch.h"
#include "sketches/profile_plot.h"

struct Steel_Profile;

namespace sketch {

// Dashed lines (" 38 2 0.1 0.1 0") until Solid().
void Dashed();
void Solid();
// The pen line " 4 n".
void Pen(int pen);
// A visible edge: black, pen 1.
void Edge(double x1, double y1, double x2, double y2);
// A filled rectangle without outline.
void Fill(double x1, double y1, double x2, double y2, const Sketch_Part_Style& style);
void Fill(double x1, double y1, double x2, double y2, int row, int pattern);
// A polygon filled in the row and pattern, without outline; black after it.
void Fill_Polygon(int n, double* xs, double* ys, int row, int pattern);
// A dimension line with text size 0.1 (the colour in force).
void Dim(double x1, double y1, double x2, double y2, int placement = 2);
// Force arrows from here on: the row's colour and pen 3.
void Force_Colour(int row);
// Back to black.
void Black();
// A parametrised, rolled profile of the type with d1 .. d4 and the root
// radius, its section values computed.
void Make_Profile(Steel_Profile* p, int type, double d1, double d2, double d3, double d4, double r);

// Plot parameters of a profile at (x, y) with the scale, the fill row, pen 1
// and a black outline; nothing else set.
Profile_Plot_Params Profile_Params(const Steel_Profile* p, double x, double y, double S,
                                   int fill_row);

inline constexpr double kSqrt2 = 1.4142135623730951;

}  // namespace sketch

namespace sketch {

// A force arrow without label and its label alone 0.2 S beyond the tip,
// on the side the shaft runs to.
void Arrow_X_Labelled(double x, double y, double L, double S, const char* label);
// The two red, labelled arrows of the tension pulling a sketch apart, L
// long: from x_left to the left and from x_right to the right, at y;
// black again after them.
void Tension_Arrows(double x_left, double x_right, double y, double L, double S, const char* label);

// The bolt of a bending sketch in side view between the head-side face x1
// and the nut-side face x2 at y.
void Bolt_Side(const Bolt& bolt, double x1, double x2, double y);
// The washer under the head: only bolts with the large wrench width have one.
double Head_Washer(const Bolt& bolt);
// The bolt's size text ("M20") at (x, y) with the alignment; nothing for a
// bolt of user dimensions.
void Bolt_Size_Label(const Bolt& bolt, double x, double y, int vertical, int horizontal);

}  // namespace sketch
