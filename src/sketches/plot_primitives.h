// Drawing primitives of the print-list sketches: polygons, rectangles,
// parallelograms, 16-corner circles, hexagons, slotted holes, weld and wedge
// triangles, weld and radius labels with their leaders, bolts in side view
// (axis-parallel and turned) and in end view, and the point rotations they
// share.
//
// Every primitive writes into the graphic block the caller has opened
// (printlist/oli_graphic.h) and brackets its output in an attribute scope
// (" 30" ... " 31"), so pen, colour, pattern and dash settings made inside do
// not outlast it.  Coordinates are drawing units (the callers pass mm);
// angles radians, except the slotted hole (degrees).
//
// Style arguments, alike in every primitive:
//   fill row      plot-style row of the fill colour; negative: no fill where
//                 the primitive says so
//   fill pattern  the viewer's pattern number (" 20  n")
//   pen           line width code " 4 n"; negative: no outline where stated
//   outline row   plot-style row of the outline; negative: no outline
#pragma once

// Most corners of a point list of the primitives.
inline constexpr int Plot_Max_Corners = 64;

// ---- Point rotation ---------------------------------------------------------
//
// A point turned by a about (cx, cy):
//   x' = cx + (x - cx) cos a + (y - cy) sin a
//   y' = cy - (x - cx) sin a + (y - cy) cos a
// Angles within 0.001 of 0, pi/2, pi and 3 pi/2 count as exactly that angle.
// Rotate_Point_Checked and Rotate_Points leave the points as they are for an
// angle within 0.001 of 0 or 2 pi.

