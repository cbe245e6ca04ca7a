// Shapes of the print-list drawings: lines, polygons, rectangles, texts,
// labels, arcs, circles, sectors, rings, oblongs and polygons with holes.
//
// Every writer takes drawing coordinates and writes its graphic code into the
// current graphic block (oli_graphic.h).  Graphic codes written here:
//
//   " 1  x1 y1 x2 y2"          line
//   " 18 n x y ..."            filled polygon without outline
//   " 24  x1 y2 x2 y1"         filled rectangle without outline
//   " 2 x y «text»"            text at a point
//   " 14 angle 0" " 3 x y «text»"            angled text
//   " 14 angle 0" " 10 x y x y a «text»"     rotated text, alignment a
//   " 9 x y x y a «text»"      aligned text
//   " 20  n"                   fill pattern (labels use 0 as background)
//
// Lines, filled polygons, rectangles, circles and texts are mirrored into an
// open plot file.  Round shapes take their diameter; arcs and sectors take
// their start and sweep in degrees.
#pragma once

#include "platform/printf_format.h"

// ---- Lines ------------------------------------------------------------------

void Oli_Line(double x1, double y1, double x2, double y2);
// A line relative to an anchor: the relative part keeps its true shape (x
// scale on both axes).  Not mirrored into the plot.
void Oli_Line_Anchored(double x1, double y1, double x2, double y2, double ax, double ay);
// |n| points; n > 0 closes the line with one more line from point 0 to the
// last point; fewer than 2 points draw nothing.
void Oli_Polyline(int n, const double* xs, const double* ys);
// A head of the given length and width at the tip (x1, y1), open towards the
// end (x2, y2), and the shaft.
void Oli_Arrow_Line(double x1, double y1, double x2, double y2, double head_length,
                    double head_width);
// A band of the given width along the line, filled while filling is on,
// outlined when outline is non-zero.
void Oli_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);

// ---- Filled polygons and rectangles ------------------------------------------

// n >= 1 points, turned in place for writing and turned back afterwards.
void Oli_Polygon(int n, double* xs, double* ys);
void Oli_Triangle(double* xs, double* ys);
void Oli_Quadrilateral(double* xs, double* ys);
// Oli_Polygon while filling is on.
void Oli_Fill_Polygon(int n, double* xs, double* ys);

// Two opposite corners; written in the window's directions.
void Oli_Rectangle(double x1, double y1, double x2, double y2);
void Oli_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Oli_Rectangle_Centred(double x, double y, double width, double height);
void Oli_Rectangle_Outline_Centred(double x, double y, double width, double height);
// The hole is drawn (plain background) only when it lies strictly inside.
void Oli_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                             double hx2, double hy2);

// ---- Texts --------------------------------------------------------------------

// Turned position, at the text angle.
void Oli_Text_Angled(double x, double y, const char* text);
void Oli_Text_Rotated(double x, double y, const char* text);
void Oli_Text_Rotated_Printf_V(double x, double y, int vertical_kind, int horizontal_kind,
                               const char* format, std::va_list args)
    __attribute__((format(printf, 5, 0)));
template <class... Args>
void Oli_Text_Rotated_Printf(double x, double y, int vertical_kind, int horizontal_kind,
                             Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) {
            Oli_Text_Rotated_Printf_V(x, y, vertical_kind, horizontal_kind, f, a);
        },
        format, args...);
}
// Position as given (not turned).
void Oli_Text_At(double x, double y, const char* text);
void Oli_Text_Right(double x, double y, const char* text);
void Oli_Text_Centred(double x, double y, const char* text);
void Oli_Text_Vertical(double x, double y, const char* text);
void Oli_Text_Align_226(double x, double y, const char* text);
void Oli_Text_Align_202(double x, double y, const char* text);
// A text of the alignment of Oli_Text_Printf, written as it is.
void Oli_Text_Aligned(double x, double y, int vertical_kind, int horizontal_kind, const char* text);
void Oli_Text_Printf_V(double x, double y, int vertical_kind, int horizontal_kind,
                       const char* format, std::va_list args) __attribute__((format(printf, 5, 0)));
template <class... Args>
void Oli_Text_Printf(double x, double y, int vertical_kind, int horizontal_kind,
                     Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) {
            Oli_Text_Printf_V(x, y, vertical_kind, horizontal_kind, f, a);
        },
        format, args...);
}
// Most characters of a printf-style graphic text.
inline constexpr int Oli_Grafic_Text_Max = 254;

// ---- Labels in a box ------------------------------------------------------------

// Text height in paper units, y scale of the drawing.
void Oli_Boxed_Label(const char* text, double x, double y, double height, double y_scale);
void Oli_Boxed_Label_Pen(double x, double y, double height, double y_scale, const char* text);
void Oli_Symbol_Size(double x, double y, double height, const char* text);
void Oli_Boxed_Number(double x, double y, double height, int number);

// ---- Round shapes -----------------------------------------------------------------

void Oli_Arc(double x, double y, double diameter, double start, double sweep);
void Oli_Arc_True_Shape(double x, double y, double diameter, double start, double sweep);
// Not turned: for drawings without rotation.
void Oli_Filled_Sector(double x, double y, double diameter, double start, double sweep);
void Oli_Filled_Circle(double x, double y, double diameter);
void Oli_Filled_Circle_True_Shape(double x, double y, double diameter);
void Oli_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter);
// Slot of the given length along x and width along y about its centre.
void Oli_Oblong_Outline(double x, double y, double length, double width);
void Oli_Filled_Oblong(double x, double y, double length, double width);
// Outer polygon with polygonal holes (their points one after the other in
// hole_xs, hole_ys) and circular holes given by centre and area.
void Oli_Polygon_With_Holes(int n, double* xs, double* ys, int hole_count, const int* hole_sizes,
                            double* hole_xs, double* hole_ys, int circle_count,
                            const double* circle_xs, const double* circle_ys,
                            const double* circle_areas);
void Oli_Circled_Label(double x, double y, double height, double y_scale, const char* text);
void Oli_Circled_Number(double x, double y, double height, double y_scale, int number);

// ---- Sort comparisons (qsort) ---------------------------------------------------------

int Oli_Compare_Descending(const void* a, const void* b);
int Oli_Compare_Ascending(const void* a, const void* b);
// The second double of each pair.
int Oli_Compare_Second_Descending(const void* a, const void* b);
int Oli_Compare_Second_Ascending(const void* a, const void* b);
