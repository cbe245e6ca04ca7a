// Diagrams of the print-list graphics: the value diagram along a member
// (internal forces in the manner of statics), charts with axes, ticks and
// grid, the curve graphic, and value diagrams in a box.
#pragma once

#include <cstdio>

// ---- Value diagram along a member ---------------------------------------------

// Ordinates at positions along the member axis A -> B, scaled into window
// units, filled, labelled at the ends and where the diagram turns.
struct Oli_Force_Diagram {
    char title[12];
    int fill_pattern;  // negative: no fill line
    double x_a, y_a;
    double x_b, y_b;
    int dashed_fibre;
    int reserved;
    int count;
    double* positions;    // owned, count values, ascending distances from A
    double* values;       // owned, count values
    double value_scale;   // window units per unit of value
    double label_offset;  // cm
    int decimals;
    int negate;  // non-zero: ordinates drawn with the opposite sign
};

void Oli_Force_Diagram_Init(Oli_Force_Diagram* diagram, int n);
void Oli_Force_Diagram_Copy(Oli_Force_Diagram* target, const Oli_Force_Diagram* source);
void Oli_Force_Diagram_Free(Oli_Force_Diagram* diagram);
// Draws into the open graphic; nothing for a member shorter than 1 mm on the
// print or an empty diagram.
void Oli_Force_Diagram_Draw(const Oli_Force_Diagram* diagram);

// ---- Charts -------------------------------------------------------------------------

struct Oli_Chart {
    double width, height;                                         // cm
    double margin_top, margin_right, margin_bottom, margin_left;  // cm
    double x_min, x_max;
    double y_min, y_max;
    int x_axis_mode;  // 1: x to the right; else to the left (3: caption aligned left of its point)
    int y_axis_mode;  // 0: y upwards; else downwards (2: caption below its point)
    double x_step;    // 0 or less: no ticks
    double y_step;
    int grid;  // non-zero: dotted grid line at every tick
    char x_caption[100];
    char y_caption[100];
};

Oli_Chart* Oli_Chart_Defaults(Oli_Chart* chart);
// Opens the graphic block scaled to the chart and draws the axes; 0, or 1
// (nothing written, grafic_open cleared) when a range is empty.
int Oli_Chart_Begin(FILE* file, const Oli_Chart* chart);
// A whole graphic block of the polyline through the n points with both axes
// through the origin, width by height cm.  Nothing while grafic_open is 0,
// nor when all x (or all y) values are 0.
void Oli_Curve_Grafic(FILE* file, int n, const double* xs, const double* ys, int x_dir, int y_dir,
                      double width, double height);

// ---- Value diagrams in a box --------------------------------------------------------

// The n values (2 to 100) plotted along x against their abscissae along y in
// the box (x1, y1)-(x2, y2), filled, with a value axis, ticks, a caption and
// a title; 1 when drawn, 0 when the input was rejected (nothing written).
// The caller's arrays are not changed.
int Oli_Value_Diagram(double x1, double y1, double x2, double y2, const double* xs,
                      const double* ys, int n, const char* caption, const char* title,
                      double text_height);
// The same at evenly spaced stations from s0 to s1.
int Oli_Value_Diagram_Stations(double x1, double y1, double x2, double y2, double s0, double s1,
                               const double* ys, int n, const char* caption, const char* title,
                               double text_height);
