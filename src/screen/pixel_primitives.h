// Pixel drawing primitives of the screen sketches: point turns and quarter
// arcs, filled and outlined shapes, and bolt symbols in side and end view.
//
// Coordinates are int pixels, x to the right and y downward.  Angles are
// radians counter-clockwise as on paper (a point right of the centre turned
// by a quarter turn lands straight above it), 0 pointing right; only the
// slotted hole takes degrees.  Every coordinate computed from reals goes
// through Round_To_Pixel on its own; halves and fractions of integer sizes
// are integer divisions truncated toward zero.
//
// Colours are Screen_Colors indexes.  A negative fill colour leaves out the
// fill; a negative width or line colour leaves out the outline (except where
// a primitive says otherwise).  Every primitive gives back the foreground
// colour it found.  A shape with a point beyond the screen range is not drawn.
//
// Orientation code of the axis-parallel bolt symbols: 0 head to the right,
// 1 up, 2 left, 3 down.  Outline switch: negative draws the outlines of
// shank, head, nut and bolt end in the fill colour (washers keep the line
// colour).  Sizes of the bolt symbols are pixels.
#pragma once

#include "printlist/screen_symbols.h"
#include "sketches/plot_primitives.h"

// ---- Point routines ---------------------------------------------------------
//
// The turn of the print-list sketches (Rotate_Point of plot_primitives.h),
// each result rounded to pixels; the sine and cosine of the angle itself,
// exact within 0.001 of a right angle.

void Rotate_Point(int cx, int cy, int* x, int* y, double angle);
void Rotate_Points(int cx, int cy, int* xs, int* ys, int n, double angle);
void Rotate_Quad(int cx, int cy, int* xs, int* ys, double angle);
// Three points on the quarter ellipse arc at the sixteenth turns k + 1 .. k + 3
// (clockwise from straight up); reversed for a negative direction.
void Quarter_Arc_Points(int cx, int cy, int rx, int ry, int* xs, int* ys, int k, int direction);
// n points at (k + j) (pi/2)/(n + 1), j = 1 .. n; reversed for a negative
// direction; n <= 0 writes nothing.
void Quarter_Arc_Points_N(int cx, int cy, int rx, int ry, int* xs, int* ys, int k, int n,
                          int direction);

// ---- Shapes -------------------------------------------------------------------

void Draw_Line(int x1, int y1, int x2, int y2, int colour, int width);
// Right triangle with legs a (toward -x) and b (toward +y) from (x, y),
// right angle below the corner (corner switch 0) or beside it, turned about
// (x, y); filled and outlined (1 pixel) whatever the colours.
void Draw_Right_Triangle(int x, int y, int a, int b, double angle, int corner, int fill_colour,
                         int line_colour);
void Draw_Quad(const int* xs, const int* ys, int fill_colour, int width, int line_colour);
void Draw_Hexagon(const int* xs, const int* ys, int fill_colour, int width, int line_colour);
// Outline 1 pixel wide whenever the line colour is 0 or more.
void Draw_Octagon(const int* xs, const int* ys, int fill_colour, int line_colour);
// At most Screen_Max_Corners points; more draw nothing.
void Draw_Polygon(int n, const int* xs, const int* ys, int fill_colour, int width, int line_colour);
void Draw_Outlined_Box(int x1, int y1, int x2, int y2, int fill_colour, int width, int line_colour);
// 16 corners, the first straight below the centre; radius <= 0 nothing.
void Draw_Circle_16(int cx, int cy, int r, int fill_colour, int width, int line_colour);
void Draw_Circle_16_If_Positive(int cx, int cy, int r, int fill_colour, int width, int line_colour);
// 6 corners, the first straight below the centre; radius <= 0 nothing.
void Draw_Regular_Hexagon(int cx, int cy, int r, int fill_colour, int width, int line_colour);
// Straight-edged wedge from the centre to the radius at start and start + sweep.
void Draw_Wedge(int cx, int cy, int r, double start, double sweep, int fill_colour, int width,
                int line_colour);
// Draw_Wedge over quadrant 0..3 (from q pi/2 over pi/2); others nothing.
void Draw_Quadrant_Wedge(int cx, int cy, int r, int quadrant, int fill_colour, int width,
                         int line_colour);
void Draw_Rotated_Box(int cx, int cy, int w, int h, double angle, int fill_colour, int line_width,
                      int line_colour);
// Oblong hole of radius r whose centres lie L apart, turned by angle_deg;
// nothing for r <= 0 or r > L.
void Draw_Slotted_Hole(int cx, int cy, int r, int L, double angle_deg, int fill_colour, int width,
                       int line_colour);

// ---- Bolt symbols ---------------------------------------------------------------

// Bolt end of width w and signed length len with a chamfered tip; along +y
// (codes 1 and 3) or -x (other codes) for a positive length.
void Draw_Bolt_Tip(int x, int y, int w, int len, int code, int fill_colour, int outline_switch,
                   int line_colour);
// Head or nut from the side: near chamfer, straight length a, far chamfer,
// width w; along -y (codes 1 and 3) or +x (other codes).
void Draw_Chamfered_Block(int x, int y, int a, int far_chamfer, int near_chamfer, int w, int code,
                          int fill_colour, int outline_switch, int line_colour);
void Draw_Chamfered_Block_Rotated(int x, int y, int a, int far_chamfer, int near_chamfer, int w,
                                  double angle, int fill_colour, int outline_switch,
                                  int line_colour);
// Bolt between the clamping faces (x1, y1) (right or upper) and (x2, y2).
void Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int shank_hw, int head_hw, int head_height,
                         int nut_height, int head_washer, int nut_washer, int washer_hw, int code,
                         int fill_colour, int outline_switch, int line_colour);
// Bolt with its head-side clamping face at (x, y) and grip length c, head
// toward the angle.
void Draw_Bolt_Side_View_Rotated(int x, int y, int c, int shank_hw, int head_hw, int head_height,
                                 int nut_height, int head_washer, int nut_washer, int washer_hw,
                                 double angle, int fill_colour, int outline_switch,
                                 int line_colour);
// Outer circle, hexagon and dashed inner circle seen along the axis.
void Draw_Bolt_End_View(int cx, int cy, int inner_r, int hexagon_r, int outer_r, int fill_colour,
                        int line_colour);
void Draw_Bolt_End_Outline(int cx, int cy, int inner_r, int hexagon_r, int outer_r, int width,
                           int line_colour);
