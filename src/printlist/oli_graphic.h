// Graphic blocks of the print list and the one drawing state.
//
// A drawing in the print list is a graphic block:
//
//   "#SHOWGRAFIC"
//   " f1 f2 f3" and the present caption lines 1 to 3 (" text" each)
//   " f4 f5 f6" and the present caption lines 4 to 6
//   "-1"
//   "x1 x2 y1 y2"                  the window on paper (note the order)
//   one line per graphic code      (oli_shapes.h, oli_colours.h)
//   " -1"
//
// Every writer takes drawing coordinates.  A point is turned about (0, 0) by
// the drawing's rotation (x' = cos a x + sin a y, y' = -sin a x + cos a y)
// and written as x' scale_x, y' scale_y.  Sizes of symbols and texts are
// centimetres on paper; Oli_Paper_To_Drawing turns them into drawing units.
//
// While the plot file of the plan tool is open (foundation/plotfile.h) every
// line, filled area and text is mirrored into it, unscaled, with y replaced by
// y1 + y2 - y when the window's y runs downwards.  The plot-file writer owns
// the running entity and point numbers of those mirror lines.
//
// All graphic codes go through Fprintf_If_Open: with no output file a drawing
// is computed silently.
#pragma once

#include <algorithm>
#include <cstdio>

#include "foundation/plotfile.h"

// A colour of the drawing with the percentage by which it is lightened when
// written (oli_colours.h).
struct Oli_Colour {
    int r = 0;
    int g = 0;
    int b = 0;
    double percent = 0.0;
};

// The one drawing state of the program.
struct Oli_Grafic_State {
    FILE* out = nullptr;        // receives the graphic codes; NULL swallows them
    FILE* saved_out = nullptr;  // one remembered output (Oli_Redirect_Output)
    double scale_x = 0.0;       // drawing units to paper, per axis
    double scale_y = 0.0;
    double scale_max = 0.0;       // larger of the two scales
    double rotation = 0.0;        // radians
    double text_angle = 0.0;      // radians (Oli_Set_Text_Angle)
    double direction_sign = 1.0;  // -1 when exactly one window axis runs backwards
    int x_direction = 0;          // 1 when the window's x2 > x1, else 3
    int y_mode = 0;               // 2 when y1 >= y2 (plot y mirrored), else 0
    int y_down = 0;               // 1 when y1 >= y2, else 0
    double y_mirror_sum = 0.0;    // y1 + y2 of the window
    double bbox_min_x = 1e100;    // everything drawn, before turning and scaling;
    double bbox_min_y = 1e100;    // empty while min > max
    double bbox_max_x = -1e100;
    double bbox_max_y = -1e100;
    int filling_on = 1;         // 0: every fill pattern 0, filled polygons left out
    int extended_codes_on = 1;  // 0: no " 52"/" 53", colours, codes 59 to 62
    int format_version = 338;   // above 334: headings and texts as paragraphs
    int dimension_style = 0;    // bits read by the dimension-line writer
    int dimension_mode = 1;
    int dimension_text_flag = 0;  // cleared by every Oli_Grafic_Begin
    int grafic_open = 1;          // while non-zero Oli_Grafic_End closes the block
    Plot_Style saved_plot;        // plot style saved by Oli_Scope_Begin
    double saved_rotation = 0.0;
    double saved_text_angle = 0.0;
    Oli_Colour colour;         // drawing colour (code 50)
    Oli_Colour second_colour;  // second colour (code 51)
    int pattern_62 = 0;        // last pattern of Oli_Pattern_Fill
};

extern Oli_Grafic_State Oli_Grafic;

// Caption lines 1 to 3 above the drawing, 4 to 6 below it; a line is present
// when its first byte is not zero.
struct Oli_Grafic_Captions {
    char line[6][80];
};

// ---- Blocks -----------------------------------------------------------------

// Starts a block on out for the window (x1, y1)-(x2, y2) in drawing units
// with the scales and the rotation (radians); captions may be NULL.  A turned
// window is replaced by the box of its turned corners, in the given
// directions.  The caller has closed any open paragraph block.
void Oli_Grafic_Begin(FILE* out, double x1, double y1, double x2, double y2, double scale_x,
                      double scale_y, double rotation, const Oli_Grafic_Captions* captions);