void Rotate_Point(double* x, double* y, double cx, double cy, double angle);
void Rotate_Points4(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Points6(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Point_Checked(double* x, double* y, double cx, double cy, double angle);
void Rotate_Points(double cx, double cy, double* xs, double* ys, int n, double angle);

// The cosine and sine of a turn, for many points turned by one angle:
// Rotate_Point_Turned by Plot_Turn_Checked(a) moves a point exactly as
// Rotate_Point_Checked by a does.
struct Plot_Turn {
    double c;
    double s;
};
Plot_Turn Plot_Turn_Checked(double angle);
inline void Rotate_Point_Turned(double* x, double* y, double cx, double cy, Plot_Turn t) {
    const double dx = *x - cx, dy = *y - cy;
    *x = cx + dx * t.c + dy * t.s;
    *y = cy - dx * t.s + dy * t.c;
}

// ---- Polygons with styled edges -----------------------------------------------
//
// The fill (fill row >= 0) and then every edge, the last back to the first, as
// a styled line of its own (pen >= 0 and outline row >= 0).

// n <= 0 draws no edges.
void Plot_Polygon(int n, const double* xs, const double* ys, int fill_row, int fill_pattern,
                  int pen, int outline_row);
// A band of width w and height h along the line from point 1 to point 2.
void Plot_Parallelogram(double x1, double y1, double x2, double y2, double w, double h,
                        int fill_row, int fill_pattern, int pen, int outline_row);
void Plot_Rectangle(double x1, double y1, double x2, double y2, int fill_row, int fill_pattern,
                    int pen, int outline_row);
// n corners (1 to Plot_Max_Corners) on the circle of radius r, the first on
// the +y side.  A radius below 0.1 or a count out of range writes an empty
// scope.
void Plot_Regular_Polygon(double x, double y, double r, int n, int fill_row, int fill_pattern,
                          int pen, int outline_row);

// ---- Closed outlines --------------------------------------------------------------
//
// Fill (fill row >= 0, then pen 1), then the outline (outline row >= 0) with
// the pen and the outline colour, or with those in force for a negative pen.
// A radius below 0.1 writes an empty scope.

// 16 corners every 22.5 degrees, the first on the +y side.
void Plot_Circle16(int fill_row, int fill_pattern, int pen, double x, double y, double r,
                   int outline_row);
// 6 corners every 60 degrees, the first on the +y side.
void Plot_Hexagon(int fill_row, int fill_pattern, int pen, double x, double y, double r,
                  int outline_row);
// Plot_Circle16 for r > 0.1, else nothing at all.
void Plot_Circle(double x, double y, double r, int fill_row, int fill_pattern, int pen,
                 int outline_row);
// Slotted hole of radius r whose two centres lie L apart on a line through
// (x, y), turned by angle_deg; empty scope also for L < r - 0.01.
void Plot_Slot(double x, double y, double r, double L, double angle_deg, int fill_row,
               int fill_pattern, int pen, int outline_row);

// A filled rectangle w x h about (x, y) turned by angle; outlined with the
// pen in force when pen >= 0 and outline row >= 0.
void Plot_Rectangle_Rotated(double x, double y, double w, double h, double angle, int fill_row,
                            int fill_pattern, int pen, int outline_row);

// ---- Weld triangles ------------------------------------------------------------------

// The triangle of the chord of a circular sector (the cross-section of a
// fillet weld): centre, (cx + r cos s, cy - r sin s) and the same at
// s + sweep; filled with pattern 64 (in the colour in force for a negative
// fill row), edges styled.  Nothing for r < 0.001.
void Plot_Arc_Sector(double cx, double cy, double r, double start, double sweep, int fill_row,
                     int pen, int outline_row);
// The right isosceles triangle with legs r in quadrant 0 (+x/-y), 1 (-x/-y),
// 2 (-x/+y) or 3 (+x/+y) of the centre; nothing for another quadrant.
void Plot_Quarter_Sector(double cx, double cy, double r, int quadrant, int fill_row, int pen,
                         int outline_row);
// Wedge with its corner at (x, y), legs a along x and b along y into the
// quadrant's side, turned by angle about the corner; edges with pen 1.
void Plot_Corner_Triangle(int quadrant, int fill_row, int outline_row, double x, double y, double a,
                          double b, double angle);

// ---- Labels with leaders --------------------------------------------------------------
//
// Tip (x, y); s the drawing units per paper centimetre, so s/10 is one paper
// millimetre.  Direction 0 knee down right, 1 down left, 2 up left, 3 up
// right; another direction draws nothing.  The label "a<throat>" stands at the
// knee; with pen >= 0 a reference line and the fillet weld symbol (one
// triangle, two for the double fillet) end the leader.

void Plot_Weld_Leader1(double x, double y, double a, int direction, double s, int fill_row, int pen,
                       int outline_row);
void Plot_Weld_Leader2(double x, double y, double a, int direction, double s, int fill_row, int pen,
                       int outline_row);
// "r<radius>" at the knee, its leader in the outline row with pen 1.
void Plot_Radius_Label(double x, double y, double r, int direction, double s, int unused_1,
                       int unused_2, int outline_row);

// ---- Bolts --------------------------------------------------------------------------
//
// rs half the shank diameter, rh half the width of head and nut, hh head
// height, hn nut height, t1 and t2 the washers at head and nut, rw half the
// washer width.  Outline switch v >= 0: outlines black and washers brown;
// v < 0: both in the fill row.  Bolt parts are always filled (a negative fill
// row keeps the colour in force).

// Hexagon head or nut from the side: base chamfer a3, straight length a1 and
// far chamfer a2 along +x from (x, y) for orientations 0 and 2, along -y for
// 1 and 3; width w, chamfer width w/12.
void Plot_Hex_Side(int orientation, int fill_row, int fill_pattern, double x, double y, double a1,
                   double a2, double a3, double w, int v);
// The same shape along +x, chamfer width trunc(w/12), turned by angle.
void Plot_Hex_Side_Rotated(int fill_row, int fill_pattern, int v, double x, double y, double a1,
                           double a2, double a3, double w, double angle);
// The bolt end beyond the nut: diameter d, length p with a chamfer 0.15 d
// beyond it; along +y for p > 0 when the orientation is odd, along -x for
// p > 0 when it is even.
void Plot_Bolt_Tip(int orientation, int fill_row, int fill_pattern, double x, double y, double d,
                   double p, int v);

// Bolt through the clamping faces P1 and P2.  Orientation 0: head at P1
// pointing +x, nut at P2 pointing -x; 1: head at P1 -y, nut at P2 +y; 2: head
// at P2 -x, nut at P1 +x; 3: head at P2 +y, nut at P1 -y.
void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double rs, double rh,
                         double hh, double hn, double t1, double t2, double rw, int orientation,
                         int fill_row, int fill_pattern, int v);
// The orientation-0 bolt with P1 = (x0, y0) and P2 = (x0 - len, y0), turned
// by angle about P1.
void Plot_Bolt_Side_View_Rotated(double x0, double y0, double len, double rs, double rh, double hh,
                                 double hn, double t1, double t2, double rw, double angle,
                                 int fill_row, int fill_pattern, int v);
// Washer, hexagon and the dashed shank circle seen along the axis, each when
// its radius exceeds 0.1.
void Plot_Bolt_End_View(double x, double y, double r_bolt, double r_hex, double r_washer,
                        int hexagon_row, int hexagon_pattern, int row, int pen);
// Outlines only: circle r3, hexagon r2, circle r1.
void Plot_Bolt_End_Outline(double x, double y, double r1, double r2, double r3, int pen,
                           int outline_row);

// ---- Lines written by the primitives ----------------------------------------------------

// " 38 0   0": solid lines from here on.
void Plot_Solid_Line();
// The print writer's extended codes switched on (1) or off (0): while on,
// every scope also writes " 52"/" 53" and the colour lines are written.  The
// sketches switch them on at their start.
void Oli_Set_Scope_Markers(int on);
