// Drawings on the current form (form.h) in world coordinates: lines,
// rectangles, circles, arcs, polylines, filled rectangles, discs, polygons
// and dimension lines, made as ordinary view-area nodes so that they scroll
// and redraw with the form.
//
// One transform for all forms takes a world point to form pixels:
//   X = x scale - offset x,  Y = y scale - offset y,
//   pixel x = sin(a) Y + cos(a) X,  pixel y = cos(a) Y - sin(a) X,
// pixels rounded half away from zero when nodes are made.  At start (and
// with offsets 0, angle 0, scale 1) it is the identity.  Lines are drawn in
// the form's text colour, fills in its background colour.
#pragma once

void Set_Form_Transform(double offset_x, double offset_y, double angle, double scale);
double Get_Form_Scale(void);
// In place, without rounding.
void Form_World_To_Pixel(double* x, double* y);
void Form_Pixel_To_World(double* x, double* y);
double Form_Pixel_Distance(double x1, double y1, double x2, double y2);
// Line nodes are made only while the flag is 1 (fills always).
void Set_Form_Line_Drawing(int flag);

void Add_Form_Line(double x1, double y1, double x2, double y2);
void Add_Form_Rectangle(double x1, double y1, double x2, double y2);
void Add_Form_Filled_Rect(double x1, double y1, double x2, double y2);
// n - 1 lines; one point gives a line of length 0.
void Add_Form_Polyline(int n, const double* xs, const double* ys);
void Add_Form_Circle(double x, double y, double r);  // 72 chords
// From a1 in 5-degree steps while below a2 (radians), at most a full turn.
void Add_Form_Arc(double x, double y, double r, double a1, double a2);
// Filled with rectangles inscribed in the circle.
void Add_Form_Disc(double x, double y, double r);
// Filled polygon.  The form keeps one polygon: every polygon box of a form
// draws the polygon added last.
void Add_Form_Polygon(int n, const double* xs, const double* ys);
// Dimension line from (x1, y1) to (x2, y2) with extension lines reaching d
// (pixels) to one side and 5 pixels to the other.  Mode 3 takes both points
// in form pixels, mode 1 only the x and mode 0 only the y coordinates; any
// other mode world coordinates.
void Add_Form_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double d);