void Oli_Grafic_Begin_Uniform(FILE* out, double x1, double y1, double x2, double y2, double scale,
                              double rotation, const Oli_Grafic_Captions* captions);
// " -1" while grafic_open is set.
void Oli_Grafic_End();

// Attribute scope " 30" ... " 31" (" 52"/" 53" with the extended codes);
// saves and restores rotation, text angle and, while a plot is open, the
// plot style.  One save slot: an inner scope overwrites the outer save.
void Oli_Scope_Begin();
void Oli_Scope_End();

// ---- Switches ---------------------------------------------------------------

void Oli_Set_Filling(int on);
void Oli_Set_Extended_Codes(int on);
int Oli_Get_Extended_Codes();
void Oli_Set_Format_Version(int version);
int Oli_Get_Format_Version();
void Oli_Set_Dimension_Style(int bits);
void Oli_Dimension_Mode_Off();
void Oli_Dimension_Mode_On();
// Text angle in radians, times the direction sign; above 2 pi brought into
// (0, 2 pi], negative angles kept.
void Oli_Set_Text_Angle(double angle);
double Oli_Get_Text_Angle();

// ---- Conversions and output -------------------------------------------------

// A paper length (cm) in drawing units along x and y.
void Oli_Paper_To_Drawing(double length, double* dx, double* dy);
// A drawing point on paper (turned and scaled); either output may be NULL.
void Oli_Point_To_Paper(double x, double y, double* px, double* py);
// out is remembered and replaced by f (one level); Oli_Restore_Output back.
void Oli_Redirect_Output(FILE* f);
void Oli_Restore_Output();

void Oli_Reset_Bounding_Box();
void Oli_Get_Bounding_Box(double* min_x, double* min_y, double* max_x, double* max_y);
// Grows the bounding box by a point in drawing units (every point of a
// drawing: in line).
inline void Oli_Grow_Bounding_Box(double x, double y) {
    Oli_Grafic_State& g = Oli_Grafic;
    g.bbox_min_x = std::min(g.bbox_min_x, x);
    g.bbox_min_y = std::min(g.bbox_min_y, y);
    g.bbox_max_x = std::max(g.bbox_max_x, x);
    g.bbox_max_y = std::max(g.bbox_max_y, y);
}

// Index of the first scale 1:denominators[i] at which a drawing of
// draw_w x draw_h fits into area_w x area_h; -1 with a message when none does.
int Oli_Choose_Scale_Index(double area_w, double area_h, double draw_w, double draw_h, int n,
                           const double* denominators);

// ---- Helpers of the graphic writers -----------------------------------------

// Turns points in place by the drawing rotation (back: by its negative).
void Oli_Turn_Points(double* xs, double* ys, int n);
void Oli_Turn_Points_Back(double* xs, double* ys, int n);
// One point; at the rotation +0 or -0 of nearly every drawing the turn's
// sums x + a y and y - a x in line, as Oli_Turn_Points forms them.
inline void Oli_Turn_Point(double* x, double* y) {
    const double a = Oli_Grafic.rotation;
    if (a != 0.0) return Oli_Turn_Points(x, y, 1);
    const double px = *x, py = *y;
    *x = px + a * py;
    *y = py - a * px;
}
// Plot y of a turned point: mirrored when the window's y runs downwards.
inline double Oli_Plot_Y(double y) {
    return Oli_Grafic.y_mode == 2 ? Oli_Grafic.y_mirror_sum - y : y;
}

// Alignment of a text: the code of the graphic codes 9 and 10
// (200 + horizontal + vertical part) and the plot file's alignment 1 to 9,
// from a vertical kind (0, 4, 2) and a horizontal kind (3, 4, 1).
struct Oli_Alignment {
    int code;
    int plot;
};
Oli_Alignment Oli_Text_Alignment(int vertical_kind, int horizontal_kind);
